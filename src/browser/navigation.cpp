// The mouse side of navigation: the background takes the keyboard zone back to the list and
// clears the lit arrows, logo and menu hover; the picture, the action buttons and the footer
// labels take the cursor frame; the logo opens the Credits page; a press on the background drags
// the window. The key handler is connected here too.
#include "browser/colours.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::WireNavigationEvents() {
  OnKeyDown = [this](WORD& key, ui::ShiftState shift) { FormKeyDown(key, shift); };

  const auto background = [this](ui::ShiftState, int, int) { BackgroundImageMouseMove(); };
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &BackgroundImage, &PaintBox1, &DemoNameLabel, &FirmLabel, &DateLabel, &DateLabel2,
           &UpdatesVersionLabel})
    control->OnMouseMove = background;
  // The thumb's and the track's moves belong to the thumb's drag while it is held, and are
  // background otherwise (browser_events.cpp).

  Image1.OnMouseMove = [this](ui::ShiftState, int, int) { Image1MouseMove(); };
  for (auto [button, code] : {std::pair{&RunButton, kRunCode}, std::pair{&ReadmeButton, kReadmeCode},
                              std::pair{&InstallButton, kInstallCode}, std::pair{&UnButton, kUninstallCode}})
    button->OnMouseMove = [this, code](ui::ShiftState, int, int) { ActionButtonMouseMove(code); };
  ExitLabel.OnMouseMove = [this](ui::ShiftState, int, int) { ExitLabelMouseMove(); };
  SetupLabel.OnMouseMove = [this](ui::ShiftState, int, int) { SetupLabelMouseMove(); };
  ExplorerLabel.OnMouseMove = [this](ui::ShiftState, int, int) { ExplorerLabelMouseMove(); };
  LeftSpot.OnMouseMove = [this](ui::ShiftState, int, int) { LeftSpotMouseMove(); };
  RightSpot.OnMouseMove = [this](ui::ShiftState, int, int) { RightSpotMouseMove(); };
  ZarvoLogoWhite.OnMouseMove = [this](ui::ShiftState, int, int) { ZarvoLogoWhiteMouseMove(); };
  ZarvoLogoWhite.OnClick = [this] { ZarvoLogoWhiteClick(); };
  ZarvoLogoRed.OnClick = [this] { ZarvoLogoWhiteClick(); };

  const auto press = [this](ui::MouseButton button, ui::ShiftState, int, int) { PaintBox1MouseDown(button); };
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&PaintBox1, &TechLabel, &DemoNameLabel, &FirmLabel, &TextLabel})
    control->OnMouseDown = press;
}

void TForm1::BackgroundImageMouseMove() {
  if (CurrentPage != kCreditsPage) ZarvoLogoRed.Hide();
  for (ui::Image* lit : {&LeftSpot2, &RightSpot2, &DownSpot2, &UpSpot2}) lit->Hide();
  CursorOff();
  InvertingProc(0);
  FocusZone = 1;
  if (PictureFramed) {
    PictureFramed = false;
    ClearBorder(Image1.BoundsRect(), true);
  }
  const uint8_t row = SelectedRow();
  if (row <= AssignTempNumber(CurrentPage) && !UninstallRunning) ShowListBorder(row);
}

void TForm1::Image1MouseMove() {
  SelectSmallImage();
  InvertingProc(0);
}

void TForm1::ActionButtonMouseMove(uint8_t code) {
  const ui::Label* button = AssignObject(code);
  if (button == nullptr || button->Font().Color != kWhite) return;
  FocusZone = 2;
  ShowCursor(code);
}

void TForm1::ExitLabelMouseMove() { ShowCursor(24); }

void TForm1::SetupLabelMouseMove() {
  if (CurrentPage != kCreditsPage) ShowCursor(25);
}

void TForm1::ExplorerLabelMouseMove() {
  if (CurrentPage != kCreditsPage && ExplorerLabel.Font().Color == kWhite) ShowCursor(26);
}

void TForm1::LeftSpotMouseMove() { LeftSpot2.Show(); }
void TForm1::RightSpotMouseMove() { RightSpot2.Show(); }

void TForm1::ZarvoLogoWhiteMouseMove() {
  if (Edition == 1) ZarvoLogoRed.Show();
}

void TForm1::ZarvoLogoWhiteClick() {
  if (Edition != 1 || CurrentPage == kCreditsPage) return;
  InvertingProc(0);
  HoverEntry = CurrentEntry;
  CurrentEntry = 0;
  InvertingProc(0);  // the current section's button goes back to the background
  SetCreditsPage();
}

void TForm1::PaintBox1MouseDown(ui::MouseButton button) {
  if (!Draggable || button != ui::MouseButton::Left || FullScreen) return;
  // The system drags the whole window as if its caption had been pressed.
  ReleaseCapture();
  SendMessageW(Handle(), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

}  // namespace zarvo

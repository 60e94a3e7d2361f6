#include "browser/unit2.h"

#include "browser/picture_loading.h"
#include "browser/zarvo_f.h"
#include "core/picture_names.h"
#include "ui/application.h"

namespace zarvo {
namespace {

constexpr int kTopStripHeight = 41;

// Resource names in slot order, from slot 11 on.
constexpr const wchar_t* kCursorNames[] = {L"CURL", L"CURLN", L"CURP", L"CURPN", L"CURN"};
constexpr int kFirstSlot = kCursorPrevious;

HCURSOR Hourglass() { return LoadCursorW(nullptr, IDC_WAIT); }

// Sets the hourglass for one load and takes it down however the load ends; the pause before the
// next load starts either way, so a picture that fails to load does not lock the viewer.
class LoadScope {
 public:
  LoadScope(ui::Application& application, ui::Timer& pause) : application_(application), pause_(pause) {
    application_.SetCursor(Hourglass());
  }
  ~LoadScope() {
    application_.SetCursor(nullptr);
    pause_.SetEnabled(true);
  }
  LoadScope(const LoadScope&) = delete;
  LoadScope& operator=(const LoadScope&) = delete;

 private:
  ui::Application& application_;
  ui::Timer& pause_;
};

}  // namespace

TForm2::TForm2(TForm1& main) : ui::Form(main.App()), Main(main) {
  SetCaption(L"Zarvo CD");
  SetColor(RGB(0, 0, 0));
  BigImage.SetBounds(0, 0, 640, 480);
  BigImage.SetCenter(true);
  Image1.SetBounds(0, 0, 640, kTopStripHeight);
  Image2.SetBounds(0, kTopStripHeight, 153, 480 - kTopStripHeight);
  Image3.SetBounds(496, kTopStripHeight, 145, 480 - kTopStripHeight);
  Timer1.SetInterval(250);
  Timer1.SetEnabled(false);
  // What the strips say before the first picture is known.
  SetCursorOf(Image1, kCursorClose);
  SetCursorOf(Image2, kCursorPrevious);
  SetCursorOf(Image3, kCursorNext);

  BigImage.OnMouseUp = [this](ui::MouseButton button, ui::ShiftState, int, int) { BigImageMouseUp(button); };
  Image1.OnClick = [this] { Image1Click(); };
  Image2.OnClick = [this] { Image2Click(); };
  Image3.OnClick = [this] { Image3Click(); };
  // A right click closes the viewer on the strips too, not only on the picture between them.
  for (ui::Image* strip : {&Image1, &Image2, &Image3})
    strip->OnRightClick = [this] { BigImageMouseUp(ui::MouseButton::Right); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
  OnKeyUp = [this](WORD& key, ui::ShiftState shift) { FormKeyUp(key, shift); };
  // Alt+Enter is the viewer's own: the system would only beep at it.
  OnKeyDown = [](WORD& key, ui::ShiftState shift) {
    if (key == VK_RETURN && (shift & ui::Alt)) key = 0;
  };
  OnClose = [this] { Close(); };
  OnMessage = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_SETCURSOR || LOWORD(lParam) != HTCLIENT || App().Cursor() != nullptr) return false;
    if (!SetCursorAt(CursorPosition())) return false;
    result = TRUE;
    return true;
  };
  PlaySound = [this](const std::wstring& name) { Main.PlayWAV(name); };
  FormCreate();
}

void TForm2::FormCreate() {
  SetClientSize(640, 480);
  PlaceOver(Main, 0, 0);
  ViewerReady = true;
  PictureName = Main.CurrentItemPicture();
  const HINSTANCE module = GetModuleHandleW(nullptr);
  for (size_t slot = 0; slot < cursors_.size(); ++slot)
    cursors_[slot] = ui::Cursor::FromResource(module, kCursorNames[slot]);
  LoadBigPicture();
  if (Main.PictureIndex == 1) SetCursorOf(Image2, kCursorNoPrevious);
  if (!Main.NextPicture(PictureName)) {
    SetCursorOf(Image3, kCursorNoNext);
    SetCursorOf(BigImage, kCursorClose);
  }
}

void TForm2::LoadBigPicture() {
  if (PictureName == kNoPicture || !ViewerReady || App().Cursor() == Hourglass()) return;
  ViewerReady = false;
  const std::wstring file = SeriesJpegPath(Main.CdMenuDir, PictureName, Main.PictureIndex);
  LoadScope scope(App(), Timer1);
  ui::Surface picture = LoadJpegPicture(file, [](int, int) { return 1; });
  // With a palette, the picture appears in one piece rather than while it is being copied.
  const bool paletted = Main.ColorBits <= 8;
  if (paletted) BigImage.Hide();
  BigImage.SetPicture(ui::Picture::FromSurface(std::move(picture)));
  if (paletted) BigImage.Show();
}

void TForm2::Timer1Timer() {
  Timer1.SetEnabled(false);
  ViewerReady = true;
}

void TForm2::Image2Click() {
  if (!Main.PrevPicture(PictureName)) {
    PlaySound(L"NO");
    return;
  }
  if (!ViewerReady) return;
  --Main.PictureIndex;
  LoadBigPicture();
  SetCursorOf(Image2, kCursorPrevious);
  SetCursorOf(Image3, kCursorNext);
  SetCursorOf(BigImage, kDefaultCursor);
  if (!Main.PrevPicture(PictureName)) SetCursorOf(Image2, kCursorNoPrevious);
}

void TForm2::Image3Click() {
  if (!Main.NextPicture(PictureName)) {
    PlaySound(L"NO");
    SetCursorOf(BigImage, kCursorClose);
    return;
  }
  if (!ViewerReady) return;
  ++Main.PictureIndex;
  LoadBigPicture();
  SetCursorOf(Image2, kCursorPrevious);
  SetCursorOf(Image3, kCursorNext);
  if (!Main.NextPicture(PictureName)) SetCursorOf(Image3, kCursorNoNext);
}

void TForm2::BigImageMouseUp(ui::MouseButton button) {
  if (button == ui::MouseButton::Right) {
    Close();
    return;
  }
  if (!Main.NextPicture(PictureName)) {
    // A click on the last picture ends the show and starts the series over.
    Main.PictureIndex = 1;
    Close();
    return;
  }
  if (!ViewerReady) return;
  Image3Click();
  if (!Main.NextPicture(PictureName)) {
    SetCursorOf(Image3, kCursorNoNext);
    SetCursorOf(BigImage, kCursorClose);
  }
}

void TForm2::Image1Click() { Close(); }

void TForm2::FormKeyUp(WORD& key, ui::ShiftState shift) {
  if (key == VK_RETURN && (shift & ui::Alt)) {
    if (Main.FullScreen) {
      RestoreScreen();
    } else {
      SetFullScreen();
    }
  } else if (key == VK_ESCAPE || key == VK_UP) {
    Close();
  } else if (key == VK_LEFT) {
    Image2Click();
  } else if (key == VK_RIGHT) {
    Image3Click();
  }
}

void TForm2::FormClose() {
  for (ui::Cursor& cursor : cursors_) cursor = ui::Cursor();
  // Below 16 bits of colour the main window goes back to the series' first picture.
  if (Main.ColorBits < 16) Main.PictureIndex = 1;
  Main.LoadSmallPicture(PictureName);
  if (Main.ColorBits < 16) return;
  if (Main.PrevPicture(PictureName)) {
    Main.LeftSpot.Show();
  } else {
    Main.LeftSpot.Hide();
    Main.LeftSpot2.Hide();
  }
  if (Main.NextPicture(PictureName)) {
    Main.RightSpot.Show();
  } else {
    Main.RightSpot.Hide();
    Main.RightSpot2.Hide();
  }
}

// The viewer takes the screen for its own window; it lies over the main window, so both go to the
// screen's corner.
void TForm2::SetFullScreen() {
  if (!Main.TakeDisplay(Handle(), L"DirectX Init Failed")) return;
  HoldsDisplay = true;
  for (ui::Form* form : {static_cast<ui::Form*>(&Main), static_cast<ui::Form*>(this)}) {
    form->SetScaled(false);
    form->SetPosition(0, 0);
  }
  if (Minimized()) {
    App().Restore();
    Maximize();
  }
}

void TForm2::RestoreScreen() {
  if (!Main.GiveBackDisplay(Handle())) return;
  HoldsDisplay = false;
  for (ui::Form* form : {static_cast<ui::Form*>(&Main), static_cast<ui::Form*>(this)}) {
    form->SetScaled(true);
    form->SetClientSize(640, 480);
    form->CenterOnScreen();
  }
}

void TForm2::Close() {
  if (closed_) return;
  closed_ = true;
  Hide();
  FormClose();
}

void TForm2::ShowModal() {
  const HWND owner = Main.Handle();
  EnableWindow(owner, FALSE);
  Show();
  SetForegroundWindow(Handle());
  while (!closed_ && !App().Terminated()) {
    WaitMessage();
    App().ProcessMessages();
  }
  EnableWindow(owner, TRUE);
  SetForegroundWindow(owner);
  // The exclusive mode went with the viewer's window: the main window takes it back.
  if (HoldsDisplay && Main.FullScreen) Main.SetFullScreen();
}

ViewerCursor TForm2::CursorOf(const ui::Control& control) const {
  const auto found = controlCursors_.find(&control);
  return found == controlCursors_.end() ? kDefaultCursor : found->second;
}

HCURSOR TForm2::SlotCursor(ViewerCursor slot) const {
  if (slot < kFirstSlot || slot >= kFirstSlot + static_cast<int>(cursors_.size())) return nullptr;
  return cursors_[static_cast<size_t>(slot - kFirstSlot)].Handle();
}

void TForm2::SetCursorOf(const ui::Control& control, ViewerCursor cursor) { controlCursors_[&control] = cursor; }

// The cursor of the topmost control under the point; false leaves the default arrow.
bool TForm2::SetCursorAt(POINT client) {
  for (const ui::Control* control : {&Image3, &Image2, &Image1, &BigImage}) {
    const RECT bounds = control->BoundsRect();
    if (!PtInRect(&bounds, client)) continue;
    const HCURSOR cursor = SlotCursor(CursorOf(*control));
    if (cursor == nullptr) return false;
    SetCursor(cursor);
    return true;
  }
  return false;
}

}  // namespace zarvo

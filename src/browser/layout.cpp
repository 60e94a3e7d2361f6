// Where every control of the main window sits and how it is drawn. Labels are transparent and
// white in the menu face with the East-European character set unless said otherwise; font
// heights are character heights.
#include "browser/zarvo_f.h"

namespace zarvo {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kListRowTops[15] = {68, 86, 103, 121, 139, 157, 174, 192, 210, 227, 245, 263, 281, 298, 316};
constexpr int kMenuLabelTops[11] = {85, 104, 126, 147, 168, 189, 210, 231, 252, 273, 294};

void Style(ui::Label& label, int fontHeight, uint8_t style = ui::Regular, BYTE charset = EASTEUROPE_CHARSET) {
  label.SetTransparent(true);
  label.SetFont(ui::Font{L"Zarvo CD Medium", fontHeight, style, kWhite, charset});
}

// An auto-sized label at its top-left corner.
void At(ui::Label& label, int left, int top) {
  label.SetLeft(left);
  label.SetTop(top);
}

// A label of fixed size.
void Box(ui::Label& label, int left, int top, int width, int height,
         ui::Alignment alignment = ui::Alignment::Left) {
  label.SetAutoSize(false);
  label.SetAlignment(alignment);
  label.SetBounds(left, top, width, height);
}

// An auto-sized label placed by its right edge, which stays when the caption changes.
void RightAt(ui::Label& label, int right, int top) {
  label.SetAlignment(ui::Alignment::Right);
  label.SetBounds(right - label.Width(), top, label.Width(), label.Height());
}

}  // namespace

void TForm1::CreateLayout() {
  SetCaption(L"Zarvo CD");
  BackgroundImage.SetBounds(0, 0, 640, 480);
  PaintBox1.SetBounds(0, 0, 640, 480);

  for (int row = 1; row <= 15; ++row) {
    Style(DemosLabel[row], 12);
    // A row holds its descenders: the selection frame, one pixel outside the box, then passes
    // under them rather than through them.
    Box(DemosLabel[row], 22, kListRowTops[row - 1], 89, 14);
    DemosLabel[row].SetHintWhenCut(true);
  }
  Image2.SetBounds(172, 73, 17, 251);
  JezdecPicture.SetBounds(171, 72, 19, 16);
  UpSpot.SetBounds(173, 59, 16, 13);
  UpSpot2.SetBounds(173, 59, 16, 13);
  UpSpot2.Hide();
  DownSpot.SetBounds(173, 326, 16, 13);
  DownSpot2.SetBounds(173, 326, 16, 13);
  DownSpot2.Hide();

  Style(DemoNameLabel, 11);
  Box(DemoNameLabel, 197, 63, 170, 11, ui::Alignment::Right);
  Style(FirmLabel, 11);
  Box(FirmLabel, 376, 63, 129, 11);
  // A name cut to its box is read whole in the hint.
  DemoNameLabel.SetHintWhenCut(true);
  FirmLabel.SetHintWhenCut(true);
  ZarvoLogoWhite.SetBounds(510, 63, 68, 14);
  ZarvoLogoRed.SetBounds(510, 63, 68, 14);
  ZarvoLogoRed.Hide();
  Image1.SetBounds(255, 87, 200, 150);
  Image1.SetCenter(true);
  LeftSpot.SetBounds(243, 155, 8, 16);
  LeftSpot.Hide();
  LeftSpot2.SetBounds(242, 155, 8, 16);
  LeftSpot2.Hide();
  RightSpot.SetBounds(460, 154, 8, 16);
  RightSpot2.SetBounds(460, 154, 8, 16);
  RightSpot2.Hide();
  Style(UpdatesVersionLabel, 13);
  // The text in the picture's place wraps inside the frame round the picture, a pixel off it.
  Box(UpdatesVersionLabel, 256, 88, 198, 148, ui::Alignment::Center);
  UpdatesVersionLabel.SetLayout(ui::Layout::Center);
  UpdatesVersionLabel.SetWordWrap(true);
  UpdatesVersionLabel.Hide();
  Style(DateLabel2, 9);
  Box(DateLabel2, 243, 244, 123, 11, ui::Alignment::Right);
  Style(DateLabel, 11);
  Box(DateLabel, 368, 242, 101, 11);

  Style(RunButton, 13, ui::Bold);
  At(RunButton, 256, 265);
  Style(ReadmeButton, 13, ui::Bold);
  At(ReadmeButton, 256, 281);
  ReadmeButton.Hide();
  Style(InstallButton, 13, ui::Bold);
  At(InstallButton, 256, 296);
  Style(UnButton, 13, ui::Bold);
  At(UnButton, 256, 312);
  Style(Label3D, 12);
  RightAt(Label3D, 466, 263);
  Style(LabelNet, 12);
  RightAt(LabelNet, 466, 279);
  Style(LabelCZ, 12);
  RightAt(LabelCZ, 466, 295);
  TrundlBitmap.SetBounds(364, 284, 103, 25);
  TrundlBitmap.Hide();
  Style(TechLabel, 9);
  RightAt(TechLabel, 526, 338);
  // The note's frame is drawn around the label: it follows the caption's width, not its cell.
  TechLabel.SetAutoHeight(false);
  TechLabel.SetHeight(9);
  // Its nine rows hold less than the font's cell: centred, the letters keep their baseline, and
  // the accents above and the descenders below the box are drawn all the same.
  TechLabel.SetLayout(ui::Layout::Center);
  TechLabel.SetClipped(false);
  Style(TextLabel, 12);
  Box(TextLabel, 223, 367, 238, 101);
  TextLabel.SetWordWrap(true);
  Style(ExplorerLabel, 12);
  At(ExplorerLabel, 116, 350);
  ExplorerLabel.SetCaption(L"Explorer");
  BigTextImage.SetBounds(211, 78, 273, 392);
  BigTextImage.Hide();
  BigUpSpot.SetBounds(469, 78, 16, 13);
  BigUpSpot.Hide();
  BigDownSpot.SetBounds(470, 459, 16, 13);
  BigDownSpot.Hide();

  for (int k = 1; k <= 11; ++k) {
    MainButton[k].SetBounds(507, 81 + 21 * (k - 1), 133, 20);
    Style(MainLabel[k], 12, ui::Bold);
    At(MainLabel[k], 514, kMenuLabelTops[k - 1]);
    if (k >= 9) {
      MainButton[k].Hide();
      MainLabel[k].Hide();
    }
  }
  TempImage.SetBounds(0, 0, 133, 231);
  TempImage.Hide();
  SloganImage.SetBounds(kSloganRect.left, kSloganRect.top, kSloganRect.right - kSloganRect.left,
                        kSloganRect.bottom - kSloganRect.top);
  SloganImage.SetStretch(true);

  Style(CDNumberLabel, 13, ui::Bold, ANSI_CHARSET);
  Box(CDNumberLabel, 568, 24, 51, 13, ui::Alignment::Center);
  CDNumberLabel.SetCaption(L"10-97");
  Style(CD1Label, 12, ui::Bold);
  At(CD1Label, 42, 41);
  CD1Label.SetCaption(L"Disk 1");
  Style(CD2Label, 12, ui::Bold);
  At(CD2Label, 103, 41);
  CD2Label.SetCaption(L"Disk 2");
  Style(SetupLabel, 12);
  Box(SetupLabel, 6, 454, 72, 13, ui::Alignment::Center);
  Style(ExitLabel, 12);
  At(ExitLabel, 593, 454);
  ExitLabel.SetCaption(L"Exit");
  ExitLabel.OnClick = [this] { ExitLabelClick(); };
  SetupLabel.OnClick = [this] { SetupLabelClick(); };
  SetUpPictureControls();
  WireBrowserEvents();
  WireNavigationEvents();
  WireTextPageEvents();
}

}  // namespace zarvo

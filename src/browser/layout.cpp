// Where every control of the main window sits and how it is drawn.
#include "browser/zarvo_f.h"

namespace zarvo {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Labels are transparent and white in the menu face, East-European unless said otherwise.
void Place(ui::Label& label, int left, int top, int fontHeight, uint8_t style, std::wstring caption,
           BYTE charset = EASTEUROPE_CHARSET) {
  label.SetTransparent(true);
  label.SetFont(ui::Font{L"Zarvo CD Medium", fontHeight, style, kWhite, charset});
  label.SetCaption(std::move(caption));
  label.SetLeft(left);
  label.SetTop(top);
}

// A label of fixed size with its text centred in it.
void Fix(ui::Label& label, int width, int height) {
  label.SetAutoSize(false);
  label.SetAlignment(ui::Alignment::Center);
  label.SetBounds(label.Left(), label.Top(), width, height);
}

}  // namespace

void TForm1::CreateLayout() {
  SetCaption(L"Zarvo CD");
  BackgroundImage.SetBounds(0, 0, 640, 480);
  PaintBox1.SetBounds(0, 0, 640, 480);
  Place(CDNumberLabel, 568, 24, 13, ui::Bold, L"10-97", ANSI_CHARSET);
  Fix(CDNumberLabel, 51, 13);
  Place(CD1Label, 42, 41, 12, ui::Bold, L"Disk 1");
  Place(CD2Label, 103, 41, 12, ui::Bold, L"Disk 2");
  Place(SetupLabel, 6, 454, 12, ui::Regular, L"Settings");
  Fix(SetupLabel, 72, 13);
  Place(ExitLabel, 593, 454, 12, ui::Regular, L"Exit");
  ExitLabel.OnClick = [this] { ExitLabelClick(); };
}

}  // namespace zarvo

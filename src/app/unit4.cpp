// The settings box: layout, handlers, the hover frame, and its part of SetSetupPage.
#include "app/unit4.h"

#include <initializer_list>

#include "platform/language_texts.h"

namespace zarvo {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The radio buttons' surround matches the background picture's grey.
constexpr COLORREF kRadioGrey = 0x4B4D4A;
constexpr int kOffsetLeft = 240;
constexpr int kOffsetTop = 79;

void Place(ui::Label& label, int left, int top, int fontHeight, uint8_t style, std::wstring caption) {
  label.SetTransparent(true);
  label.SetFont(ui::Font{L"Zarvo CD Medium", fontHeight, style, kWhite, EASTEUROPE_CHARSET});
  label.SetCaption(std::move(caption));
  label.SetLeft(left);
  label.SetTop(top);
}

// One pixel outside the label on the left and right, on its first and last rows.
RECT FrameAround(const ui::Label& label) {
  return RECT{label.Left() - 1, label.Top(), label.Left() + label.Width() + 1, label.Top() + label.Height()};
}

// The edition's own language, as the first radio button offers it.
const wchar_t* EditionLanguageName(int32_t edition) {
  switch (edition) {
    case 2:
      return L"Türkçe";
    case 3:
      return L"Romanian";
    case 5:
      return L"Deutsch";
    default:
      return L"Česky";
  }
}

}  // namespace

TForm4::TForm4(TForm1& main, DisplayModeSwitch& display)
    : ui::Form(main.App()), Main(main), Display(display) {
  CreateLayout();
  FormCreate();
}

void TForm4::CreateLayout() {
  SetCaption(L"Settings");
  SetColor(kBlack);
  SetClientSize(229, 179);
  PaintBox1.SetBounds(0, 0, 229, 179);
  SetupImage.SetBounds(0, 0, 229, 179);
  SetupCheck1.SetPosition(8, 13);
  Place(SetupLabel1, 27, 13, 11, ui::Regular, L"FullScreen");
  SetupRad1.SetPosition(7, 67);
  SetupRad1.SetChecked(true);
  Place(SetupLang1, 27, 69, 11, ui::Regular, L"Česky");
  SetupRad2.SetPosition(7, 83);
  Place(SetupLang2, 27, 85, 11, ui::Regular, L"English");
  SetupRad3.SetPosition(7, 99);
  Place(SetupLang3, 27, 102, 11, ui::Regular, L"Slovensky");
  SetupRad3.Hide();
  SetupLang3.Hide();
  Place(SetupLabelOK, 193, 156, 13, ui::Bold, L"O.K");
  SetupLabelOK.SetAutoSize(false);
  SetupLabelOK.SetAlignment(ui::Alignment::Center);
  SetupLabelOK.SetBounds(193, 156, 31, 17);
  SetupCheck2.SetPosition(8, 28);
  Place(SetupLabel2, 27, 29, 11, ui::Regular, L"");

  OnClose = [this] { FormClose(); };
  OnKeyUp = [this](WORD& key, ui::ShiftState shift) { FormKeyUp(key, shift); };
  // The buttons take the keyboard focus, and Enter closes the box wherever the focus is.
  for (ui::NativeControl* control : std::initializer_list<ui::NativeControl*>{
           &SetupCheck1, &SetupRad1, &SetupRad2, &SetupRad3, &SetupCheck2}) {
    control->OnKeyUp = [this](WORD& key, ui::ShiftState shift) { FormKeyUp(key, shift); };
  }
  SetupLabel1.OnClick = [this] { SetupLabel1Click(); };
  SetupLang1.OnClick = [this] { SetupLang1Click(); };
  SetupLang2.OnClick = [this] { SetupLang2Click(); };
  SetupLang3.OnClick = [this] { SetupLang3Click(); };
  SetupLabelOK.OnClick = [this] { SetupLabelOKClick(); };
  for (ui::Label* label : {&SetupLabelOK, &SetupLabel1, &SetupLang1, &SetupLang2, &SetupLang3}) {
    label->OnMouseMove = [this, label](ui::ShiftState, int, int) { LabelMouseMove(*label); };
  }
  SetupImage.OnMouseMove = [this](ui::ShiftState, int, int) { BackgroundMouseMove(); };
  PaintBox1.OnMouseMove = [this](ui::ShiftState, int, int) { BackgroundMouseMove(); };
}

void TForm4::FormCreate() {
  if (Main.FullScreen) {
    SetPosition(kOffsetLeft, kOffsetTop);
  } else {
    PlaceOver(Main, kOffsetLeft, kOffsetTop);
  }
}

void TForm4::FormClose() {
  Main.DisplayLanguage = SetupRad2.Checked() ? 0 : Main.Edition;
  if (SetupRad3.Checked()) Main.DisplayLanguage = 4;
  if (SetupCheck1.Checked() && !Main.FullScreen) {
    Display.SetFullScreen();
  } else if (!SetupCheck1.Checked() && Main.FullScreen) {
    Display.RestoreScreen();
  }
}

void TForm4::FormKeyUp(WORD& key, ui::ShiftState) {
  if (key == VK_RETURN) Close();
}

// A disabled box (no DirectDraw) keeps its state, whichever way it is clicked.
void TForm4::SetupLabel1Click() {
  if (SetupCheck1.Enabled()) SetupCheck1.SetChecked(!SetupCheck1.Checked());
}

void TForm4::SetupLang1Click() { SetupRad1.SetChecked(true); }
void TForm4::SetupLang2Click() { SetupRad2.SetChecked(true); }
void TForm4::SetupLang3Click() { SetupRad3.SetChecked(true); }
void TForm4::SetupLabelOKClick() { Close(); }

void TForm4::LabelMouseMove(ui::Label& label) {
  if (FramedLabel == &label) return;
  RemoveFrame();
  ui::Canvas& canvas = PaintBox1.Canvas();
  canvas.BrushColor = kWhite;
  canvas.FrameRect(FrameAround(label));
  FramedLabel = &label;
}

void TForm4::BackgroundMouseMove() { RemoveFrame(); }

// Only the frame's own pixels are put back, so the label inside it keeps its text. Without a
// background picture (256 colours, or the artwork missing) the box is black there.
void TForm4::RemoveFrame() {
  if (FramedLabel == nullptr) return;
  const RECT frame = FrameAround(*FramedLabel);
  FramedLabel = nullptr;
  ui::Canvas& canvas = PaintBox1.Canvas();
  const ui::Surface* background = SetupImage.Picture().Bitmap();
  if (Main.ColorBits <= 8 || background == nullptr) {
    canvas.BrushColor = kBlack;
    canvas.FrameRect(frame);
    return;
  }
  const RECT edges[] = {
      {frame.left, frame.top, frame.right, frame.top + 1},
      {frame.left, frame.bottom - 1, frame.right, frame.bottom},
      {frame.left, frame.top, frame.left + 1, frame.bottom},
      {frame.right - 1, frame.top, frame.right, frame.bottom},
  };
  for (const RECT& edge : edges) canvas.CopyRect(edge, *background, edge);
}

void PrepareSettingsBox(TForm4& box) {
  TForm1& main = box.MainForm();
  const HINSTANCE module = GetModuleHandleW(nullptr);
  box.SetupLabel2.SetCaption(main.LanguageText(70));
  box.SetupCheck1.SetChecked(main.FullScreen);

  if (main.Edition == 0) {
    // English is the edition's own language: the one choice offered, and the one checked.
    box.SetupLang1.Hide();
    box.SetupRad1.Hide();
    box.SetupRad2.SetChecked(true);
  } else {
    box.SetupLang1.SetCaption(EditionLanguageName(main.Edition));
  }
  if (main.Edition == 1) {
    box.SetupRad3.Show();
    box.SetupLang3.Show();
  }

  if (main.DisplayLanguage == 0) box.SetupRad2.SetChecked(true);
  if (main.DisplayLanguage == 4) box.SetupRad3.SetChecked(true);

  if (main.ColorBits > 8) box.SetupImage.SetPicture(ui::Picture::FromBitmapResource(module, L"KOLA"));

  // At the start-up question only the language can be chosen.
  box.SetupLabel1.SetVisible(!main.LanguageQuestion);
  box.SetupCheck1.SetVisible(!main.LanguageQuestion);

  box.SetupCheck2.Hide();
  box.SetupLabel2.Hide();
  const COLORREF radioColor = main.ColorBits > 8 ? kRadioGrey : kBlack;
  for (ui::RadioButton* radio : {&box.SetupRad1, &box.SetupRad2, &box.SetupRad3}) radio->SetColor(radioColor);

  if (!main.HasDirectDraw) {
    main.FullScreen = false;
    box.SetupCheck1.SetChecked(false);
    box.SetupCheck1.SetEnabled(false);
  }
}

bool ShowSettingsBox(TForm4& box) {
  TForm1& main = box.MainForm();
  const int32_t remembered = main.DisplayLanguage;
  box.ShowModal();
  if (!main.HasDirectDraw) main.FullScreen = false;
  return main.DisplayLanguage != remembered;
}

}  // namespace zarvo

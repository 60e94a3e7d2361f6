// The section menu's clicks and its highlight: the current section's button is drawn lit from the
// menu strip, the button under the mouse is lit with a black caption, the others show the
// background and their caption label.
#include "browser/colours.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::OpenPage(uint8_t page) {
  switch (page) {
    case kDemosPage: SetDemosPage(); break;
    case kSharewarePage: SetSharewarePage(); break;
    case kUpdatesPage: SetUpdatesPage(); break;
    case kTrailersPage: SetFilmsPage(); break;
    case kDorvikPage: SetDorvikPage(); break;
    case kReadersPage: SetReadersPage(); break;
    case kHotshotsPage: SetHotshotsPage(); break;
    case kCreditsPage: SetCreditsPage(); break;
    case kInstalledPage: SetInstalledPage(); break;
    case kFullsPage: SetFullsPage(); break;
    case kDriversPage: SetDriversPage(); break;
    case kThemesPage: SetThemesPage(); break;
    case kCheatsPage: SetCheaterPage(); break;
    case kCheatListPage: SetCheater2Page(); break;
    case kCheatsProgramPage: SetCustom2Page(); break;
    case kExtraPage: SetExtraPage(); break;
    default: break;
  }
}

void TForm1::MainButtonClick(int32_t k) {
  // Refused: the page already shown, the language question of the start, no such entry, and a
  // detail filler still running.
  if (k < 1 || k > MenuCount || MenuEntries[k].page == CurrentPage || LanguageQuestion || DetailBusy) return;
  App().SetCursor(nullptr);
  PreviousEntry = CurrentEntry;
  const int32_t old = CurrentEntry;
  CurrentEntry = k;
  if (k != old) UnInvert(old);
  InvertingProc(k);
  OpenPage(MenuEntries[k].page);
}

void TForm1::DrawInvert(ui::Image& button, ui::Label& label) {
  ui::Canvas& canvas = PaintBox1.Canvas();
  if (const ui::Surface* strip = TempImage.Picture().Bitmap()) {
    const int stripTop = button.Top() - 81;
    canvas.CopyRect(button.BoundsRect(), *strip, RECT{0, stripTop, button.Width(), stripTop + button.Height()});
  }
  // The caption in the canvas's current text colour, as the label would draw it.
  canvas.TextFont.Name = L"Zarvo CD Medium";
  canvas.TextFont.Charset = TextCharset;
  canvas.TextFont.Height = label.Font().Height;
  canvas.TextFont.Style = ui::Bold;
  canvas.TransparentText = true;
  canvas.TextOut(label.Left(), label.Top(), label.Caption());
}

void TForm1::DrawUnInvert(ui::Image& button) {
  const RECT area = button.BoundsRect();
  RestoreBackground({&area, 1});
}

void TForm1::Invert(int32_t k) {
  if (k >= 1 && k <= 11) DrawInvert(MainButton[k], MainLabel[k]);
}

void TForm1::UnInvert(int32_t k) {
  if (k < 1 || k > 11) return;
  MainLabel[k].Show();
  DrawUnInvert(MainButton[k]);
  MainLabel[k].Repaint();
}

void TForm1::InvertingProc(int32_t a) {
  if (CurrentPage != kCreditsPage) ZarvoLogoRed.Hide();
  if (a == HoverEntry) return;
  if (HoverEntry != CurrentEntry) UnInvert(HoverEntry);
  if (PreviousEntry != CurrentEntry) {
    UnInvert(PreviousEntry);
    PreviousEntry = CurrentEntry;
  }
  ui::Font& text = PaintBox1.Canvas().TextFont;
  if (CurrentEntry == HoverEntry) {
    // The current entry loses its hover look and stays lit.
    text.Color = kWhite;
    Invert(CurrentEntry);
  }
  text.Color = kBlack;
  if (a <= MenuCount) {
    Invert(a);
    HoverEntry = a;
  }
}

}  // namespace zarvo

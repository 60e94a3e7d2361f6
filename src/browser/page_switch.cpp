// The bracket around every page switch and every detail refresh: preparing the switch, emptying
// the detail panel, choosing the filler, and placing the scroll thumb afterwards.
#include "browser/list_rules.h"
#include "browser/pages.h"
#include "browser/printers.h"
#include "browser/zarvo_f.h"

namespace zarvo {

// Runs while CurrentPage still names the page being left; OpenPageHead sets the new one only
// afterwards. Both positions count from 1, so the new page starts with its first item in row 1.
void TForm1::SetStart() {
  ResetBigList();
  SetListOff();
  CursorOff();
  ListTop = 1;
  SelectedItem = 1;
}

void TForm1::ResetBigList() {
  if (!LongTextMode) return;
  Invalidate(RECT{209, 61, 500, 478});
  LongTextMode = false;
}

void TForm1::HideLabels() {
  TrundlBitmap.Hide();
  for (ui::Label* label : {&DemoNameLabel, &FirmLabel, &TechLabel, &DateLabel}) label->SetCaption(L"");
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &InstallButton, &RunButton, &UnButton, &ReadmeButton, &RightSpot, &LeftSpot, &Label3D, &LabelNet,
           &LabelCZ, &BigDownSpot, &BigUpSpot, &DateLabel2})
    control->Hide();
  FirmLabel.SetShowHint(false);
  TechLabel.SetShowHint(false);

  // The caption and the visibility below depend on CurrentPage, so the new page must be set before
  // this method runs. Page openers may still hide or show the label afterwards.
  ExplorerLabel.SetCaption(CurrentPage == kCheatListPage ? L"Vytiskni" : L"Explorer");
  const bool explorerHidden = CurrentPage == kHotshotsPage || CurrentPage == kInstalledPage ||
                              CurrentPage == kFullsPage || CurrentPage == kCheatsPage ||
                              (CurrentPage == kCheatListPage && !PrinterInstalled());
  ExplorerLabel.SetVisible(!explorerHidden);
  // With fewer than two items there is nothing to scroll, so the thumb is hidden.
  JezdecPicture.SetVisible(AssignTempNumber(CurrentPage) >= 2);
}

void TForm1::PageSelect() {
  switch (CurrentPage) {
    case kDemosPage: SetDemos(); break;
    case kSharewarePage: SetShare(); break;
    case kUpdatesPage: SetUpdates(); break;
    case kTrailersPage: SetFilms(); break;
    case kReadersPage: SetReaders(); break;
    case kHotshotsPage: SetShots(); break;
    case kInstalledPage: SetInstalled(); break;
    case kFullsPage: SetFulls(); break;
    case kDriversPage: SetDrivers(); break;
    case kThemesPage: SetThemes(); break;
    case kCheatsPage: SetCheater(); break;
    case kCheatListPage: SetCheater2(); break;
    case kCheatsProgramPage:
      // This page fills in no item, but it still goes through SetFinit, which clears DetailBusy
      // and places the cursor frame and the thumb.
      SetListOff();
      SetFinit();
      break;
    case kExtraPage: SetExtra(); break;
    default: break;  // the Dorvik and Credits pages show no item
  }
}

// Pairs with SetFinit: while DetailBusy is set, MainButtonClick refuses every menu click, so a
// filler that calls this must reach SetFinit.
void TForm1::SetInit() {
  DetailBusy = true;
  SetListOff();
  // Converts the item number to a visible row: with ListTop 5 and SelectedItem 7 the row is 3.
  ChangeColor(static_cast<uint8_t>(SelectedItem - ListTop + 1));
  SavedTechCaption = TechLabel.Caption();
  InstallButton.SetCaption(LanguageText(42));
}

void TForm1::SetFinit() {
  DetailBusy = false;
  ShowCursor(static_cast<uint8_t>(SelectedItem - ListTop + 1));
  // A page without items keeps the thumb where it is: nothing to divide by.
  if (const int32_t count = AssignTempNumber(CurrentPage); count > 0)
    JezdecPicture.SetTop(ThumbTop(count, SelectedItem));
  // The frame PaintBox1Paint draws around the note follows the caption's width, so a change in
  // length since SetInit repaints that strip.
  if (TechLabel.Caption().size() != SavedTechCaption.size()) InvalidateLine();
}

// The strip holds the horizontal line at y 342 and the closing stroke at x 506 that PaintBox1Paint
// draws.
void TForm1::InvalidateLine() { Invalidate(RECT{258, 331, 536, 352}); }

}  // namespace zarvo

// Opening the pages of the catalogue's sections. Every page runs the same steps in the same order:
// prepare, set the page, the picture's place, empty the panel, the page's own steps, fill the
// list, show the first item, and frame row 1.
#include "browser/colours.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {

// Steps 1 to 4 of a page switch: prepare, the page, what fills the picture's place, an empty panel.
void TForm1::OpenPageHead(uint8_t page, bool pictureShown, bool textShown) {
  SetStart();
  CurrentPage = page;
  Image1.SetVisible(pictureShown);
  UpdatesVersionLabel.SetVisible(textShown);
  HideLabels();
}

// Steps 6 to 8: the rows, the first item, and the grey frame on row 1 with no cursor frame.
void TForm1::OpenPageTail() {
  FillList();
  PageSelect();
  CursorOff();
  ShowListBorder(1);
}

void TForm1::SetDemosPage() {
  OpenPageHead(kDemosPage, true, false);
  DateLabel2.Show();
  // Detection first, so that the rows already show which demos are installed.
  const auto check = DetectionRun();
  for (int32_t n = 1; n <= DemoCount; ++n) check(Entry(DemoTable, n));
  OpenPageTail();
}

void TForm1::SetSharewarePage() {
  OpenPageHead(kSharewarePage, false, true);
  UpdatesVersionLabel.SetCaption(LanguageText(60));
  TextLabel.SetCaption(LanguageText(13));
  if (DiscNumber == 2) ExplorerLabel.Hide();
  if (Edition == 1) TrundlBitmap.Show();
  InvalidateLine();
  OpenPageTail();
}

void TForm1::SetUpdatesPage() {
  OpenPageHead(kUpdatesPage, false, true);
  TextLabel.SetCaption(LanguageText(61));
  if (DiscNumber == 2) ExplorerLabel.Hide();
  InvalidateLine();
  OpenPageTail();
}

void TForm1::SetFilmsPage() {
  OpenPageHead(kTrailersPage, true, false);
  PictureIndex = 1;
  RunButton.Show();
  InvalidateLine();
  OpenPageTail();
}

void TForm1::SetReadersPage() {
  OpenPageHead(kReadersPage, false, true);
  UpdatesVersionLabel.SetCaption(LanguageText(65));
  UpdatesVersionLabel.SetFontColor(kWhite);
  if (DiscNumber == 2) ExplorerLabel.Hide();
  if (AssignTempNumber(kReadersPage) == 0) {
    // Nothing to show: only the page's text, no frame on any row.
    JezdecPicture.Hide();
    TextLabel.SetCaption(L"");
    ExplorerLabel.Hide();
    InvalidateLine();
    FillList();
    return;
  }
  JezdecPicture.Show();
  InvalidateLine();
  OpenPageTail();
}

void TForm1::SetHotshotsPage() {
  OpenPageHead(kHotshotsPage, true, false);
  DateLabel2.Show();
  FirmLabel.SetShowHint(true);
  InvalidateLine();
  OpenPageTail();
}

void TForm1::SetFullsPage() {
  OpenPageHead(kFullsPage, true, false);
  OpenPageTail();
}

void TForm1::SetDriversPage() {
  OpenPageHead(kDriversPage, false, true);
  ExplorerLabel.Show();
  InvalidateLine();
  OpenPageTail();
}

void TForm1::SetThemesPage() {
  // The filler shows the text in the picture's place for the first theme only.
  OpenPageHead(kThemesPage, false, false);
  UpdatesVersionLabel.SetCaption(LanguageText(38));
  if (DiscNumber == 2) ExplorerLabel.Hide();
  InvalidateLine();
  OpenPageTail();
}

}  // namespace zarvo

// The section menu: which entries it has and their buttons.
#include "browser/section_menu.h"
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::ResetPages() { MenuCount = 0; }

void TForm1::AddPage(uint8_t type) {
  // Entries are numbered from 1 and slot 0 is not filled here, so the highest usable index is the
  // size minus 1; a page beyond that is ignored.
  if (MenuCount + 1 >= static_cast<int>(MenuEntries.size())) return;
  ++MenuCount;
  const MenuCaption caption = MenuCaptionFor(type);
  MenuEntries[MenuCount] = {caption.textNumber ? LanguageText(caption.textNumber)
                                               : std::wstring(caption.fixed),
                            type};
}

void TForm1::RebuildMenu() {
  MenuConditions conditions;
  conditions.displayLanguage = DisplayLanguage;
  conditions.fullCount = FullCount;
  conditions.extraCount = ExtraCount;
  conditions.shotCount = ShotCount;
  conditions.themeCount = ThemeCount;
  conditions.shareCount = ShareCount;
  conditions.movieCount = MovieCount;
  conditions.readerCount = ReaderCount;
  conditions.updateCount = UpdateCount;
  conditions.driverCount = DriverCount;
  // With no catalogue file both values stay 0: kCheatsProgramPage is then left out, while
  // kDorvikPage can still qualify through the CD id.
  if (CatalogueFile) {
    conditions.tulok = CatalogueFile->ReadInteger(L"Main", L"Tulok", 0);
    conditions.dorvik = CatalogueFile->ReadInteger(L"Main", L"Dorvik", 0);
  }
  conditions.cdId = CdId;
  // AddPage appends after MenuCount, so without this reset a second rebuild would add to the old
  // entries.
  ResetPages();
  for (uint8_t page : MenuPages(conditions)) AddPage(page);
  DisplayPages();
}

void TForm1::DisplayPages() {
  for (int k = 1; k <= MenuCount && k <= 11; ++k) {
    MainLabel[k].SetCaption(MenuEntries[k].caption);
    if (k >= 4) {
      MainLabel[k].Show();
      MainButton[k].Show();
    }
  }
  // Rows 1 to 3 are never shown or hidden here. With 6 entries, rows 4 to 6 appear and 7 to 11 are
  // hidden.
  for (int k = std::max(4, MenuCount + 1); k <= 11; ++k) {
    MainLabel[k].Hide();
    MainButton[k].Hide();
    MainLabel[k].SetCaption(L"");
  }
}

}  // namespace zarvo

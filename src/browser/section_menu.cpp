/*
 * Decides the menu's contents from plain values, without touching the window. MenuPages filters
 * one fixed table, whose order is the display order, and MenuCaptionFor names each page that comes
 * out. RebuildMenu gathers the conditions and passes each resulting page to AddPage, which looks
 * up the caption. A new menu section needs both a table row and a caption case.
 */
#include "browser/section_menu.h"

#include "browser/pages.h"

namespace zarvo {

std::vector<uint8_t> MenuPages(const MenuConditions& c) {
  const bool czechOrSlovak = c.displayLanguage == 1 || c.displayLanguage == 4;
  // Either the catalogue's flag or one of the two CD ids is enough, but the entry also needs
  // display language 1 or 4.
  const bool dorvikIssue = c.dorvik != 0 || c.cdId == L"1197" || c.cdId == L"1297";
  const struct {
    uint8_t page;
    bool offered;
  } entries[] = {
      {kDemosPage, true},
      {kFullsPage, c.fullCount > 0},
      {kCheatsProgramPage, c.tulok == 1},
      {kExtraPage, c.extraCount > 0},
      {kHotshotsPage, c.shotCount > 0},
      {kThemesPage, c.themeCount > 0},
      {kSharewarePage, c.shareCount > 0},
      {kTrailersPage, c.movieCount > 0},
      {kDorvikPage, czechOrSlovak && dorvikIssue},
      {kReadersPage, czechOrSlovak && c.readerCount > 0},
      {kUpdatesPage, c.updateCount > 0},
      {kCheatsPage, czechOrSlovak},
      {kDriversPage, c.driverCount > 0},
      {kInstalledPage, true},
  };
  std::vector<uint8_t> pages;
  // With all counts, flags and the CD id unset, language 2 gives pages 1 and 9, and language 1
  // gives 1, 14 and 9.
  for (const auto& entry : entries)
    if (entry.offered) pages.push_back(entry.page);
  return pages;
}

// Callers must test textNumber first: when it is not 0, fixed is null and cannot be made into a
// string.
MenuCaption MenuCaptionFor(uint8_t page) {
  switch (page) {
    case kDemosPage: return {2, nullptr};
    case kSharewarePage: return {3, nullptr};
    case kUpdatesPage: return {5, nullptr};
    case kTrailersPage: return {4, nullptr};
    case kDorvikPage: return {0, L"Dorvik"};
    case kReadersPage: return {85, nullptr};
    case kHotshotsPage: return {81, nullptr};
    case kInstalledPage: return {1, nullptr};
    case kFullsPage: return {82, nullptr};
    case kDriversPage: return {83, nullptr};
    case kThemesPage: return {84, nullptr};
    case kCheatsPage: return {0, L"Cheater"};
    case kCheatsProgramPage: return {0, L"Tulok"};
    case kExtraPage: return {0, L"Databáze"};
    // Pages without a menu entry, such as kCreditsPage, get an empty but non-null name.
    default: return {0, L""};
  }
}

}  // namespace zarvo

/*
 * Checks which pages MenuPages lists for given MenuConditions and in what order. A test fills a
 * conditions object, from its defaults or through Everything, and looks at the returned list
 * whole, by its size or by counting one page. The lists written out here open with the demos page
 * and end with the installed page, whatever lies between.
 */
#include "browser/section_menu.h"

#include <gtest/gtest.h>

#include "browser/pages.h"

namespace zarvo {
namespace {

using Pages = std::vector<uint8_t>;

// With these values only the language can still drop an entry: 14 pages for language 1, but 11 for
// language 0.
MenuConditions Everything(int language) {
  MenuConditions c;
  c.displayLanguage = language;
  c.fullCount = c.extraCount = c.shotCount = c.themeCount = c.shareCount = c.movieCount = c.readerCount =
      c.updateCount = c.driverCount = 2;
  c.tulok = 1;
  c.dorvik = 41;
  return c;
}

TEST(MenuPages, OrderAndConditionsOfEveryEntry) {
  EXPECT_EQ(MenuPages(Everything(1)),
            (Pages{kDemosPage, kFullsPage, kCheatsProgramPage, kExtraPage, kHotshotsPage, kThemesPage,
                   kSharewarePage, kTrailersPage, kDorvikPage, kReadersPage, kUpdatesPage, kCheatsPage,
                   kDriversPage, kInstalledPage}));
  // Dorvik, readers and cheats are for Czech and Slovak readers only.
  EXPECT_EQ(MenuPages(Everything(0)),
            (Pages{kDemosPage, kFullsPage, kCheatsProgramPage, kExtraPage, kHotshotsPage, kThemesPage,
                   kSharewarePage, kTrailersPage, kUpdatesPage, kDriversPage, kInstalledPage}));
  // Language 4 gets as many pages as language 1.
  EXPECT_EQ(MenuPages(Everything(4)).size(), 14u);
}

TEST(MenuPages, DemosOnlyCd) {
  MenuConditions c;
  c.displayLanguage = 0;
  EXPECT_EQ(MenuPages(c), (Pages{kDemosPage, kInstalledPage}));
  c.displayLanguage = 4;
  EXPECT_EQ(MenuPages(c), (Pages{kDemosPage, kCheatsPage, kInstalledPage}));
}

TEST(MenuPages, DorvikByKeyOrByIssue) {
  // With dorvik at 0 the issue decides: 1197 and 1297 list the page, 0198 does not. A nonzero
  // dorvik lists it on 0700 too, but language 0 gets no page even on 1197.
  const struct {
    int language, dorvik;
    const wchar_t* cdId;
    bool listed;
  } cases[] = {{1, 0, L"1197", true}, {1, 0, L"1297", true}, {1, 0, L"0198", false},
               {1, 3, L"0700", true}, {0, 0, L"1197", false}, {4, 0, L"1297", true}};
  for (const auto& c : cases) {
    MenuConditions m;
    m.displayLanguage = c.language;
    m.dorvik = c.dorvik;
    m.cdId = c.cdId;
    const Pages pages = MenuPages(m);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), kDorvikPage), c.listed ? 1 : 0) << c.cdId;
  }
}

TEST(MenuPages, TulokOnlyWhenOne) {
  MenuConditions c;
  // Everything sets this to 1; a 2 must add nothing to the default list.
  c.tulok = 2;
  EXPECT_EQ(MenuPages(c), (Pages{kDemosPage, kInstalledPage}));
}

}  // namespace
}  // namespace zarvo

/*
 * Tests how a whole catalogue gets from its INI text into the tables. The fixture's Load writes
 * the text to a fresh file, reads [Main] and hands the result to LoadCatalogueTables, which fills
 * the shared tables object and returns the counts that really apply. The tests then look at the
 * tables through Entry, whose numbers start at 1. They cover limits on the counts, flags set
 * before detection, clearing on a reload, dropped drivers and the order of demos on a second disc.
 */
#include "catalogue/catalogue_loading.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catalogue_fixture.h"

namespace zarvo {
namespace {

// Puts the counts in one fixed order so that they can be compared and printed as a list. The
// limits in the FitCountsToTables cases follow this order.
std::vector<int32_t> AsList(const CatalogueCounts& n) {
  return {n.DemoCount, n.FullCount,  n.ReaderCount, n.ShareCount, n.DriverCount,
          n.ExtraCount, n.ThemeCount, n.ShotCount,   n.MovieCount, n.UpdateCount};
}

CatalogueCounts AllCounts(int32_t count) {
  return {count, count, count, count, count, count, count, count, count, count};
}

// A count above its table's size is cut to that size and a negative one becomes 0; others pass
// unchanged. In the last case 31 demos become 30 and 51 updates become 50, while 14 drivers stay
// 14.
TEST(FitCountsToTables, CountsAreFittedToTheTables) {
  const struct {
    CatalogueCounts counts;
    std::vector<int32_t> fitted;
  } cases[] = {
      {AllCounts(100), {30, 15, 30, 25, 15, 15, 15, 25, 15, 50}},
      {AllCounts(15), {15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
      {AllCounts(-3), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{31, 16, 30, 26, 14, 1, 0, 25, 16, 51}, {30, 15, 30, 25, 14, 1, 0, 25, 15, 50}},
  };
  for (const auto& c : cases) EXPECT_EQ(AsList(FitCountsToTables(c.counts)), c.fitted);
}

// googletest builds a new fixture for each test, so the tables start out fresh there, but several
// Load calls inside one test fill the same object.
class LoadingTest : public testing::CatalogueTest {
 protected:
  // Loads the catalogue as the menu does: [Main] first, then every section.
  CatalogueCounts Load(const std::string& bytes, const DetectInstalled& checkDemo = {}) {
    AnsiIniFile file = Write(bytes);
    // This must come before the tables are loaded: it supplies the counts, edition and disc
    // number, and it also switches the file to the edition's code page for the sections read
    // afterwards.
    const MainSection main = ReadMainSection(file);
    return LoadCatalogueTables(file, main, kDrive, *tables, checkDemo);
  }

  // Sections prefix1..prefixN, each with Name "prefix n" and the extra lines.
  static std::string Sections(const std::string& prefix, int count, const std::string& lines = "") {
    std::string text;
    for (int n = 1; n <= count; ++n) {
      text += "[" + prefix + std::to_string(n) + "]\r\nName=" + prefix + " " + std::to_string(n) + "\r\n" + lines;
    }
    return text;
  }

  template <typename Table>
  static std::vector<std::wstring> Names(const Table& table, int32_t count) {
    std::vector<std::wstring> names;
    for (int32_t n = 1; n <= count; ++n) names.push_back(Entry(table, n).Name);
    return names;
  }

  std::unique_ptr<CatalogueTables> tables = std::make_unique<CatalogueTables>();
};

// Updates have no numbered sections of their own. They are lines of the single [Updates] section,
// and the part before the first comma becomes the name.
TEST_F(LoadingTest, EverySectionLandsInItsTable) {
  std::string text = "[Main]\r\nDemos=1\r\nFulls=1\r\nReaders=1\r\nShareware=1\r\nDrivers=1\r\nExtra=1\r\nThemes=1\r\n"
                     "Shots=1\r\nMovies=1\r\nUpdates=1\r\n[Updates]\r\nUpdate1=Update 1,1.0\r\n";
  for (const char* prefix : {"Demo", "Full", "Reader", "Share", "Driver", "Extra", "Theme", "Shot", "Movie"}) {
    text += Sections(prefix, 1);
  }
  const CatalogueCounts counts = Load(text);
  EXPECT_EQ(AsList(counts), AsList(AllCounts(1)));
  const CatalogueTables& t = *tables;
  EXPECT_EQ(Entry(t.DemoTable, 1).Name, L"Demo 1");
  EXPECT_EQ(Entry(t.FullTable, 1).Name, L"Full 1");
  EXPECT_EQ(Entry(t.ReaderTable, 1).Name, L"Reader 1");
  EXPECT_EQ(Entry(t.ShareTable, 1).Name, L"Share 1");
  EXPECT_EQ(Entry(t.DriverTable, 1).Name, L"Driver 1");
  EXPECT_EQ(Entry(t.ExtraTable, 1).Name, L"Extra 1");
  EXPECT_EQ(Entry(t.ThemeTable, 1).Name, L"Theme 1");
  EXPECT_EQ(Entry(t.ShotTable, 1).Name, L"Shot 1");
  EXPECT_EQ(Entry(t.MovieTable, 1).Name, L"Movie 1");
  EXPECT_EQ(Entry(t.UpdateTable, 1).Name, L"Update 1");
}

TEST_F(LoadingTest, FlagsArePresetAndDetectionRunsOnReadersThenFullVersions) {
  std::vector<std::wstring> detected;
  // The callback gets a reference to the entry, so setting CanUninstall here must show up in the
  // table afterwards.
  const auto detect = [&detected](CatalogueItem& item) {
    EXPECT_EQ(item.InstallDir.substr(0, 3), L"E:\\") << "detection sees the item as read";
    detected.push_back(item.Name + (item.NotInstalled ? L" not installed" : L""));
    item.CanUninstall = true;
  };
  Load("[Main]\r\nDemos=2\r\nFulls=2\r\nReaders=2\r\nDrivers=1\r\nExtra=1\r\n" + Sections("Demo", 2) +
           Sections("Full", 2) + Sections("Reader", 2) + Sections("Driver", 1) + Sections("Extra", 1),
       detect);
  // Readers reach detection already marked as not installed, full versions without the mark. The
  // demos, the driver and the extra are loaded too but must not appear in this list.
  EXPECT_EQ(detected, (std::vector<std::wstring>{L"Reader 1 not installed", L"Reader 2 not installed", L"Full 1",
                                                 L"Full 2"}));
  const CatalogueTables& t = *tables;
  EXPECT_TRUE(Entry(t.ReaderTable, 2).CanUninstall) << "what detection found stays in the table";
  EXPECT_TRUE(Entry(t.FullTable, 1).CanUninstall);
  EXPECT_TRUE(Entry(t.DriverTable, 1).NotInstalled);
  EXPECT_TRUE(Entry(t.ExtraTable, 1).NotInstalled);
  const CatalogueItem& demo = Entry(t.DemoTable, 1);
  EXPECT_FALSE(demo.NotInstalled || demo.CanRun || demo.CanUninstall || demo.PictureCached);
}

TEST_F(LoadingTest, ReloadingForgetsWhatTheEntriesHeld) {
  Entry(tables->DemoTable, 1).PictureCached = true;
  Entry(tables->DemoTable, 1).InstalledDir = L"C:\\QUAKE";
  Entry(tables->DemoTable, 1).TypeParam = L"QUAKE.EXE";
  // InstallType 5 chooses no TypeParam key, so the empty TypeParam expected below can come only
  // from clearing the old entry.
  Load("[Main]\r\nDemos=1\r\n[Demo1]\r\nInstallType=5\r\n");
  EXPECT_FALSE(Entry(tables->DemoTable, 1).PictureCached);
  EXPECT_EQ(Entry(tables->DemoTable, 1).InstalledDir, L"");
  EXPECT_EQ(Entry(tables->DemoTable, 1).TypeParam, L"");
}

TEST_F(LoadingTest, CountsAboveTheTablesReadOnlyWhatFits) {
  std::string updates = "[Updates]\r\n";
  for (int n = 1; n <= 60; ++n) updates += "Update" + std::to_string(n) + "=Update " + std::to_string(n) + "\r\n";
  // The file really holds 40 share sections and 60 update lines, so the lower counts come from the
  // table sizes and not from missing data. Two demo sections exist as well, but Demos=-2 counts as
  // none.
  const CatalogueCounts counts =
      Load("[Main]\r\nShareware=40\r\nUpdates=60\r\nDemos=-2\r\n" + Sections("Share", 40) + updates + Sections("Demo", 2));
  EXPECT_EQ(counts.ShareCount, 25);
  EXPECT_EQ(counts.UpdateCount, 50);
  EXPECT_EQ(counts.DemoCount, 0);
  EXPECT_EQ(Entry(tables->ShareTable, 25).Name, L"Share 25");
  EXPECT_EQ(Entry(tables->UpdateTable, 50).Name, L"Update 50");
}

// A driver is dropped when its name contains "CZ" in capitals, wherever it stands: "CZECH Voodoo"
// goes, "Riva cz" stays. The rest close up and the count falls, so version 0 turns three drivers
// into two with Voodoo first. Version 9 keeps them all because an unknown version counts as Czech.
TEST_F(LoadingTest, CzechDriversAreDroppedOutsideTheCzechEdition) {
  const struct {
    int version;
    std::vector<std::string> drivers;
    std::vector<std::wstring> kept;
  } cases[] = {
      {0, {"Riva CZ", "Voodoo", "Rage"}, {L"Voodoo", L"Rage"}},
      {1, {"Riva CZ", "Voodoo", "Rage"}, {L"Riva CZ", L"Voodoo", L"Rage"}},
      {9, {"Riva CZ", "Voodoo"}, {L"Riva CZ", L"Voodoo"}},
      {2, {"Voodoo", "CZ Riva", "Rage", "Matrox CZ"}, {L"Voodoo", L"Rage"}},
      {4, {"CZECH Voodoo", "Riva cz", "Rage & Co"}, {L"Riva cz", L"Rage & Co"}},
      {0, {"Riva CZ", "TNT CZ"}, {}},
  };
  for (const auto& c : cases) {
    std::string text = "[Main]\r\nVersion=" + std::to_string(c.version) + "\r\nDrivers=" +
                       std::to_string(c.drivers.size()) + "\r\n";
    for (size_t i = 0; i < c.drivers.size(); ++i) {
      text += "[Driver" + std::to_string(i + 1) + "]\r\nName=" + c.drivers[i] + "\r\n";
    }
    const CatalogueCounts counts = Load(text);
    EXPECT_EQ(counts.DriverCount, static_cast<int32_t>(c.kept.size())) << "version " << c.version;
    EXPECT_EQ(Names(tables->DriverTable, counts.DriverCount), c.kept) << "version " << c.version;
  }
}

// The table is turned so that it starts at the first demo of the current disc, and the demos
// before that one move to the end. On disc 2, CD values 1,1,1,2,12,2 give 4,5,6,1,2,3. It is no
// sorting by disc: 2,1,2 already starts with a demo of disc 2 and stays as it is. Without a demo
// of the current disc the order does not change either.
TEST_F(LoadingTest, TheSecondDiscListsItsOwnDemosFirst) {
  const struct {
    int discNumber;
    std::vector<int> cdValues;  // 0: no CD key
    std::vector<int> order;     // demo sections in table order
  } cases[] = {
      {2, {1, 1, 1, 2, 12, 2}, {4, 5, 6, 1, 2, 3}},
      {1, {1, 1, 1, 2, 12, 2}, {1, 2, 3, 4, 5, 6}},
      {0, {2, 2, 1}, {1, 2, 3}},
      {2, {1, 1, 1, 1, 2}, {5, 1, 2, 3, 4}},
      {2, {0, 12, 2}, {2, 3, 1}},
      {2, {2, 1, 2}, {1, 2, 3}},
      {2, {1, 11, 1}, {1, 2, 3}},
      {3, {1, 2, 13}, {3, 1, 2}},
  };
  for (const auto& c : cases) {
    std::string text = "[Main]\r\nNumberOfCDs=2\r\nCDDisk=" + std::to_string(c.discNumber) + "\r\nDemos=" +
                       std::to_string(c.cdValues.size()) + "\r\n";
    std::vector<std::wstring> expected;
    for (size_t i = 0; i < c.cdValues.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      text += "[Demo" + n + "]\r\nName=Demo " + n + "\r\n";
      // With the key left out the demo counts as disc 1, which is why the first demo of the 0,12,2
      // case moves behind the others.
      if (c.cdValues[i] != 0) text += "CD=" + std::to_string(c.cdValues[i]) + "\r\n";
      expected.push_back(L"Demo " + std::to_wstring(c.order[i]));
    }
    const CatalogueCounts counts = Load(text);
    EXPECT_EQ(Names(tables->DemoTable, counts.DemoCount), expected) << "disc " << c.discNumber;
  }
}

}  // namespace
}  // namespace zarvo

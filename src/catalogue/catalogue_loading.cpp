/*
 * Fills the main window's fixed-size tables from the catalogue file, one record for each item.
 * LoadCatalogueTables fits the counts of [Main] to the tables, then reads kind after kind and
 * stores item n through Entry, counting from 1. Entries above the returned counts are not cleared,
 * so whoever walks a table must go by the returned counts and not by its size or by main.Counts.
 * Demos take a detour through DemoOrderOf, and DemoSectionOfEntry repeats that ordering to lead
 * from a table entry back to its section. ReadMainSection has to run on the file first, because
 * text is decoded while the records are read.
 */
#include "catalogue/catalogue_loading.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/catalogue_values.h"

namespace zarvo {
namespace {

constexpr int32_t kCzechEdition = 1;

// The limit comes from the table's type, so resizing a table moves it along. With the 30 entries
// of DemoTable a count of 40 gives 30, and -3 gives 0.
template <typename Table>
int32_t FitCount(int32_t count) {
  return std::clamp(count, 0, static_cast<int32_t>(std::tuple_size_v<Table>));
}

// Drivers of the Czech edition only ("Riva CZ") are left out of every other edition; the kept
// drivers close up in their order.
int32_t LoadDrivers(const AnsiIniFile& file, int32_t count, const std::wstring& cdDrive, int32_t edition,
                    CatalogueTables& tables) {
  int32_t kept = 0;
  for (int32_t n = 1; n <= count; ++n) {
    CatalogueItem driver = ReadDriver(file, n, cdDrive, edition);
    // The match is case-sensitive and finds "CZ" anywhere in the name, so a longer word containing
    // it drops the driver too.
    if (edition != kCzechEdition && driver.Name.find(L"CZ") != std::wstring::npos) continue;
    driver.NotInstalled = true;
    // kept rises only for a stored driver: if driver 2 of three is dropped, driver 3 goes to entry
    // 2. It can't pass n, so a fitted count keeps it inside the table.
    Entry(tables.DriverTable, ++kept) = std::move(driver);
  }
  return kept;
}

std::vector<CatalogueItem> ReadDemos(const AnsiIniFile& file, int32_t count, const std::wstring& cdDrive,
                                     int32_t edition) {
  std::vector<CatalogueItem> demos;
  for (int32_t n = 1; n <= count; ++n) demos.push_back(ReadDemo(file, n, cdDrive, edition));
  return demos;
}

// The second disc of a two-disc issue lists its own demos first: for each table entry, the index
// of the demo section it is read from.
std::vector<size_t> DemoOrderOf(const std::vector<CatalogueItem>& demos, uint8_t discNumber) {
  std::vector<uint8_t> cds;
  // Only the CD values decide the order; position 0 here stands for section "Demo1".
  for (const CatalogueItem& demo : demos) cds.push_back(demo.CD);
  return DemoOrder(cds, discNumber);
}

void LoadDemos(const AnsiIniFile& file, int32_t count, const MainSection& main, const std::wstring& cdDrive,
               CatalogueTables& tables) {
  // All demos are read before the first is stored, since the order depends on the CD values of the
  // whole list.
  std::vector<CatalogueItem> demos = ReadDemos(file, count, cdDrive, main.Edition);
  const std::vector<size_t> order = DemoOrderOf(demos, main.DiscNumber);
  // Entries count from 1, the order and the vector from 0. Each demo is moved out, so the order
  // must name every index just once; a repeated one would store an emptied record.
  for (int32_t i = 1; i <= count; ++i) Entry(tables.DemoTable, i) = std::move(demos[order[static_cast<size_t>(i - 1)]]);
}

}  // namespace

// Reads the demo sections again on each call. Drive and edition can stay blank because they don't
// affect CD. count must be the fitted count the table was loaded with, or the order may differ; an
// entry outside 1 to count comes back unchanged.
int32_t DemoSectionOfEntry(const AnsiIniFile& file, int32_t count, uint8_t discNumber, int32_t entry) {
  if (count < 1 || entry < 1 || entry > count) return entry;
  return static_cast<int32_t>(DemoOrderOf(ReadDemos(file, count, L"", 0), discNumber)[static_cast<size_t>(entry - 1)]) + 1;
}

size_t MostSectionsLoaded() {
  using T = CatalogueTables;
  // With the present tables this is 2 + 185 = 187. UpdateTable is left out because its items are
  // keys of the single section [Updates].
  return 2 + std::tuple_size_v<decltype(T::DemoTable)> + std::tuple_size_v<decltype(T::FullTable)> +
         std::tuple_size_v<decltype(T::ReaderTable)> + std::tuple_size_v<decltype(T::ShareTable)> +
         std::tuple_size_v<decltype(T::DriverTable)> + std::tuple_size_v<decltype(T::ExtraTable)> +
         std::tuple_size_v<decltype(T::ThemeTable)> + std::tuple_size_v<decltype(T::ShotTable)> +
         std::tuple_size_v<decltype(T::MovieTable)>;
}

CatalogueCounts FitCountsToTables(const CatalogueCounts& counts) {
  using T = CatalogueTables;
  CatalogueCounts fitted;
  fitted.DemoCount = FitCount<decltype(T::DemoTable)>(counts.DemoCount);
  fitted.FullCount = FitCount<decltype(T::FullTable)>(counts.FullCount);
  fitted.ReaderCount = FitCount<decltype(T::ReaderTable)>(counts.ReaderCount);
  fitted.ShareCount = FitCount<decltype(T::ShareTable)>(counts.ShareCount);
  fitted.DriverCount = FitCount<decltype(T::DriverTable)>(counts.DriverCount);
  fitted.ExtraCount = FitCount<decltype(T::ExtraTable)>(counts.ExtraCount);
  fitted.ThemeCount = FitCount<decltype(T::ThemeTable)>(counts.ThemeCount);
  fitted.ShotCount = FitCount<decltype(T::ShotTable)>(counts.ShotCount);
  fitted.MovieCount = FitCount<decltype(T::MovieTable)>(counts.MovieCount);
  fitted.UpdateCount = FitCount<decltype(T::UpdateTable)>(counts.UpdateCount);
  return fitted;
}

CatalogueCounts LoadCatalogueTables(const AnsiIniFile& file, const MainSection& main,
                                    const std::wstring& cdDrive, CatalogueTables& tables,
                                    const DetectInstalled& checkDemo) {
  // Every record is read fresh, so CanRun, CanUninstall and PictureCached start cleared and a
  // reload forgets what detection found before; NotInstalled is the one flag preset here.
  CatalogueCounts counts = FitCountsToTables(main.Counts);
  const int32_t edition = main.Edition;
  // One read for all the update lines; none when the issue has none.
  const AnsiIniSection updates = counts.UpdateCount > 0 ? file.ReadSection(L"Updates") : AnsiIniSection({});
  for (int32_t n = 1; n <= counts.UpdateCount; ++n) Entry(tables.UpdateTable, n) = ReadUpdate(file, updates, n);
  for (int32_t n = 1; n <= counts.ShareCount; ++n) Entry(tables.ShareTable, n) = ReadShare(file, n, edition);
  // The count shrinks to the drivers kept, so the caller never sees entries that the closing up
  // left unfilled.
  counts.DriverCount = LoadDrivers(file, counts.DriverCount, cdDrive, edition, tables);
  for (int32_t n = 1; n <= counts.ShotCount; ++n) Entry(tables.ShotTable, n) = ReadShot(file, n, edition);
  for (int32_t n = 1; n <= counts.ThemeCount; ++n) {
    Entry(tables.ThemeTable, n) = ReadTheme(file, n, cdDrive, edition);
  }
  for (int32_t n = 1; n <= counts.ExtraCount; ++n) {
    CatalogueItem& extra = Entry(tables.ExtraTable, n);
    extra = ReadExtra(file, n, cdDrive, edition);
    // Set after the assignment, which replaces the whole record and would clear the flag again.
    extra.NotInstalled = true;
  }
  for (int32_t n = 1; n <= counts.MovieCount; ++n) {
    Entry(tables.MovieTable, n) = ReadMovie(file, n, cdDrive, edition);
  }
  for (int32_t n = 1; n <= counts.ReaderCount; ++n) {
    CatalogueItem& reader = Entry(tables.ReaderTable, n);
    reader = ReadReader(file, n, cdDrive);
    reader.NotInstalled = true;
    // reader refers to the table's own entry, so whatever detection sets stays there. Calling an
    // empty std::function would throw, hence the test.
    if (checkDemo) checkDemo(reader);
  }
  // Demos are examined when their page opens, not here.
  LoadDemos(file, counts.DemoCount, main, cdDrive, tables);
  for (int32_t n = 1; n <= counts.FullCount; ++n) {
    CatalogueItem& full = Entry(tables.FullTable, n);
    full = ReadFull(file, n, cdDrive, edition);
    if (checkDemo) checkDemo(full);
  }
  return counts;
}

}  // namespace zarvo

// Prints the pages of the section menu's entries, in display order, as the menu would build them
// from a catalogue for a display language, so that end-to-end scripts can find the button of a
// page without knowing where the sample CD puts it.
//   menu_probe <catalogue> <display language>
#include <windows.h>

#include <cstdio>
#include <string>

#include "browser/section_menu.h"
#include "catalogue/catalogue_reader.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  zarvo::AnsiIniFile catalogue(argv[1], 1252);
  const zarvo::MainSection main = zarvo::ReadMainSection(catalogue);
  zarvo::MenuConditions conditions;
  conditions.displayLanguage = _wtoi(argv[2]);
  conditions.fullCount = main.Counts.FullCount;
  conditions.extraCount = main.Counts.ExtraCount;
  conditions.shotCount = main.Counts.ShotCount;
  conditions.themeCount = main.Counts.ThemeCount;
  conditions.shareCount = main.Counts.ShareCount;
  conditions.movieCount = main.Counts.MovieCount;
  conditions.readerCount = main.Counts.ReaderCount;
  conditions.updateCount = main.Counts.UpdateCount;
  conditions.driverCount = main.Counts.DriverCount;
  conditions.tulok = main.Tulok;
  conditions.dorvik = main.Dorvik;
  conditions.cdId = main.CdId;
  for (uint8_t page : zarvo::MenuPages(conditions)) std::printf("%d ", page);
  std::printf("\n");
  return 0;
}

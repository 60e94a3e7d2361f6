// The real main window on the real CD, started as the program starts it, with the catalogue
// loaded and the first page opened the way start-up will do it once its show handler is in.
//   browser_host <language> <menu file>
// The menu file receives one line "k page" per menu entry, for the script to click through.
#include <windows.h>

#include <cstdio>
#include <string>

#include "app/environment.h"
#include "browser/zarvo_f.h"
#include "catalogue/catalogue_loading.h"
#include "catalogue/catalogue_reader.h"

int wmain(int argc, wchar_t** argv) {
  using namespace zarvo;
  if (argc < 3) return 2;
  ui::Application application;
  application.SetTitle(L"Zarvo CD");
  MessageBoxPrompts prompts([&application] { return application.Title(); });
  TForm1 form(application, ProbeEnvironment(), prompts);
  if (!form.FormCreate()) return 1;
  form.Show();

  form.CatalogueFile.emplace(form.CdMenuDir + L"zarvo95.ini", 1252);
  const MainSection main = ReadMainSection(*form.CatalogueFile);
  const CatalogueCounts counts = LoadCatalogueTables(*form.CatalogueFile, main, form.CdDrive, form, {});
  form.DemoCount = counts.DemoCount;
  form.FullCount = counts.FullCount;
  form.ReaderCount = counts.ReaderCount;
  form.ShareCount = counts.ShareCount;
  form.DriverCount = counts.DriverCount;
  form.ExtraCount = counts.ExtraCount;
  form.ThemeCount = counts.ThemeCount;
  form.ShotCount = counts.ShotCount;
  form.MovieCount = counts.MovieCount;
  form.UpdateCount = counts.UpdateCount;
  form.CdId = main.CdId;
  form.DiscNumber = main.DiscNumber;
  form.DiscCount = main.DiscCount;
  form.Edition = main.Edition;
  form.DisplayLanguage = std::stoi(argv[1]);
  form.ChangeLanguage();
  form.SetDemosPage();
  form.CurrentEntry = 1;
  form.HoverEntry = 1;
  form.InvertingProc(0);
  form.FocusZone = 1;

  if (FILE* menu = _wfopen(argv[2], L"w")) {
    for (int k = 1; k <= form.MenuCount; ++k) std::fprintf(menu, "%d %d\n", k, form.MenuEntries[k].page);
    std::fclose(menu);
  }
  application.Run();
  form.FormDestroy();
  return 0;
}

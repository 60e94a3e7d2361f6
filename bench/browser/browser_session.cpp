#include "browser_session.h"

#include "app/environment.h"
#include "catalogue/catalogue_loading.h"
#include "catalogue/catalogue_reader.h"

namespace zarvo::bench {

BrowserSession::BrowserSession() : prompts([this] { return application.Title(); }) {
  application.SetTitle(L"Zarvo CD");
}

bool BrowserSession::Open() {
  form = std::make_unique<TForm1>(application, ProbeEnvironment(), prompts);
  if (!form->FormCreate()) return false;
  form->Show();
  form->CatalogueFile.emplace(form->CdMenuDir + L"zarvo95.ini", 1252);
  const MainSection main = ReadMainSection(*form->CatalogueFile);
  const CatalogueCounts counts = LoadCatalogueTables(*form->CatalogueFile, main, form->CdDrive, *form, {});
  form->DemoCount = counts.DemoCount;
  form->FullCount = counts.FullCount;
  form->ReaderCount = counts.ReaderCount;
  form->ShareCount = counts.ShareCount;
  form->DriverCount = counts.DriverCount;
  form->ExtraCount = counts.ExtraCount;
  form->ThemeCount = counts.ThemeCount;
  form->ShotCount = counts.ShotCount;
  form->MovieCount = counts.MovieCount;
  form->UpdateCount = counts.UpdateCount;
  form->CdId = main.CdId;
  form->DiscNumber = main.DiscNumber;
  form->DiscCount = main.DiscCount;
  form->Edition = main.Edition;
  form->DisplayLanguage = 1;
  form->ChangeLanguage();
  form->SetDemosPage();
  form->CurrentEntry = 1;
  form->HoverEntry = 1;
  form->InvertingProc(0);
  form->FocusZone = 1;
  return true;
}

}  // namespace zarvo::bench

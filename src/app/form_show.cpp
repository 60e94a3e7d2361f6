// When the window is first shown: the catalogue is read, the issue named, the language decided,
// the first page opened and the start-up messages shown.
#include <optional>
#include <utility>

#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "catalogue/catalogue_loading.h"
#include "catalogue/catalogue_reader.h"
#include "catalogue/issue_titles.h"
#include "platform/files.h"
#include "platform/start_timing.h"

namespace zarvo {

void TForm1::FormShow() {
  const std::wstring catalogue = CdMenuDir + L"zarvo95.ini";
  std::optional<SectionsReadAhead> readAhead = std::exchange(CatalogueReadAhead, std::nullopt);
  if (!FileExists(catalogue)) {
    Ask.Error(L"Where is my ZARVO95.INI?????");
    App().Terminate();
    return;
  }
  std::optional<SectionsReadAhead::Reading> read;
  if (readAhead && readAhead->Path() == catalogue) read = readAhead->Take();
  // Under the disk's own spelling: dozens of profile calls follow, and Wine searches the folder
  // for a name spelt otherwise at every one.
  CatalogueFile.emplace(read ? read->spelt : SpeltAsOnDisk(catalogue), CP_ACP);
  if (read) CatalogueFile->AnswerNextReadsFrom(std::move(read->sections));
  CdPictureAnswers.clear();
  MarkStartStep("show: start");
  const MainSection main = ReadMainSection(*CatalogueFile);
  MarkStartStep("catalogue [Main] read");
  CdId = main.CdId;
  DiscNumber = main.DiscNumber;
  DiscCount = main.DiscCount;

  if (DiscCount <= 1) {
    CD1Label.Hide();
    CD2Label.Hide();
  } else if (DiscNumber == 1) {
    CD2Label.Hide();
  } else if (DiscNumber == 2) {
    CD1Label.Hide();
  }

  CdLabel = main.CdLabel;
  if (!CdLabel.empty()) SettingsFile->WriteString(L"Main", CdId, CdLabel);
  DebugMode = main.DebugMode;
  const IssueTitles titles = MakeIssueTitles(CdId, CdLabel, DebugMode);
  App().SetTitle(titles.ApplicationTitle);
  SetCaption(titles.WindowCaption);
  if (titles.NumberLabel) CDNumberLabel.SetCaption(*titles.NumberLabel);
  Edition = main.Edition;

  const CatalogueCounts counts = LoadCatalogueTables(*CatalogueFile, main, CdDrive, *this, DetectionRun());
  // What the start did not read is read from the file when it is needed.
  CatalogueFile->AnswerNextReadsFrom({});
  MarkStartStep("catalogue tables read");
  DemoCount = counts.DemoCount;
  FullCount = counts.FullCount;
  ReaderCount = counts.ReaderCount;
  ShareCount = counts.ShareCount;
  DriverCount = counts.DriverCount;
  ExtraCount = counts.ExtraCount;
  ThemeCount = counts.ThemeCount;
  ShotCount = counts.ShotCount;
  MovieCount = counts.MovieCount;
  UpdateCount = counts.UpdateCount;

  // A Slovak reader of the Czech edition, and English with any edition, need no question.
  if (DisplayLanguage == Edition || (Edition == 1 && DisplayLanguage == 4) || DisplayLanguage == 0) {
    LanguageQuestion = false;
    ChangeLanguage();
  } else {
    LanguageQuestion = true;
    DisplayLanguage = Edition;
    SetSetupPage();
    LanguageQuestion = false;
  }
  if (FullScreen) SetFullScreen();
  MarkStartStep("language texts");

  OpenFirstPage();
  DisplayStartupMessages();
  RecommendDirectX();
  MarkStartStep("start-up messages, DirectX check");
  if (Edition == 1) {
    try {
      if (LoadLongText(CdMenuDir + L"info.txt")) InfoTextLines = LongTextLines;
    } catch (const FileError& error) {
      InfoTextLines.clear();
      Ask.Error(error.Message());
    }
  }
}

void TForm1::DisplayStartupMessages() {
  if (ColorBits < 16 && !SettingsFile->ReadBool(L"Main", L"LowColorWarning", false)) {
    Ask.Inform(LanguageText(52));
    SettingsFile->WriteBool(L"Main", L"LowColorWarning", true);
  }
  if (!SettingsFile->ReadBool(L"Main", L"FullScreenQuestion", false) && !FullScreen && HasDirectDraw) {
    if (Ask.Confirm(LanguageText(80))) SetFullScreen();
    SettingsFile->WriteBool(L"Main", L"FullScreenQuestion", true);
  }
}

// The Demos page with the first menu entry lit and the list holding the keyboard.
void TForm1::OpenFirstPage() {
  SetDemosPage();
  MarkStartStep("Demos page set, items detected");
  FillList();
  MarkStartStep("list filled");
  CurrentEntry = 1;
  HoverEntry = 1;
  InvertingProc(0);
  InfoTextLines.clear();
  FocusZone = 1;
  App().ProcessMessages();
  MarkStartStep("first messages handled");
}

void TForm1::OpenMenuEntriesOfPage(uint8_t page) {
  for (int k = 1; k <= MenuCount; ++k)
    if (MenuEntries[k].page == page) MainButtonClick(k);
}

}  // namespace zarvo

// The Run label: which program of the selected item starts, and how it is started by kind.
#include "browser/colours.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "core/command_line.h"
#include "core/text_helpers.h"
#include "core/version_choice.h"
#include "install/other_areas.h"
#include "platform/files.h"
#include "platform/process.h"

namespace zarvo {

void TForm1::RunButtonClick() {
  // The label's colour doubles as its enabled state: a click counts only while the text is white.
  if (RunButton.Font().Color != kWhite) return;
  switch (CurrentPage) {
    case kDemosPage: {
      CatalogueItem& demo = Entry(DemoTable, SelectedItem);
      // A demo whose program is missing from its folder makes SetDemos run first; RunProc follows
      // in either case.
      if (!FileExists(demo.InstalledDir + L"\\" + demo.GameName)) SetDemos();
      RunProc(demo);
      break;
    }
    case kReadersPage: RunProc(Entry(ReaderTable, SelectedItem)); break;
    case kFullsPage: RunProc(Entry(FullTable, SelectedItem)); break;
    case kExtraPage: RunProc(Entry(ExtraTable, SelectedItem)); break;
    case kInstalledPage:
      if (CatalogueItem* item = InstalledPageItem(*this, SelectedItem)) RunProc(*item);
      break;
    case kTrailersPage: {
      const MovieItem& trailer = Entry(MovieTable, SelectedItem);
      if (!ClassesKeyExists(L"\\.mov"))
        Ask.Error(L"Musíte si nainstalovat QuickTime (je v sekci \"Ovladače\")!");
      MinimalizeScreen();
      ShellVerb(Handle(), L"OPEN", trailer.InstallDir + L"\\" + trailer.InstallName, L"", L"", SW_SHOWNORMAL);
      break;
    }
    case kDorvikPage:
      NormalExec(CdDrive + L"\\DORVIK" + std::to_wstring(DorvikIssueOf(*this)) + L"\\0run.bat", SW_SHOWNORMAL);
      break;
    case kThemesPage: NormalExec(CdDrive + L"\\Themes\\Desktop Themes\\Desktop Themes.exe", SW_SHOWNORMAL); break;
    case kCheatsProgramPage: NormalExec(CdDrive + L"\\Tulok\\Tulok98.EXE", SW_SHOWNORMAL); break;
    default: break;
  }
}

// InstallType picks the way: 0 to 11 are programs, started through RunCommand, 20 is a media file,
// and for other values nothing happens.
void TForm1::RunProc(CatalogueItem& item) {
  if (item.InstallType >= 0 && item.InstallType <= 11) {
    // GameName may offer more than one program: ChooseProgram gets a test for files present in the
    // item's folder and a way to ask the user.
    const std::wstring program = ChooseProgram(
        item.GameName, [&](const std::wstring& file) { return FileExists(item.InstalledDir + L"\\" + file); },
        [this](const std::vector<std::wstring>& labels) { return ChooseVersion(LanguageText(26), labels); });
    RunCommand(item, item.InstalledDir + L"\\" + program);
  } else if (item.InstallType == 20) {
    const std::wstring file = item.InstalledDir + L"\\" + item.GameName;
    // Compared in upper case, so intro.mpg and INTRO.MPG both go to PlayVideo; another file gets
    // the PLAY verb directly, with the item's folder passed along.
    if (UpperCase(item.GameName).find(L".MPG") != std::wstring::npos) {
      PlayVideo(file);
    } else {
      MinimalizeScreen();
      ShellVerb(Handle(), L"PLAY", file, L"", item.InstalledDir, SW_SHOWNORMAL);
    }
  }
}

// Type 0 with a TypeParam is checked again after the run: WaitExec holds on until the program has
// ended, so that CheckDemo can see what it left behind, and the list is filled anew. Other items
// are started without waiting and the list stays as it is.
void TForm1::RunCommand(CatalogueItem& item, const std::wstring& command) {
  if (item.InstallType == 0 && !item.TypeParam.empty()) {
    if (NamesMusic(command)) {
      PlayMusic(command);
    } else {
      WaitExec(command, SW_SHOWNORMAL);
    }
    // A program that made its test file while running is installed now.
    CheckDemo(item);
    FillList();
    PageSelect();
    CursorOff();
    ShowListBorder(SelectedRow());
  } else if (NamesMusic(command)) {
    PlayMusic(command);
  } else {
    NormalExec(command, SW_SHOWNORMAL);
  }
}

int TForm1::ChooseVersion(const std::wstring& question, const std::vector<std::wstring>& captions) {
  return Ask.ChooseVersion(question, captions);
}

void TForm1::PlayMusic(const std::wstring& file) {
  const std::wstring upper = UpperCase(file);
  if (!ClassesKeyExists(L"\\.mp3")) Ask.Error(L"Please, you must install WinAmp or other MP3 player!");
  MinimalizeScreen();
  ShellVerb(Handle(), L"PLAY", upper, L"", L"", SW_SHOWNORMAL);
}

void TForm1::PlayVideo(const std::wstring& file) {
  const std::wstring upper = UpperCase(file);
  if (!ClassesKeyExists(L"\\.mpg")) Ask.Error(L"Please, you must install DirectX Media or other MPEG player!");
  MinimalizeScreen();
  // PLAY need not be registered for the file's type; when ShellVerb reports failure, the file is
  // tried with OPEN instead.
  if (!ShellVerb(Handle(), L"PLAY", upper, L"", L"", SW_SHOWNORMAL))
    ShellVerb(Handle(), L"OPEN", upper, L"", L"", SW_SHOWNORMAL);
}

}  // namespace zarvo

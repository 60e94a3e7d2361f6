// The Uninstall label: the item's own uninstaller or its folder, then its command list, then
// what was left behind, and detection again.
#include "browser/colours.h"
#include "browser/key_rules.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "core/text_helpers.h"
#include "platform/entry_place.h"
#include "platform/files.h"
#include "uninstall/installed_page_rules.h"

namespace zarvo {
namespace {

bool RunsUninstaller(int32_t installType) {
  return installType == kUninstallEntry || installType == kSetupProgram || installType == kUninstallProgramDir;
}

bool DeletesFolder(int32_t installType) {
  return installType == kBatchInstall || installType == kUnpackToChosenDir || installType == kUnpackToFixedDir ||
         installType == kFolderCopy;
}

// Two demos of one maker share their installer: removing one changes what the other finds.
bool SharesInstallerWithDemos(const std::wstring& name) { return name == L"DOGZ II" || name == L"CATZ II"; }

// Without a folder there is no program to look for: the item counts as removed.
bool ProgramStillThere(const CatalogueItem& item) {
  return !item.InstalledDir.empty() && FileExists(ProgramFileOf(item));
}

std::wstring WithoutMarker(const std::wstring& list, wchar_t marker) {
  return !list.empty() && list[0] == marker ? list.substr(1) : list;
}

}  // namespace

void TForm1::UnButtonClick() {
  if (UnButton.Font().Color != kWhite) return;
  switch (CurrentPage) {
    case kDemosPage: {
      CatalogueItem& demo = Entry(DemoTable, SelectedItem);
      if (!FileExists(demo.InstalledDir + L"\\" + demo.GameName)) SetDemos();
      UninstallProc(demo);
      break;
    }
    case kReadersPage: UninstallProc(Entry(ReaderTable, SelectedItem)); break;
    case kInstalledPage: {
      // The page is rebuilt during the uninstall, so the entry's place may then hold another
      // item: the flow works on its own copy.
      CatalogueItem entry = Entry(InstalledItems, SelectedItem);
      UninstallProc(entry);
      break;
    }
    case kFullsPage: UninstallProc(Entry(FullTable, SelectedItem)); break;
    case kExtraPage: UninstallProc(Entry(ExtraTable, SelectedItem)); break;
    default: break;
  }
}

void TForm1::UninstallProc(CatalogueItem& item) {
  // The item keeps its command list as it was, markers included; the flow reads a copy.
  std::wstring commands = item.Uninstall;
  switch (item.InstallType) {
    case kRunsFromCd: item.InstalledDir.clear(); break;
    case kSierra:
      // Without its folder the command would start whatever SETUP.EXE the current drive holds.
      if (item.InstalledDir.empty()) break;
      WaitExec(item.InstalledDir + L"\\SETUP.EXE /U", SW_SHOWNORMAL);
      if (!FileExists(item.InstalledDir + L"\\SETUP.EXE")) {
        RemoveStartFolder(L"Sierra");
        RemoveFolderIfEmpty(item.InstalledDir);
      }
      break;
    default:
      if (DeletesFolder(item.InstallType)) DeleteQuestion(item.InstalledDir);
      if (RunsUninstaller(item.InstallType)) {
        if (!commands.empty() && commands[0] == L'!') {
          item.UnInstallName.clear();
          commands.erase(0, 1);
        }
        if (!item.UnInstallName.empty()) WaitExec(item.UnInstallName, SW_SHOWNORMAL);
      }
      break;
  }
  if (item.UnInstallName.empty() && !item.InstalledDir.empty() && RunsUninstaller(item.InstallType))
    DeleteQuestion(item.InstalledDir);
  if (ProgramStillThere(item)) return;  // not uninstalled: everything stays as it was

  if (SharesInstallerWithDemos(item.Name)) {
    for (int32_t n : {1, 3})
      if (n <= DemoCount) CheckDemo(Entry(DemoTable, n));
  }
  DeleteEmptyBranch(item.InstalledDir);
  item.CanUninstall = false;
  item.NotInstalled = true;
  item.CanRun = false;
  UninstallRunning = true;
  SetListOff();
  FocusZone = 2;
  if (!commands.empty()) RunUninstallCommands(WithoutMarker(commands, L'*'), item.InstalledDir);
  if (item.InstallType == kRunsFromCd) {
    item.CanRun = true;
    item.NotInstalled = false;
    item.CanUninstall = FileExists(item.TypeParam);
  }
  SetListOff();
  CursorOff();
  App().ProcessMessages();
  if (FullScreen) SetFullScreen();
  OfferLeftovers(item.InstalledDir);
  if (CurrentPage == kInstalledPage) {
    ApplyDelete();
  } else {
    // Detection deletes the record of a program that has gone; the page's detail filler looks
    // again only at items still marked installed, which this one no longer is.
    CheckDemo(item);
    FillList();
    PageSelect();
  }
  SetListOff();
  CursorOff();
  App().ProcessMessages();
  ShowCursor(UnButton.Visible() ? kUninstallCode : kInstallCode);
  ShowListBorder(static_cast<uint8_t>(SelectedItem - ListTop + 1));
  UninstallRunning = false;
}

void TForm1::ApplyDelete() {
  SetInstalledPage();
  for (int32_t n = 1; n <= DemoCount; ++n) CheckDemo(Entry(DemoTable, n));
  for (int32_t n = 1; n <= ReaderCount; ++n) CheckDemo(Entry(ReaderTable, n));
  for (int32_t n = 1; n <= FullCount; ++n) CheckDemo(Entry(FullTable, n));
}

}  // namespace zarvo

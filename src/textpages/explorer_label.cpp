// The Explorer label under the list: the current section's folder on the CD in the file
// explorer; on the Cheat list page it prints the shown cheats instead.
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {

std::wstring TForm1::ExplorerCommand() const {
  const auto folder = [this]() -> std::wstring {
    switch (CurrentPage) {
      case kDemosPage: return L"\\Demos";
      case kSharewarePage: return L"\\Shareware";
      case kUpdatesPage: return L"\\Updates";
      case kTrailersPage: return L"\\Movies";
      case kDorvikPage: return L"\\Dorvik" + std::to_wstring(DorvikIssue);
      case kReadersPage: return L"\\Readers";
      case kDriversPage: return L"\\Drivers";
      case kThemesPage: return L"\\Themes";
      case kCheatsProgramPage: return L"\\Tulok";
      case kExtraPage: return Edition == 3 ? L"\\Extra" : L"\\TOOL Box";
      default: return L"";
    }
  }();
  if (folder.empty()) return L"";
  // The explorer of the Windows folder by its full name, as the starter finds programs by their
  // file; the folder quoted, since "TOOL Box" holds a space.
  return L"\"" + WindowsDir + L"explorer.exe\" \"" + CdDrive + folder + L"\"";
}

void TForm1::ExplorerLabelClick() {
  if (CurrentPage == kCheatListPage) {
    PrintCheats();
    return;
  }
  if (const std::wstring command = ExplorerCommand(); !command.empty()) NormalExec(command, SW_SHOWNORMAL);
}

}  // namespace zarvo

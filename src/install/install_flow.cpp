// The Install label and the install of one catalogue item: by the page shown, then by the item's
// install type; afterwards the item is detected again and its page shown as it was.
#include "browser/colours.h"
#include "browser/key_rules.h"
#include "browser/list_rules.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {
namespace {

constexpr int kUpdateInstalledText = 36;
constexpr COLORREF kWhiteLabel = RGB(255, 255, 255);

HCURSOR Hourglass() { return LoadCursorW(nullptr, IDC_WAIT); }

}  // namespace

void TForm1::InstallButtonClick() {
  if (InstallButton.Font().Color != kWhiteLabel) return;
  switch (CurrentPage) {
    case kDemosPage: InstallProc(Entry(DemoTable, SelectedItem)); break;
    case kReadersPage: InstallProc(Entry(ReaderTable, SelectedItem)); break;
    case kFullsPage: InstallProc(Entry(FullTable, SelectedItem)); break;
    case kDriversPage: InstallProc(Entry(DriverTable, SelectedItem)); break;
    case kExtraPage: InstallProc(Entry(ExtraTable, SelectedItem)); break;
    case kSharewarePage: InstallShareware(); break;
    case kThemesPage: InstallTheme(); break;
    case kUpdatesPage: {
      const UpdateItem& update = Entry(UpdateTable, SelectedItem);
      switch (update.InstallMethod) {
        case 0:
        case 1: InstallUpdateProgram(update); break;
        case 2:
          ShowDestinationDialog();
          if (DestinationDir.empty()) break;
          ShowUnpackWindow();
          if (!DestinationDir.empty())
            Ask.Inform(LoadSpecial(DisplayLanguage * 100 + kUpdateInstalledText, DestinationDir));
          break;
        default: break;
      }
      break;
    }
    default: break;
  }
}

void TForm1::InstallProc(CatalogueItem& item) {
  Timer1.SetEnabled(false);
  WatchedItem = static_cast<uint8_t>(SelectedItem);
  WatchedPage = CurrentPage;
  // Installed already: the label reads "Setup" and runs the item's setup program.
  if (!item.NotInstalled) {
    WaitExec(item.InstalledDir + L"\\" + item.SetupName, SW_SHOWNORMAL);
    return;
  }
  if (TraceInstalls) Ask.Plain(item.InstallDir + L"\\" + item.InstallName + L" " + item.InstalledDir);
  const std::wstring installer = item.InstallDir + L"\\" + item.InstallName;
  switch (item.InstallType) {
    case 1:
      CursorOff();
      InstallByBatch(item);
      break;
    case 2:
    case 3:
      ShowDestinationDialog();
      if (DestinationDir.empty()) break;
      ShowUnpackWindow();
      item.InstalledDir = DestinationDir;
      // Recorded before the setup program runs, so that the record exists whatever it does;
      // detection completes the record or deletes it when the folder stayed empty.
      if (SettingsFile) SettingsFile->WriteString(L"CD" + CdId, item.Name, item.InstalledDir);
      if (!item.SetupName.empty() && !item.InstalledDir.empty())
        WaitExec(item.InstalledDir + L"\\" + item.SetupName, SW_SHOWNORMAL);
      break;
    case 4:
      NormalExec(installer, SW_SHOWNORMAL);
      Timer1.SetEnabled(true);
      break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      App().SetCursor(Hourglass());
      WaitExec(installer, SW_SHOWNORMAL);
      break;
    case 10: WaitExec(installer, SW_SHOWNORMAL); break;
    case 11: InstallByCopy(item); break;
    default: break;
  }
  if (item.InstallType == 5 && item.DirDetect == 8) SearchInstalledFolder(item);
  if (item.InstallType != 4) {
    App().SetCursor(nullptr);
    SelectedItem = WatchedItem;
    if (CurrentPage != WatchedPage) ShowInstallPageAgain();
    if (FullScreen) {
      SetFullScreen();
    } else {
      App().BringToFront();
    }
    CursorOff();
    CheckDemo(item);
    App().SetCursor(nullptr);
    App().ProcessMessages();
  }
  FillList();
  PageSelect();
  FocusZone = 2;
  CursorOff();
  ShowCursor(RunButton.Visible() ? kRunCode : kInstallCode);
  ShowListBorder(static_cast<uint8_t>(SelectedItem - ListTop + 1));
}

void TForm1::ShowInstallPageAgain() {
  const uint8_t page = WatchedPage;
  int32_t entry = 0;
  for (int32_t k = 1; k <= MenuCount && entry == 0; ++k)
    if (MenuEntries[k].page == page) entry = k;
  // The menu's own click lights the entry as a click of the user would; a page without an entry
  // (the menu was rebuilt meanwhile) is opened directly.
  if (entry != 0) MainButtonClick(entry);
  if (CurrentPage != page) OpenPage(page);
  // Opening the page selected its first item.
  SelectedItem = WatchedItem;
  ListTop = TopShowing(SelectedItem, AssignTempNumber(CurrentPage));
  ClampSelection();
}

}  // namespace zarvo

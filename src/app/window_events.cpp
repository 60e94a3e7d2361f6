// Events from the system rather than from browsing: AutoPlay, removal of the CD, the poll that
// waits for an installer, the debug clicks and sounds.
#include <windows.h>
#include <shellapi.h>

#include <cwctype>

#include "app/device_change.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::ConnectSystemEvents() {
  OnMessage = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    return WndProc(message, wParam, lParam, result);
  };
  Timer1.SetEnabled(false);
  Timer1.SetInterval(3000);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  CDNumberLabel.OnClick = [this] { CDNumberLabelClick(); };
  SloganImage.OnClick = [this] { SloganImageClick(); };
}

bool TForm1::WndProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Cancels AutoPlay of a disc inserted while the menu is in front.
  if (QueryCancelAutoPlayMsg != 0 && message == QueryCancelAutoPlayMsg) {
    result = 1;
    return true;
  }
  if (message == WM_DEVICECHANGE) {
    if (const auto drive = RemovedDriveLetter(wParam, lParam)) CDEvents1AfterRemove(*drive);
  }
  return false;
}

// Without its CD the menu has nothing left to show: it ends at once and saves nothing.
void TForm1::CDEvents1AfterRemove(wchar_t drive) {
  if (CdDrive.empty() || towupper(drive) != towupper(CdDrive[0])) return;
  if (const HMODULE ddraw = GetModuleHandleW(L"ddraw.dll")) FreeLibrary(ddraw);
  CatalogueFile.reset();
  CdPictureAnswers.clear();
  RemoveFontResourceW((CdMenuDir + L"RGB\\FIGHT01.BMP").c_str());
  App().ProcessMessages();
  EndProcess(0);
}

void TForm1::Timer1Timer() {
  CatalogueItem* item = nullptr;
  if (WatchedPage == kDemosPage) {
    item = &Entry(DemoTable, WatchedItem);
  } else if (WatchedPage == kReadersPage) {
    item = &Entry(ReaderTable, WatchedItem);
  } else {
    return;
  }
  CheckDemo(*item);
  if (!item->CanRun) return;
  SelectedItem = WatchedItem;
  FillList();
  App().ProcessMessages();
  PageSelect();
  Timer1.SetEnabled(false);
  App().SetCursor(nullptr);
}

void TForm1::CDNumberLabelClick() {
  if (DebugMode) FormShow();
}

void TForm1::SloganImageClick() {
  if (DebugMode)
    ShellExecuteW(Handle(), L"open", (CdMenuDir + L"ZARVO95.INI").c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace zarvo

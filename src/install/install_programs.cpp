// The installs that start programs: a DOS installer through a batch file, a folder copied from
// the CD, the Shareware page's installers and INF files, and update programs.
#include "browser/zarvo_f.h"
#include "core/install_batch.h"
#include "core/text_helpers.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/text_file_writer.h"

namespace zarvo {

void TForm1::InstallByBatch(const CatalogueItem& item) {
  const std::wstring batch = TempDir + L"INSTALL.BAT";
  const std::wstring pif = TempDir + L"INSTALL.PIF";
  // The command interpreter reads a batch file in the OEM code page: written so, a Czech or
  // Turkish folder or item name reaches the installer and WRITEINI as it stands in the catalogue.
  WriteWholeFile(batch,
                 EncodeLines(InstallBatchLines({CdDrive, item.InstallDir, item.InstallName, item.Name, item.TypeParam}),
                             GetOEMCP()));
  CopyFileW((CdDrive + L"\\ZARVO\\INSTALL.PIF").c_str(), pif.c_str(), FALSE);
  WaitExec(batch, SW_SHOWNORMAL);
  DeleteFileW(batch.c_str());
  DeleteFileW(pif.c_str());
}

void TForm1::InstallByCopy(CatalogueItem& item) {
  ShowDestinationDialog();
  if (DestinationDir.empty()) return;
  ProcessPendingMessages();
  item.InstalledDir = DestinationDir;
  App().SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  const bool copied = CopyFolder(Handle(), item.InstallDir, item.InstalledDir);
  App().SetCursor(nullptr);
  ClearReadOnlyFlag(item.InstalledDir);
  if (copied)
    Ask.Inform(L"Hotovo...");
  else
    Ask.Error(L"Can't copy " + item.InstallDir + L" to " + item.InstalledDir);
}

void TForm1::ClearReadOnlyFlag(const std::wstring& dir) {
  if (dir.empty()) return;
  const std::wstring folder = AddBackslash(dir);
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"*.*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") SetFileAttributesW((folder + name).c_str(), FILE_ATTRIBUTE_ARCHIVE);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

void TForm1::InstallShareware() {
  const CatalogueItem& item = Entry(ShareTable, SelectedItem);
  const std::wstring folder = CdDrive + L"\\Shareware\\" + item.InstallDir;
  const std::wstring file = folder + L"\\" + item.InstallName;
  if (item.InstallName.find(L".INF") != std::wstring::npos) {
    MinimalizeScreen();
    ShellVerb(Handle(), L"INSTALL", file, L"", folder, SW_SHOWNORMAL);
  } else {
    NormalExec(file, SW_SHOWNORMAL);
  }
}

void TForm1::InstallUpdateProgram(const UpdateItem& update) {
  const std::wstring file = CdDrive + L"\\Updates\\" + update.FileName;
  if (update.InstallMethod == 0) {
    NormalExec(file, SW_SHOWNORMAL);
    return;
  }
  if (update.InstallMethod != 1) return;
  ShowDestinationDialog();
  if (DestinationDir.empty()) return;
  App().SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  const size_t slash = file.rfind(L'\\');
  const std::wstring copy = AddBackslash(DestinationDir) + file.substr(slash + 1);
  // The update program works on the game in its own folder, where it is run from.
  if (CopyFileW(file.c_str(), copy.c_str(), FALSE)) {
    // A copy keeps the CD's read-only attribute, which would keep it from being deleted below and
    // from being copied over at the next install.
    SetFileAttributesW(copy.c_str(), GetFileAttributesW(copy.c_str()) & ~FILE_ATTRIBUTE_READONLY);
    WaitExec(copy, SW_SHOWNORMAL);
    DeleteFileW(copy.c_str());
  }
  App().SetCursor(nullptr);
}

}  // namespace zarvo

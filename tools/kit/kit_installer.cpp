// A setup program of the sample CD. Its trailer names the folder (the first argument replaces it)
// and the files to put there, and the traces an installer of the item's kind leaves:
//   uninstall=<key below Uninstall>              an uninstall entry with "UninstallString"
//   vendor=<HKLM|HKCU>\t<key below SOFTWARE>\t<value>  a vendor key holding the folder
//   shortcut=<Programs|Desktop>\t<name>\t<program>     a shortcut to the program in the folder
//   ini=<file>\t<section>\t<key>                 a configuration value holding the folder
//   dos=1                                        the folder in the DOS note for WRITEINI
//   setup=<name>                                 a copy of itself in the folder, which, run
//                                                there with /U, uninstalls, as some setups do
// It writes UNINST.LOG into the folder for the kit uninstaller, which removes all of it again.
// To the kit's trace (kit_trace.h) it appends its start (arguments, working folder) and, as its
// last step, an "installed" line with its own path, so that a test can time what follows the
// installer's end. When ZARVO_KIT_HOLD names a file, it waits for that file before that last
// step: a test then looks at the menu while the installer is still running.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>

#include "kit_dos_note.h"
#include "kit_removal.h"
#include "kit_trace.h"
#include "kit_trailer.h"

namespace {

const wchar_t kUninstallKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

HKEY Root(const std::wstring& name) { return name == L"HKCU" ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

bool WriteRegistryString(HKEY root, const std::wstring& key, const std::wstring& name, const std::wstring& value) {
  HKEY opened = nullptr;
  if (RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return false;
  const LONG result = RegSetValueExW(opened, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(opened);
  return result == ERROR_SUCCESS;
}

std::wstring ShellFolder(const std::wstring& which) {
  wchar_t path[MAX_PATH] = L"";
  SHGetFolderPathW(nullptr, which == L"Desktop" ? CSIDL_DESKTOPDIRECTORY : CSIDL_PROGRAMS, nullptr, 0, path);
  return std::wstring(path) + L"\\";
}

bool CreateShortcut(const std::wstring& link, const std::wstring& target) {
  SHCreateDirectoryExW(nullptr, link.substr(0, link.rfind(L'\\')).c_str(), nullptr);
  IShellLinkW* shellLink = nullptr;
  IPersistFile* file = nullptr;
  bool saved = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                          reinterpret_cast<void**>(&shellLink)));
  saved = saved && SUCCEEDED(shellLink->SetPath(target.c_str()));
  saved = saved && SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
  saved = saved && SUCCEEDED(file->Save(link.c_str(), TRUE));
  if (file) file->Release();
  if (shellLink) shellLink->Release();
  return saved;
}

std::wstring InWindowsFolder(const std::wstring& file) {
  if (file.find_first_of(L"\\:") != std::wstring::npos) return file;
  wchar_t windows[MAX_PATH];
  GetWindowsDirectoryW(windows, MAX_PATH);
  return std::wstring(windows) + L"\\" + file;
}

// A running program cannot delete its own file, but it may move it: into the temporary folder
// (the same drive), to be deleted when Windows next starts. Its folder then empties for good.
void MoveSelfAside() {
  wchar_t temp[MAX_PATH], aside[MAX_PATH];
  if (!GetTempPathW(MAX_PATH, temp) || !GetTempFileNameW(temp, L"zks", 0, aside)) return;
  if (MoveFileExW(kit::OwnPath().c_str(), aside, MOVEFILE_REPLACE_EXISTING))
    MoveFileExW(aside, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  else
    DeleteFileW(aside);
}

int UninstallFromOwnFolder() {
  const std::wstring log = kit::OwnFolder() + L"UNINST.LOG";
  MoveSelfAside();
  return kit::RemoveInstall(log);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  kit::TraceStart();
  const kit::Trailer trailer = kit::ReadOwnTrailer();
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  const bool uninstall = count > 1 && lstrcmpiW(argv[1], L"/U") == 0;
  std::wstring folder = count > 1 ? argv[1] : kit::Wide(trailer.Value("folder"));
  LocalFree(argv);
  if (uninstall) return UninstallFromOwnFolder();
  if (folder.empty()) return 2;
  if (folder.back() == L'\\') folder.pop_back();
  SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
  for (const auto& [path, bytes] : trailer.files)
    if (!kit::WriteWholeFile(folder + L"\\" + kit::Wide(path), bytes)) return 3;
  if (const std::string setup = trailer.Value("setup"); !setup.empty()) {
    const std::wstring self = kit::OwnPath(), copy = folder + L"\\" + kit::Wide(setup);
    if (lstrcmpiW(copy.c_str(), self.c_str()) != 0 && !CopyFileW(self.c_str(), copy.c_str(), FALSE)) return 3;
  }

  const std::wstring log = folder + L"\\UNINST.LOG";
  auto record = [&log](const wchar_t* key, const std::wstring& value) {
    WritePrivateProfileStringW(L"Uninstall", key, value.c_str(), log.c_str());
  };
  record(L"Folder", folder);
  bool ok = true;
  if (const std::string name = trailer.Value("uninstall"); !name.empty()) {
    const std::wstring key = kUninstallKey + kit::Wide(name);
    ok &= WriteRegistryString(HKEY_LOCAL_MACHINE, key, L"DisplayName", kit::Wide(name));
    ok &= WriteRegistryString(HKEY_LOCAL_MACHINE, key, L"UninstallString",
                              L"\"" + folder + L"\\UNINST.EXE\" -f\"" + log + L"\"");
    record(L"UninstallEntry", kit::Wide(name));
  }
  if (const auto vendor = kit::Fields(trailer.Value("vendor")); vendor.size() == 3) {
    ok &= WriteRegistryString(Root(vendor[0]), L"SOFTWARE\\" + vendor[1], vendor[2], folder);
    record(L"VendorRoot", vendor[0]);
    record(L"VendorKey", vendor[1]);
  }
  if (const auto shortcut = kit::Fields(trailer.Value("shortcut")); shortcut.size() == 3) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring link = ShellFolder(shortcut[0]) + shortcut[1] + L".lnk";
    ok &= CreateShortcut(link, folder + L"\\" + shortcut[2]);
    if (SUCCEEDED(com)) CoUninitialize();
    record(L"Shortcut", link);
  }
  if (const auto ini = kit::Fields(trailer.Value("ini")); ini.size() == 3) {
    const std::wstring file = InWindowsFolder(ini[0]);
    ok &= WritePrivateProfileStringW(ini[1].c_str(), ini[2].c_str(), folder.c_str(), file.c_str()) != 0;
    record(L"IniFile", file);
    record(L"IniSection", ini[1]);
    record(L"IniKey", ini[2]);
  }
  if (trailer.Value("dos") == "1") ok &= kit::WriteWholeFile(kit::DosNotePath(), kit::Utf8(folder));
  if (const std::wstring hold = kit::Environment(L"ZARVO_KIT_HOLD"); !hold.empty()) kit::WaitForFile(hold);
  kit::AppendTrace("installed\tprogram=" + kit::Utf8(kit::OwnPath()) + "\n");
  return ok ? 0 : 4;
}

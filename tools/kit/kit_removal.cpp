/*
 * Undoes an install by reading value after value from the [Uninstall] section of an INI-style log.
 * Registry trees, the shortcut and an INI key go before the folder tree, because the log may lie
 * in that folder and must stay readable until then. An empty entry, key, shortcut or INI path
 * skips its step.
 */
#include "kit_removal.h"

#include <windows.h>

#include "kit_trailer.h"

namespace kit {
namespace {

std::wstring Logged(const std::wstring& log, const wchar_t* key) {
  wchar_t value[1024] = L"";
  GetPrivateProfileStringW(L"Uninstall", key, L"", value, 1024, log.c_str());
  return value;
}

// Deletes the folder's files and subfolders, leaving only the running program.
void RemoveTree(const std::wstring& folder, const std::wstring& keep) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::wstring path = folder + L"\\" + name;
    // Junctions and symbolic links are passed over, since recursing into one would delete files
    // outside the install folder.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveTree(path, keep);
      RemoveDirectoryW(path.c_str());
    } else if (lstrcmpiW(path.c_str(), keep.c_str()) != 0) {
      // DeleteFileW refuses read-only files, so the attribute goes first.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(path.c_str());
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

int RemoveInstall(const std::wstring& log) {
  const std::wstring folder = Logged(log, L"Folder");
  // "C:\" has 3 characters, so the shortest folder accepted is one like "C:\G" with 4.
  if (folder.size() <= 3) return 2;  // no log, or a drive root: nothing of ours to remove
  if (const std::wstring entry = Logged(log, L"UninstallEntry"); !entry.empty())
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, (L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + entry).c_str());
  if (const std::wstring key = Logged(log, L"VendorKey"); !key.empty())
    RegDeleteTreeW(Logged(log, L"VendorRoot") == L"HKCU" ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE,
                   (L"SOFTWARE\\" + key).c_str());
  if (const std::wstring link = Logged(log, L"Shortcut"); !link.empty()) DeleteFileW(link.c_str());
  // The null value deletes just this key and leaves the rest of the section.
  if (const std::wstring ini = Logged(log, L"IniFile"); !ini.empty())
    WritePrivateProfileStringW(Logged(log, L"IniSection").c_str(), Logged(log, L"IniKey").c_str(), nullptr,
                               ini.c_str());
  RemoveTree(folder, OwnPath());
  // Removes only an empty folder, so it stays while the running program is inside.
  RemoveDirectoryW(folder.c_str());
  return 0;
}

}  // namespace kit

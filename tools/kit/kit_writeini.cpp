// WRITEINI.EXE of the sample CD: run by the menu's INSTALL.BAT with the item's name after its DOS
// installer ended. It records the folder that the installer left in its note (kit_dos_note.h)
// as key <name> in section "CD" + the issue of the catalogue beside it, in the settings file of
// the Windows folder, where detection reads it. Without a note it records nothing (exit code 1).
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "kit_dos_note.h"
#include "kit_trailer.h"

namespace {

std::string ReadNote(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  char buffer[2048];
  DWORD read = 0;
  ReadFile(file, buffer, sizeof buffer, &read, nullptr);
  CloseHandle(file);
  std::string note(buffer, read);
  while (!note.empty() && (note.back() == '\n' || note.back() == '\r')) note.pop_back();
  return note;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  const std::wstring name = count > 1 ? argv[1] : L"";
  LocalFree(argv);
  const std::wstring notePath = kit::DosNotePath();
  const std::wstring folder = kit::Wide(ReadNote(notePath));
  if (name.empty() || folder.empty()) return 1;

  wchar_t issue[64];
  const std::wstring catalogue = kit::OwnFolder() + L"ZARVO95.INI";
  GetPrivateProfileStringW(L"Main", L"CD", L"", issue, 64, catalogue.c_str());
  wchar_t windows[MAX_PATH];
  GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring settings = std::wstring(windows) + L"\\zarvo.ini";
  if (!WritePrivateProfileStringW((L"CD" + std::wstring(issue)).c_str(), name.c_str(), folder.c_str(), settings.c_str()))
    return 2;
  DeleteFileW(notePath.c_str());
  return 0;
}

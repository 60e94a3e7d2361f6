/*
 * Turns a registry name, shortcut name or INI description into the folder or uninstall command an
 * installer recorded. The functions share no state, and each hands back the text it read
 * unchecked, so a returned folder need not exist.
 */
#include "install/install_traces.h"

#include "core/text_helpers.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/shortcut.h"

namespace zarvo {

std::wstring RegistryUninstallCommand(const std::wstring& regUninstall) {
  return ReadRegistryString(HKEY_LOCAL_MACHINE,
                            L"\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + regUninstall,
                            L"UninstallString");
}

std::wstring VendorRegistryDir(HKEY root, const std::wstring& regKey, const std::wstring& regName) {
  return ReadRegistryString(root, L"\\SOFTWARE\\" + regKey, regName);
}

std::wstring ShortcutTargetDir(const std::wstring& shortcut) {
  // Only a final ".LNK" counts as the extension: "Game 1.5" becomes "Game 1.5.lnk".
  const size_t dot = shortcut.rfind(L'.');
  const bool hasLnk = dot != std::wstring::npos && UpperCase(shortcut.substr(dot)) == L".LNK";
  const std::wstring link = hasLnk ? shortcut : shortcut + L".lnk";
  if (!FileExists(link)) return {};
  return FolderPart(ReadShortcutTarget(link));
}

std::wstring IniFileDir(const std::wstring& iniFile, const std::wstring& windowsDir) {
  const auto fields = SplitList(iniFile);
  // A missing field reads as empty text instead of running past the list.
  auto field = [&fields](size_t n) { return n < fields.size() ? fields[n] : std::wstring(); };
  std::wstring file = field(0);
  if (UpperCase(file).find(L".INI") == std::wstring::npos) file += L".INI";
  // windowsDir must end with a backslash: "GAME" becomes "C:\WINDOWS\GAME.INI".
  if (file.find_first_of(L"\\:") == std::wstring::npos) file = windowsDir + file;
  return IniFile(file).ReadString(field(1), field(2), L"");
}

}  // namespace zarvo

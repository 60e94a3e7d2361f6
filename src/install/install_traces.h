#pragma once
// Readers of the traces that installers leave: registry entries, shortcuts and configuration
// files. Each gives an empty text when its trace is missing; none creates or changes anything.
#include <windows.h>

#include <string>

namespace zarvo {

// "UninstallString" of the item's key below HKLM's Uninstall key.
std::wstring RegistryUninstallCommand(const std::wstring& regUninstall);

// The folder value regName of the vendor key "\SOFTWARE\" + regKey under root.
std::wstring VendorRegistryDir(HKEY root, const std::wstring& regKey, const std::wstring& regName);

// The folder part (with backslash) of the target of a shortcut; ".lnk" is added to the name when
// its extension is not ".LNK". Empty when the shortcut file does not exist.
std::wstring ShortcutTargetDir(const std::wstring& shortcut);

// iniFile is "file,section,key" (any list separator); ".INI" is added to a file name without it,
// and a name without a folder lies in windowsDir. The key's value.
std::wstring IniFileDir(const std::wstring& iniFile, const std::wstring& windowsDir);

}  // namespace zarvo

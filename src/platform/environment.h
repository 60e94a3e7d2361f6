#pragma once
// The folders and facts of the machine that start-up fixes. The program fills the record from the
// system; in-process tests fill it with folders of their own, so no test touches the real ones.
#include <string>
#include <vector>

namespace zarvo {

struct Environment {
  std::wstring ProgramPath;  // full path of the running program ("E:\ZARVO.EXE")
  std::wstring SystemDir;    // each folder ends with a backslash
  std::wstring WindowsDir;
  std::wstring TempDir;
  std::wstring ProgramsFolder;
  std::wstring DesktopFolder;
  std::wstring ProgramFilesDir;
  std::wstring ThemesDir;  // empty when no desktop-themes program is registered
  std::wstring WindowsName;
  std::wstring SettingsPath;  // zarvo.ini in the Windows folder
  // Settings files of older menus, read for install records and never written.
  std::wstring OldRootSettingsPath;     // C:\zarvo.ini
  std::wstring OldWindowsSettingsPath;  // C:\WINDOWS\zarvo.ini
  bool HasDirectDraw = false;
  // Folders that no tree deletion takes, nor any tree that holds one: the user's profile and its
  // known folders, the folder of all profiles, ProgramData, the system folders and Common Files.
  // The Windows and Program Files folders, the CD and the menu's own folder are guarded apart.
  std::vector<std::wstring> KeptFolders;
};

// The system's and the user's folders of KeptFolders, as this machine has them.
std::vector<std::wstring> ProbeKeptFolders(const std::wstring& windowsDir, const std::wstring& programFilesDir);

Environment ProbeEnvironment();

// The themes folder from the command that opens a desktop-theme file, or empty.
std::wstring ThemesDirFromCommand(const std::wstring& command);

// "Windows 3.1", "Windows 95" or "Windows NT" for the version information's platform identifier.
std::wstring WindowsNameFor(unsigned long platformId);

}  // namespace zarvo

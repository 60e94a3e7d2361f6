/*
 * Collects the paths and facts about the running Windows that the program needs into one
 * Environment. ProbeEnvironment fills it in a fixed order, because later fields are built from
 * earlier ones: the settings path, the fallback folders and the kept folders need WindowsDir, and
 * the DirectDraw test needs SystemDir. Folders that other names are appended to carry a trailing
 * backslash, so paths are joined by plain concatenation. What the registry or the system does not
 * supply falls back to a conventional path or stays empty.
 */
#include "platform/environment.h"

#include <shlobj.h>
#include <windows.h>

#include "core/text_helpers.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/start_timing.h"

namespace zarvo {
namespace {

const wchar_t kShellFolders[] = L"\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A path that was cut returns the full buffer size, so an equal length means trying again with
    // twice the room: 260, 520, 1040.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::wstring ShellFolderOr(const wchar_t* value, const std::wstring& fallback) {
  const std::wstring folder = ReadRegistryString(HKEY_CURRENT_USER, kShellFolders, value);
  return folder.empty() ? fallback : AddBackslash(folder);
}

unsigned long PlatformId() {
  OSVERSIONINFOW info{};
  // GetVersionExW reads the size to learn which structure it was given, and fails if it is not
  // set.
  info.dwOSVersionInfoSize = sizeof info;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  GetVersionExW(&info);
#pragma GCC diagnostic pop
  return info.dwPlatformId;
}

// A known folder with a trailing backslash, or empty where the system has none (SysWOW64 on a
// 32-bit Windows, say).
std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  wchar_t* path = nullptr;
  std::wstring folder;
  // KF_FLAG_DONT_VERIFY gives the path without checking the disk, so a known folder that has not
  // been created yet is still reported.
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)) && path && *path)
    folder = AddBackslash(path);
  // The buffer is the caller's to free whether or not the call succeeded; CoTaskMemFree accepts
  // null.
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

std::vector<std::wstring> ProbeKeptFolders(const std::wstring& windowsDir, const std::wstring& programFilesDir) {
  // The list may name a folder twice, as System32 can come both from its known-folder ID and by
  // name below.
  std::vector<std::wstring> kept;
  for (REFKNOWNFOLDERID id :
       {FOLDERID_Profile, FOLDERID_Desktop, FOLDERID_Documents, FOLDERID_Pictures, FOLDERID_Music, FOLDERID_Videos,
        FOLDERID_Downloads, FOLDERID_RoamingAppData, FOLDERID_LocalAppData, FOLDERID_StartMenu, FOLDERID_Programs,
        FOLDERID_UserProfiles, FOLDERID_ProgramData, FOLDERID_System, FOLDERID_SystemX86, FOLDERID_ProgramFiles,
        FOLDERID_ProgramFilesX86, FOLDERID_ProgramFilesCommon, FOLDERID_ProgramFilesCommonX86}) {
    if (std::wstring folder = KnownFolder(id); !folder.empty()) kept.push_back(std::move(folder));
  }
  // AppData itself, which holds Roaming and Local.
  if (const std::wstring roaming = KnownFolder(FOLDERID_RoamingAppData); !roaming.empty())
    kept.push_back(AddBackslash(ParentDir(roaming)));
  // By name too: a 32-bit program is shown System32 for SysWOW64, and older systems' folders.
  for (const wchar_t* name : {L"SYSTEM\\", L"System32\\", L"SysWOW64\\"}) kept.push_back(windowsDir + name);
  // Joined without a separator, so programFilesDir must end with a backslash, as windowsDir must
  // in the loop above.
  kept.push_back(programFilesDir + L"Common Files\\");
  return kept;
}

std::wstring ThemesDirFromCommand(const std::wstring& command) {
  if (command.empty()) return {};
  const std::wstring dir = GetCommandDir(command, FileExists);
  // A result of two characters or fewer, such as a bare "C:", is not taken for a program's folder.
  // "C:\Plus" gives "C:\Plus\Themes", without a trailing backslash.
  return dir.size() > 2 ? AddBackslash(dir) + L"Themes" : std::wstring();
}

std::wstring WindowsNameFor(unsigned long platformId) {
  switch (platformId) {
    case VER_PLATFORM_WIN32s: return L"Windows 3.1";
    case VER_PLATFORM_WIN32_WINDOWS: return L"Windows 95";
    // Present-day Windows reports this platform too, so it is also named "Windows NT".
    case VER_PLATFORM_WIN32_NT: return L"Windows NT";
    default: return {};
  }
}

Environment ProbeEnvironment() {
  MarkStartStep("environment: start");
  Environment env;
  env.ProgramPath = ModulePath();
  wchar_t buffer[250];
  // The call fills buffer and returns the length without the ending zero, which sets how much of
  // it the string takes.
  env.SystemDir = AddBackslash(std::wstring(buffer, GetSystemDirectoryW(buffer, 250)));
  env.WindowsDir = AddBackslash(std::wstring(buffer, GetWindowsDirectoryW(buffer, 250)));
  const std::wstring tmp = GetEnvVar(L"TMP");
  // TMP counts if it names a folder that exists; a stale or unset one gives the root of C:
  // instead.
  env.TempDir = tmp.empty() || !FolderExists(tmp) ? L"C:\\" : AddBackslash(tmp);
  env.ProgramsFolder = ShellFolderOr(L"Programs", env.WindowsDir + L"Start Menu\\Programs\\");
  env.DesktopFolder = ShellFolderOr(L"Desktop", env.WindowsDir + L"Desktop\\");
  // Takes the drive letter from the Windows folder: "D:\WINNT\" gives "D:\Program Files\".
  env.ProgramFilesDir = env.WindowsDir.substr(0, 1) + L":\\Program Files\\";
  env.ThemesDir =
      ThemesDirFromCommand(ReadRegistryString(HKEY_CLASSES_ROOT, L"\\ThemeFile\\Shell\\Open\\Command", L""));
  env.WindowsName = WindowsNameFor(PlatformId());
  env.SettingsPath = env.WindowsDir + L"zarvo.ini";
  env.OldRootSettingsPath = L"C:\\zarvo.ini";
  env.OldWindowsSettingsPath = L"C:\\WINDOWS\\zarvo.ini";
  env.HasDirectDraw = FileExists(env.SystemDir + L"DDRAW.DLL");
  // Must follow the lines that set WindowsDir and ProgramFilesDir, since both are passed on here.
  env.KeptFolders = ProbeKeptFolders(env.WindowsDir, env.ProgramFilesDir);
  MarkStartStep("environment probed");
  return env;
}

}  // namespace zarvo

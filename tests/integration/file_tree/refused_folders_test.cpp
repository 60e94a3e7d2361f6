// The guards on the prefix's own drive root, Program Files and Windows folders. Only the decision
// is asked here: a guard that failed would otherwise wipe the prefix all tests share.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "platform/environment.h"
#include "uninstall/tree_deletion.h"

namespace zarvo {
namespace {

std::wstring SystemFolder(int id) {
  wchar_t path[MAX_PATH];
  // The folder comes back without a closing backslash; adding one lets callers append a name
  // directly.
  SHGetFolderPathW(nullptr, id, nullptr, 0, path);
  return std::wstring(path) + L"\\";
}

std::wstring ShortName(const std::wstring& path) {
  wchar_t name[MAX_PATH];
  // On success the length excludes the terminating null, so it is the length of the name. The
  // folder has to exist, because the short form is looked up on the disk.
  const DWORD length = GetShortPathNameW(path.c_str(), name, MAX_PATH);
  return std::wstring(name, length);
}

TEST(RefusedFolders, SystemFoldersInEverySpelling) {
  const std::wstring windows = SystemFolder(CSIDL_WINDOWS);
  // A 32-bit process on 64-bit Windows gets the (x86) folder here, which is why the plain Program
  // Files path is listed separately below.
  const std::wstring programFiles = SystemFolder(CSIDL_PROGRAM_FILES);
  const TreeDeletion deletion({L"C:\\PROGRAM FILES", programFiles, windows}, [](const std::wstring&) {});
  const std::wstring refused[] = {L"C:\\",
                                  L"C:",
                                  L"C:\\\\",
                                  L"c:\\.",
                                  L"C:\\..\\",
                                  L"C:\\windows\\..",
                                  L"Z:\\",
                                  L"\\\\?\\C:\\",
                                  L"C:\\Program Files\\",
                                  L"c:\\program files",
                                  L"C:\\Program Files. \\",
                                  L"C:\\\\Program Files\\\\",
                                  ShortName(L"C:\\Program Files\\"),
                                  programFiles,
                                  ShortName(programFiles),
                                  windows,
                                  ShortName(windows),
                                  windows + L"..\\windows\\",
                                  windows + L"system32\\..\\",
                                  L"C:\\WINDOWS.\\",
                                  L"C:\\windows . .",
                                  L"\\\\?\\C:\\windows\\"};
  for (const std::wstring& folder : refused) EXPECT_TRUE(deletion.Refuses(folder)) << folder;
  // A folder inside a kept one is not refused for that alone. system32 passes here because this
  // list does not name it; the next test refuses it because the probed list covers it.
  for (const std::wstring& folder : {windows + L"system32\\", SystemFolder(CSIDL_PROGRAM_FILES) + L"Rally\\"})
    EXPECT_FALSE(deletion.Refuses(folder)) << folder;
}

// The user's and the system's folders that start-up finds on this machine, and what holds them.
TEST(RefusedFolders, KnownFoldersOfThisMachineAndWhatHoldsThem) {
  const std::wstring windows = SystemFolder(CSIDL_WINDOWS);
  const std::vector<std::wstring> kept = ProbeKeptFolders(windows, L"C:\\Program Files\\");
  const TreeDeletion deletion(kept, [](const std::wstring&) {});
  const std::wstring profile = SystemFolder(CSIDL_PROFILE);
  // Besides the known folders themselves, this asks about those that hold them: "..\" after the
  // roaming folder is AppData, and after the profile it is the folder of all profiles. Deleting
  // either would take the kept folders along.
  for (const std::wstring& folder :
       {profile, SystemFolder(CSIDL_DESKTOPDIRECTORY), SystemFolder(CSIDL_PERSONAL), SystemFolder(CSIDL_MYPICTURES),
        SystemFolder(CSIDL_MYMUSIC), SystemFolder(CSIDL_MYVIDEO), SystemFolder(CSIDL_APPDATA),
        SystemFolder(CSIDL_LOCAL_APPDATA), SystemFolder(CSIDL_APPDATA) + L"..\\", SystemFolder(CSIDL_STARTMENU),
        SystemFolder(CSIDL_PROGRAMS), SystemFolder(CSIDL_COMMON_APPDATA), SystemFolder(CSIDL_SYSTEM),
        SystemFolder(CSIDL_PROGRAM_FILES_COMMON), windows + L"SYSTEM\\", windows + L"SysWOW64\\", profile + L"..\\",
        ShortName(SystemFolder(CSIDL_LOCAL_APPDATA)), profile + L"Downloads. .\\"})
    EXPECT_TRUE(deletion.Refuses(folder)) << folder;
  // The other side of the rule: a game's own folder within the profile or the documents stays
  // deletable, though its parents are kept.
  for (const std::wstring& folder : {profile + L"Temp\\Game\\", SystemFolder(CSIDL_PERSONAL) + L"Game\\"})
    EXPECT_FALSE(deletion.Refuses(folder)) << folder;
}

}  // namespace
}  // namespace zarvo

// Every form of the uninstall command list against real files, folders and registry keys: each
// removes its own trace and nothing beside it, and the commands that would reach out of their
// folder or delete a registry root remove nothing at all.
#include <shlobj.h>

#include <cwchar>
#include <vector>

#include "uninstall_fixture.h"

namespace zarvo::testing {
namespace {

// Runs uninstall command lists through RunUninstallCommands and checks what is gone, what is left
// and what the user was told. The table of FileCase values covers files and folders: for each one
// the parameterised test creates the gone and the kept paths, runs the command and looks at both
// lists again. The remaining tests use the same class for the registry, the messages, locked files
// and a real uninstaller. They have no parameter and must not call GetParam. Paths in the table
// hold tokens because the folders are known only at run time.
struct FileCase {
  const char* label;
  // May hold the same tokens as the paths; they are expanded before the command runs.
  const wchar_t* command;
  std::vector<const wchar_t*> gone;  // paths with tokens, see Expand
  // Neighbours that must outlive the command, to show that it removes no more than it names.
  std::vector<const wchar_t*> kept;
  bool yes = true;  // the answer to a folder question
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of FileCase. Without
// it a failure would print the case as raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.label; }

class UninstallCommandsTest : public UninstallTest, public ::testing::WithParamInterface<FileCase> {
 protected:
  // {I} the install folder, {i} the same without its drive, {W} the Windows folder, {S} the system
  // folder, {D} the desktop, {P} the Start menu's Programs folder, {F} the Program Files folder,
  // {G} the games folder that holds the install folder.
  std::wstring Expand(std::wstring text) const {
    // Every value ends with a backslash, so a token is followed directly by a name. {i} is for
    // commands that state the drive themselves: with the install folder C:\X\RALLY it gives
    // \X\RALLY\, and D?:{i}SAVES becomes D?:\X\RALLY\SAVES.
    const std::pair<const wchar_t*, std::wstring> tokens[] = {
        {L"{I}", InstallDir() + L"\\"}, {L"{i}", InstallDir().substr(2) + L"\\"},
        {L"{W}", form.WindowsDir},      {L"{S}", form.SystemDir},
        {L"{D}", form.DesktopFolder},   {L"{P}", form.ProgramsFolder},
        {L"{F}", form.ProgramFilesDir}, {L"{G}", games.Path()}};
    // Repeats until no token is left, so a value must never contain its own token or the loop
    // would not end.
    for (const auto& [token, value] : tokens)
      for (size_t at; (at = text.find(token)) != std::wstring::npos;) text.replace(at, wcslen(token), value);
    return text;
  }
  std::wstring InstallDir() const { return games.Path() + L"RALLY"; }

  // A file, or a folder when the path ends with a backslash.
  static void Make(const std::wstring& path) {
    // The path must not be empty, as back() needs a last character.
    if (path.back() == L'\\') {
      // Creates missing parents too. The result is ignored because the folder may already be there
      // from an earlier path.
      SHCreateDirectoryExW(nullptr, path.c_str(), nullptr);
      return;
    }
    SHCreateDirectoryExW(nullptr, path.substr(0, path.rfind(L'\\')).c_str(), nullptr);
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // Closed at once: the file was opened without sharing, and an open handle would keep the
    // command from deleting it.
    CloseHandle(file);
  }
  // True for files and folders alike.
  static bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
};

TEST_P(UninstallCommandsTest, RemovesItsOwnTraceOnly) {
  const FileCase& c = GetParam();
  ASSERT_EQ(games.Path().substr(0, 2), L"C:") << "the drive forms below assume the scratch folders on C:";
  // Gives every case an install folder with a file in it, so a command that clears empty folders
  // upwards stops there unless it deletes this file too.
  Make(InstallDir() + L"\\GAME.EXE");
  Make(form.DesktopFolder);
  // The paths to be removed must exist first, or the checks after the run would pass without
  // anything being deleted.
  for (const wchar_t* path : c.gone) Make(Expand(path));
  for (const wchar_t* path : c.kept) Make(Expand(path));
  // The same answer twice, for a command list that asks more than once.
  prompts.answers = {c.yes, c.yes};

  form.RunUninstallCommands(Expand(c.command), InstallDir());
  for (const wchar_t* path : c.gone) EXPECT_FALSE(Exists(Expand(path))) << ::testing::PrintToString(Expand(path));
  for (const wchar_t* path : c.kept) EXPECT_TRUE(Exists(Expand(path))) << ::testing::PrintToString(Expand(path));
  EXPECT_TRUE(Exists(form.DesktopFolder)) << "the desktop itself never goes";
  // Questions are the only windows allowed here; a report of a failed deletion or of a kept folder
  // fails the case.
  for (const Shown& shown : prompts.shown) EXPECT_EQ(shown.kind, L"confirm") << ::testing::PrintToString(shown.text);
}

// The letters before the path choose the action and the folder: D deletes a tree, DE empty
// folders, F a file, S a shortcut or Start menu folder. FGSAVE\SLOT.SAV deletes SAVE\SLOT.SAV in
// the install folder, then SAVE because it is empty. Climbing is judged on the resolved path:
// DGSAVE\..\MAPS stays inside and removes MAPS, while DGX\..\.. ends one level above the install
// folder and is ignored. Labels become test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, UninstallCommandsTest,
    ::testing::Values(
        FileCase{
            "AskDeleteTreeOnTheInstallDrive", L"D?:{i}SAVES", {L"{I}SAVES\\A.SAV", L"{I}SAVES\\"}, {L"{I}MAPS\\M"}},
        FileCase{"AskDeleteTreeOnC", L"DC:{i}SAVES", {L"{I}SAVES\\SUB\\A.SAV"}, {L"{I}GAME.EXE"}},
        FileCase{"AnsweredNoKeepsTheTree", L"DC:{i}SAVES", {}, {L"{I}SAVES\\A.SAV"}, false},
        FileCase{"EmptyBranchBelowProgramFiles",
                 L"DEFRally Team\\Rally",
                 {L"{F}Rally Team\\Rally\\"},
                 {L"{F}Other\\KEEP.TXT"}},
        FileCase{"AskDeleteInstallTree", L"DG", {L"{I}GAME.EXE", L"{I}SAVE\\A.SAV"}, {L"{G}NEXT\\GAME.EXE"}},
        FileCase{"AskDeleteSubtreeExpanded", L"DGSAVE\\..\\MAPS", {L"{I}MAPS\\M1"}, {L"{I}SAVE\\A.SAV"}},
        FileCase{"FileOnTheInstallDrive", L"F?:{i}RALLY.CFG", {L"{I}RALLY.CFG"}, {L"{I}RALLY.BAK"}},
        FileCase{"FileOnC", L"FC:{i}RALLY.CFG", {L"{I}RALLY.CFG"}, {L"{I}GAME.EXE"}},
        FileCase{"DesktopFileKeepsTheDesktop", L"FDRally.lnk", {L"{D}Rally.lnk"}, {}},
        FileCase{"InstallFolderFileAndItsEmptyFolder",
                 L"FGSAVE\\SLOT.SAV",
                 {L"{I}SAVE\\SLOT.SAV", L"{I}SAVE\\"},
                 {L"{I}GAME.EXE"}},
        FileCase{"ProgramsFileAndItsEmptyGroup",
                 L"FPRally\\Rally.lnk",
                 {L"{P}Rally\\Rally.lnk", L"{P}Rally\\"},
                 {L"{P}Other\\Other.lnk"}},
        FileCase{"SystemFile", L"FSRALLY.DLL", {L"{S}RALLY.DLL"}, {L"{S}OTHER.DLL"}},
        FileCase{"WindowsFile", L"FWRALLY.INI", {L"{W}RALLY.INI"}, {L"{W}OTHER.INI"}},
        FileCase{"DesktopShortcut", L"SDRally.lnk", {L"{D}Rally.lnk"}, {L"{D}Other.lnk"}},
        FileCase{"StartMenuFolder",
                 L"SNRally Team",
                 {L"{P}Rally Team\\Rally.lnk", L"{P}Rally Team\\"},
                 {L"{P}Other\\Other.lnk"}},
        FileCase{"SeveralCommandsInOrder", L"FWRALLY.INI;DG", {L"{W}RALLY.INI", L"{I}GAME.EXE"}, {L"{W}OTHER.INI"}},
        // What climbs out of its folder, or names a guarded tree, stays untouched and unasked.
        FileCase{"ClimbingTreeRefused", L"DG..\\NEXT", {}, {L"{G}NEXT\\GAME.EXE"}},
        FileCase{"ClimbingFileRefused", L"FG..\\NEXT\\GAME.EXE", {}, {L"{G}NEXT\\GAME.EXE"}},
        FileCase{"ClimbingWindowsFileRefused", L"FW..\\OUTSIDE.INI", {}, {L"{G}..\\OUTSIDE.INI"}},
        FileCase{"ClimbingStartFolderRefused", L"SN..\\Programs", {}, {L"{P}Other\\Other.lnk"}},
        FileCase{"WindowsFolderTreeRefused", L"DC:{W}", {}, {L"{W}OTHER.INI"}},
        FileCase{"UnknownCommandsIgnored", L"XX;;DGX\\..\\..", {}, {L"{I}GAME.EXE"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(UninstallCommandsTest, EmptyBranchOfTheInstallFolderUpToAFolderInUse) {
  const std::wstring dir = games.Path() + L"TEAM\\RALLY";
  // The backslash makes RALLY an empty folder instead of a file.
  Make(dir + L"\\");
  // Stops the climb: RALLY goes, then TEAM, which is empty by then, but the games folder still
  // holds this file.
  Make(games.Path() + L"OTHER.TXT");
  form.RunUninstallCommands(L"DE", dir);
  EXPECT_FALSE(Exists(games.Path() + L"TEAM"));
  EXPECT_TRUE(Exists(games.Path() + L"OTHER.TXT"));
}

TEST_F(UninstallCommandsTest, AGuardedTreeIsNotAskedAboutTheReaderIsToldItStays) {
  // Yes is ready for any question, so only the guard can save the folder.
  prompts.answers = {true, true};
  // A drive root is refused as the command is read, without a word.
  form.RunUninstallCommands(L"DC:" + form.WindowsDir.substr(2) + L";DC:\\", L"");
  // The whole list of windows is compared, so a question would fail here too. The added X is cut
  // off again by ParentDir, which leaves the Windows folder itself.
  EXPECT_EQ(prompts.shown,
            (std::vector<Shown>{{L"inform", UpperCase(ParentDir(form.WindowsDir + L"X")) +
                                                L" holds system folders or your own files and is kept."}}));
  EXPECT_TRUE(Exists(form.WindowsDir));
}

TEST_F(UninstallCommandsTest, AFileThatCannotBeDeletedIsNamedAndTheRestGoesOn) {
  Make(form.WindowsDir + L"LOCKED.INI");
  Make(form.WindowsDir + L"NEXT.INI");
  // Share mode 0 makes Windows refuse to delete the file for as long as this handle is open.
  const HANDLE locked =
      CreateFileW((form.WindowsDir + L"LOCKED.INI").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  // A comma separates commands just as the semicolon does. No install folder is needed, since FW
  // works in the Windows folder.
  form.RunUninstallCommands(L"FWLOCKED.INI,FWNEXT.INI", L"");
  CloseHandle(locked);
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"plain", L"Can't delete " + form.WindowsDir + L"LOCKED.INI"}}));
  EXPECT_FALSE(Exists(form.WindowsDir + L"NEXT.INI"));
  // A shortcut that is already gone is no news.
  prompts.shown.clear();
  form.RunUninstallCommands(L"SDGone.lnk", L"");
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(UninstallCommandsTest, RegistryKeysAndValuesAndTheirGuards) {
  const std::wstring uninstallList = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
  RegKey::Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Rally Team\\Rally\\Settings").WriteString(L"Volume", L"7");
  RegKey::Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Rally Team\\Other").WriteString(L"Kept", L"1");
  RegKey::Create(HKEY_CURRENT_USER, L"Software\\Rally Team\\Empty");
  // The subkey is what must save Full from the E form, which takes only keys without subkeys.
  RegKey::Create(HKEY_CURRENT_USER, L"Software\\Rally Team\\Full\\Sub");
  const RegKey values = RegKey::Create(HKEY_CURRENT_USER, L"Software\\Rally Team\\Values");
  // Exactly the first 30 characters of the name in the command below, which is cut to that length
  // before the value is looked up.
  values.WriteString(L"ThisValueNameIsLongerThanThirt", L"cut to thirty");
  values.WriteString(L"Kept", L"1");
  RegKey::Create(HKEY_LOCAL_MACHINE, uninstallList + L"\\Rally").WriteString(L"UninstallString", L"x");
  RegKey::Create(HKEY_LOCAL_MACHINE, uninstallList + L"\\Other").WriteString(L"UninstallString", L"y");

  // RM works in HKEY_LOCAL_MACHINE and RU in HKEY_CURRENT_USER. D deletes a key with its subkeys,
  // E only one without subkeys, F the value named after the bar. A backslash before the key is
  // accepted. The last four commands name the uninstall list, Software, an empty key and
  // SOFTWARE\Microsoft, and all of them must be refused.
  form.RunUninstallCommands(
      L"RMDSOFTWARE\\Rally Team\\Rally;RUE\\Software\\Rally Team\\Empty;RUESoftware\\Rally Team\\Full;"
      L"RUFSoftware\\Rally Team\\Values|ThisValueNameIsLongerThanThirtyCharacters;RMD" +
          uninstallList + L"\\Rally;RMD" + uninstallList + L";RUDSoftware;RMD\\;RMDSOFTWARE\\Microsoft",
      L"");
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Rally Team\\Rally"));
  // The parent key and its other children stay when Rally goes.
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Rally Team\\Other"));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, L"Software\\Rally Team\\Empty"));
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, L"Software\\Rally Team\\Full\\Sub")) << "E keeps a key with subkeys";
  EXPECT_FALSE(values.ReadString(L"ThisValueNameIsLongerThanThirt"));
  EXPECT_EQ(values.ReadString(L"Kept"), L"1");
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, uninstallList + L"\\Rally"));
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, uninstallList + L"\\Other")) << "the list itself stays";
  // The F form takes the value and leaves its key.
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, L"Software\\Rally Team\\Values"));
  EXPECT_TRUE(prompts.shown.empty()) << "failures are silent without the debug switch";
}

TEST_F(UninstallCommandsTest, DebugModeTellsFailedRegistryDeletions) {
  for (const bool debug : {false, true}) {
    // The windows of the round before would otherwise be counted again.
    prompts.shown.clear();
    form.DebugMode = debug;
    // Neither the key nor the value exists, so both deletions fail, each with a message of its
    // own.
    form.RunUninstallCommands(L"RMDSOFTWARE\\Missing\\Key;RUFSoftware\\Missing|Value", L"");
    const std::vector<Shown> expected =
        debug ? std::vector<Shown>{{L"plain", L"Reg Key not deleted..."}, {L"plain", L"Reg Entry not deleted..."}}
              : std::vector<Shown>{};
    EXPECT_EQ(prompts.shown, expected) << debug;
  }
}

TEST_F(UninstallCommandsTest, ConvertedProgramGroupGoesWithItsValues) {
  const RegKey map =
      RegKey::Create(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\GrpConv\\MapGroups");
  const RegKey groups =
      RegKey::Create(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\GrpConv\\Groups");
  map.WriteString(L"Rally Team", L"Rally Team");
  // The second group in both keys and on disk shows that single values go, not the whole keys.
  map.WriteString(L"Other Team", L"Other Team");
  groups.WriteString(form.WindowsDir + L"RALLY.GRP", L"x");
  groups.WriteString(form.WindowsDir + L"OTHER.GRP", L"y");
  Make(form.WindowsDir + L"RALLY.GRP");
  Make(form.WindowsDir + L"OTHER.GRP");

  // Before the bar stands the group's value name in MapGroups, after it the file in the Windows
  // folder. The full path of that file is also its value name in Groups, so one command clears
  // three places.
  form.RunUninstallCommands(L"SFRally Team|RALLY.GRP", L"");
  EXPECT_FALSE(map.ReadString(L"Rally Team"));
  EXPECT_FALSE(groups.ReadString(form.WindowsDir + L"RALLY.GRP"));
  EXPECT_FALSE(Exists(form.WindowsDir + L"RALLY.GRP"));
  EXPECT_TRUE(map.ReadString(L"Other Team"));
  EXPECT_TRUE(groups.ReadString(form.WindowsDir + L"OTHER.GRP"));
  EXPECT_TRUE(Exists(form.WindowsDir + L"OTHER.GRP"));
}

TEST_F(UninstallCommandsTest, UninstallEntryRunsItsUninstallerToTheEnd) {
  // The kit's uninstaller, told by its log to empty a folder of the test.
  const std::wstring target = games.Path() + L"KITE";
  Make(target + L"\\KITE.EXE");
  Make(target + L"\\DATA\\LEVEL1");
  const std::wstring log = games.Path() + L"UNINST.LOG";
  // The log is given with its full path; Windows would look for a bare file name in its own
  // folder.
  WritePrivateProfileStringW(L"Uninstall", L"Folder", target.c_str(), log.c_str());
  // Both paths are quoted, so spaces in them do not split the command line.
  RegKey::Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\KiteDemo")
      .WriteString(L"UninstallString", L"\"" + std::wstring(KIT_UNINSTALLER) + L"\" -f\"" + log + L"\"");

  // UU looks the name up in the uninstall list and runs the command stored there. The second name
  // has no entry and must not disturb the first.
  form.RunUninstallCommands(L"UUKiteDemo;UUMissingDemo", L"");
  EXPECT_FALSE(Exists(target)) << "the uninstaller had ended before the command returned";
}

}  // namespace
}  // namespace zarvo::testing

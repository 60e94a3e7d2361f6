/*
 * Checks how the uninstall text of a record becomes actions. SplitCommands cuts the text into
 * single commands, and ParseUninstallCommand turns each into an action with a path, registry key
 * or value, resolved against a CommandFolders. Two outcomes carry no work: Ignored for a command
 * that is unknown, too short or lacks a part it needs, and Refused for one that is understood but
 * reaches too far. The tests look only at the parsed result; no command is carried out.
 */
#include "uninstall/uninstall_commands_rules.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

using A = CommandAction;

// The install folder lies on D: and the system folders on C:, so a path resolved against the wrong
// one shows up. Only the install folder has no closing backslash.
const CommandFolders kFolders{L"D:\\GAMES\\RALLY",  L"C:\\WIN\\Desktop\\", L"C:\\WIN\\Start Menu\\Programs\\",
                              L"C:\\WIN\\SYSTEM\\", L"C:\\WIN\\",          L"C:\\Program Files\\"};

// The colon cannot separate commands because it belongs to paths such as "DC:\GAMES\SAVE". An
// empty command between two separators is kept, and the parser then ignores it, but an empty text
// gives no commands at all, not one empty command.
TEST(SplitCommands, AtCommasAndSemicolonsNeverAtADriveColon) {
  EXPECT_EQ(SplitCommands(L"DC:\\GAMES\\SAVE"), std::vector<std::wstring>{L"DC:\\GAMES\\SAVE"});
  EXPECT_EQ(SplitCommands(L"DG;FWRALLY.INI,SNRally"), (std::vector<std::wstring>{L"DG", L"FWRALLY.INI", L"SNRally"}));
  EXPECT_EQ(SplitCommands(L"DE;;DG"), (std::vector<std::wstring>{L"DE", L"", L"DG"}));
  EXPECT_TRUE(SplitCommands(L"").empty());
}

struct PathCase {
  const wchar_t* command;
  CommandAction action;
  const wchar_t* path;
};

// GoogleTest finds this overload by the argument's type when PrintToString is called on a
// PathCase. Without it a failure would show the bytes of the struct, not the command.
void PrintTo(const PathCase& c, std::ostream* os) { *os << testing::PrintToString(std::wstring(c.command)); }

// The letters before the path choose the action and the base folder; "?" stands for the drive of
// the install folder, here D. Dots are resolved before the check, so "DGSAVE\..\MAPS" stays inside
// and becomes D:\GAMES\RALLY\MAPS, while "FDRally\..\..\Rally.lnk" goes up two levels from one and
// is refused. The letters are case-sensitive: "dg" is ignored. SN keeps its path relative.
TEST(ParseUninstallCommand, FileAndFolderFormsNameTheirPath) {
  const PathCase cases[] = {
      {L"D?:\\SAVES\\RALLY", A::AskDeleteTree, L"D:\\SAVES\\RALLY"},
      {L"DC:\\RALLY\\SAVE", A::AskDeleteTree, L"C:\\RALLY\\SAVE"},
      {L"DE", A::DeleteEmptyBranch, L"D:\\GAMES\\RALLY"},
      {L"DEFRally Team\\Rally", A::DeleteEmptyBranch, L"C:\\Program Files\\Rally Team\\Rally"},
      {L"DG", A::AskDeleteTree, L"D:\\GAMES\\RALLY"},
      {L"DGSAVE\\..\\MAPS", A::AskDeleteTree, L"D:\\GAMES\\RALLY\\MAPS"},
      {L"F?:\\RALLY.CFG", A::DeleteFile, L"D:\\RALLY.CFG"},
      {L"FC:\\RALLY.CFG", A::DeleteFile, L"C:\\RALLY.CFG"},
      {L"FDRally.lnk", A::DeleteFile, L"C:\\WIN\\Desktop\\Rally.lnk"},
      {L"FGSAVE\\SLOT1.SAV", A::DeleteFile, L"D:\\GAMES\\RALLY\\SAVE\\SLOT1.SAV"},
      {L"FPRally\\Rally.lnk", A::DeleteFile, L"C:\\WIN\\Start Menu\\Programs\\Rally\\Rally.lnk"},
      {L"FSRALLY.DLL", A::DeleteFile, L"C:\\WIN\\SYSTEM\\RALLY.DLL"},
      {L"FWRALLY.INI", A::DeleteFile, L"C:\\WIN\\RALLY.INI"},
      {L"FE:\\TEMP\\RALLY.TMP", A::DeleteFile, L"E:\\TEMP\\RALLY.TMP"},
      {L"SDRally.lnk", A::DeleteShortcut, L"C:\\WIN\\Desktop\\Rally.lnk"},
      {L"SNRally Team\\Rally", A::RemoveStartFolder, L"Rally Team\\Rally"},
      // Climbing out of the folder a command is relative to, or naming the folder itself.
      {L"DG..", A::Refused, L""},
      {L"DG..\\..\\WINDOWS", A::Refused, L""},
      {L"FG..\\OTHER\\OTHER.EXE", A::Refused, L""},
      {L"FW..\\AUTOEXEC.BAT", A::Refused, L""},
      {L"FS..\\..\\WIN.INI", A::Refused, L""},
      {L"FDRally\\..\\..\\Rally.lnk", A::Refused, L""},
      {L"SD..\\NTUSER.DAT", A::Refused, L""},
      {L"SN..", A::Refused, L""},
      {L"SN.", A::Refused, L""},
      {L"SN", A::Refused, L""},
      {L"DEF..\\..", A::Refused, L""},
      {L"DC:\\..", A::Refused, L""},
      {L"DC:\\", A::Refused, L""},
      {L"FC:\\..\\BOOT.INI", A::Refused, L""},
      {L"FRALLY.CFG", A::Refused, L""},  // not a path on a drive
      // Too short, unknown, or empty.
      {L"", A::Ignored, L""},
      {L"F", A::Ignored, L""},
      {L"FG", A::Ignored, L""},
      {L"DX", A::Ignored, L""},
      {L"dg", A::Ignored, L""},
      {L"XYZ", A::Ignored, L""},
      {L"SX", A::Ignored, L""},
      {L"U", A::Ignored, L""},
      {L"UU", A::Ignored, L""},
  };
  // The path is compared for refused and ignored commands as well: it must be empty, so that no
  // half-resolved path is left for a caller to use.
  for (const PathCase& c : cases) {
    const UninstallCommand command = ParseUninstallCommand(c.command, kFolders);
    EXPECT_EQ(command.action, c.action) << testing::PrintToString(c);
    EXPECT_EQ(command.path, c.path) << testing::PrintToString(c);
  }
}

// Without an install folder these forms have no base or drive to resolve against. They must come
// out as Ignored, not as a path built on an empty folder, which could name something at the root
// of a drive. FW does not depend on that folder and still works.
TEST(ParseUninstallCommand, InstallFolderFormsWaitForTheFolder) {
  CommandFolders noFolder = kFolders;
  noFolder.installDir.clear();
  for (const wchar_t* command : {L"D?:\\SAVES", L"DE", L"DG", L"DGSAVE", L"F?:\\RALLY.CFG", L"FGRALLY.CFG"})
    EXPECT_EQ(ParseUninstallCommand(command, noFolder).action, A::Ignored)
        << testing::PrintToString(std::wstring(command));
  EXPECT_EQ(ParseUninstallCommand(L"FWRALLY.INI", noFolder).action, A::DeleteFile);
}

// branchTop is the base folder of the desktop, programs and Windows forms, the limit for clearing
// emptied parent folders. It is empty for a file in the install folder or on a full path.
TEST(ParseUninstallCommand, BranchCleanUpStopsBelowTheProgramsOwnFolders) {
  EXPECT_EQ(ParseUninstallCommand(L"FDRally.lnk", kFolders).branchTop, kFolders.desktopFolder);
  EXPECT_EQ(ParseUninstallCommand(L"FPRally\\Rally.lnk", kFolders).branchTop, kFolders.programsFolder);
  EXPECT_EQ(ParseUninstallCommand(L"FWRALLY.INI", kFolders).branchTop, kFolders.windowsDir);
  EXPECT_EQ(ParseUninstallCommand(L"FGRALLY.CFG", kFolders).branchTop, L"");
  EXPECT_EQ(ParseUninstallCommand(L"FC:\\RALLY.CFG", kFolders).branchTop, L"");
}

// The second letter picks the root, with machine true only for M; the third picks the whole key
// (D), the key if empty (E) or a value (F), which needs a name after the bar. That name is cut to
// 30 characters. The key gets one leading backslash whether or not the command wrote it. A value
// inside the Uninstall key may go, but the key itself may not, in either letter case and also
// below Wow6432Node.
TEST(ParseUninstallCommand, RegistryFormsWithOrWithoutTheBackslash) {
  struct Case {
    const wchar_t* command;
    CommandAction action;
    bool machine;
    const wchar_t* key;
    const wchar_t* value;
  } const cases[] = {
      {L"RMD\\SOFTWARE\\Rally Team\\Rally", A::DeleteRegistryKey, true, L"\\SOFTWARE\\Rally Team\\Rally", L""},
      {L"RMDSOFTWARE\\Rally Team\\Rally", A::DeleteRegistryKey, true, L"\\SOFTWARE\\Rally Team\\Rally", L""},
      {L"RUESoftware\\Rally Team", A::DeleteEmptyRegistryKey, false, L"\\Software\\Rally Team", L""},
      {L"RXDSoftware\\Rally Team", A::DeleteRegistryKey, false, L"\\Software\\Rally Team", L""},
      {L"RUFSoftware\\Rally|Volume", A::DeleteRegistryValue, false, L"\\Software\\Rally", L"Volume"},
      {L"RMFSOFTWARE\\Rally|ThisValueNameIsLongerThanThirtyCharacters", A::DeleteRegistryValue, true,
       L"\\SOFTWARE\\Rally", L"ThisValueNameIsLongerThanThirt"},
      {L"RMFSOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall|Stray", A::DeleteRegistryValue, true,
       L"\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", L"Stray"},
      {L"RMXSOFTWARE\\Rally", A::Ignored, false, L"", L""},
      {L"RUFSoftware\\Rally", A::Ignored, false, L"", L""},
      {L"RM", A::Ignored, false, L"", L""},
      // Never a root, a whole Software key, or the uninstall list or a key above it.
      {L"RMD", A::Refused, false, L"", L""},
      {L"RMD\\", A::Refused, false, L"", L""},
      {L"RUDSoftware", A::Refused, false, L"", L""},
      {L"RMD\\SOFTWARE\\", A::Refused, false, L"", L""},
      {L"RMDSOFTWARE\\Microsoft", A::Refused, false, L"", L""},
      {L"RMDSOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", A::Refused, false, L"", L""},
      {L"RME\\software\\microsoft\\windows\\currentversion\\uninstall\\", A::Refused, false, L"", L""},
      {L"RMDSOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion", A::Refused, false, L"", L""},
  };
  for (const Case& c : cases) {
    const UninstallCommand command = ParseUninstallCommand(c.command, kFolders);
    const std::string label = testing::PrintToString(std::wstring(c.command));
    EXPECT_EQ(command.action, c.action) << label;
    // For these two actions only the action counts; the other columns of such rows are fillers and
    // are not compared.
    if (c.action == A::Refused || c.action == A::Ignored) continue;
    EXPECT_EQ(command.machine, c.machine) << label;
    EXPECT_EQ(command.key, c.key) << label;
    EXPECT_EQ(command.value, c.value) << label;
  }
  // A single uninstaller of the list may go.
  EXPECT_EQ(
      ParseUninstallCommand(L"RMDSOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Rally", kFolders).action,
      A::DeleteRegistryKey);
}

// The text before the bar is the group's name, the text after it a file in the Windows folder,
// which may not climb out of it. Without a bar the command is ignored.
TEST(ParseUninstallCommand, GroupsAndUninstallEntries) {
  const UninstallCommand group = ParseUninstallCommand(L"SFRally Team|RALLYTEAMGROUPFILEWITHALONGNAME.GRP", kFolders);
  EXPECT_EQ(group.action, A::RemoveGroup);
  EXPECT_EQ(group.value, L"Rally Team");
  EXPECT_EQ(group.path, L"C:\\WIN\\RALLYTEAMGROUPFILEWITHALONGNAM");  // 30 characters after the bar
  EXPECT_EQ(ParseUninstallCommand(L"SFRally Team|..\\WIN.INI", kFolders).action, A::Refused);
  EXPECT_EQ(ParseUninstallCommand(L"SFRally Team", kFolders).action, A::Ignored);

  // UU hands on the entry's name unchanged as the key, not as a path.
  const UninstallCommand entry = ParseUninstallCommand(L"UURally Demo", kFolders);
  EXPECT_EQ(entry.action, A::RunUninstallEntry);
  EXPECT_EQ(entry.key, L"Rally Demo");
}

}  // namespace
}  // namespace zarvo

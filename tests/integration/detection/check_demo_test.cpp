// Installed-state detection against the real registry, real files, real shortcuts and the real
// settings file: each case leaves the traces of one installer and checks the item's flags, its
// folder, its uninstall command and every key of the install record afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "browser/zarvo_f.h"
#include "install/install_record.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"
#include "traces.h"

namespace zarvo {
namespace {

using Record = std::map<std::wstring, std::wstring>;

// What one case must leave behind. Paths may hold folder tokens, which Check expands before it
// compares. The record is compared as a whole, so a leftover key fails the case, and an empty
// record demands that the section has no keys at all.
struct Expected {
  std::wstring installedDir;
  bool notInstalled;
  bool canRun;
  bool canUninstall;
  std::wstring uninstallName;
  Record record;  // every key of the section afterwards
};

// One row of the table. The label becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct DetectionCase {
  const char* label;
  CatalogueItem item;
  // Runs after the form has been created and before detection, with the tokens of that test's own
  // scratch folders.
  std::function<void(const testing::Traces&)> arrange;
  Expected expected;
};

// A stale record that detection must either replace or delete.
const Record kStale = {{L"Game", L"C:\\OLD"}, {L"Game_", L"OLD.EXE,,,"}, {L"Game__", L"C:\\OLD\\UNINST.EXE"}};

// The table is built before any fixture exists, so real scratch paths are not known yet and tokens
// stand in for them. In the expected records, Game_ joins program, RegUninstall, Uninstall and CD
// with commas. The CD slot shows 1 and 12 but stays empty for CD 3, as in "RALLY.EXE,,DG,". For
// type 0 the first slot holds the test file's name, HRAD.INI, instead of the program.
std::vector<DetectionCase> Cases() {
  return {
      // Install type 0: runs from the CD; the record follows the test file.
      {"RunFromCdWithTestFile",
       {.Name = L"Game", .GameName = L"HRAD.EXE", .Uninstall = L"FWHRAD.INI", .InstallDir = L"{C}HRAD",
        .TypeParam = L"{W}HRAD.INI", .InstallType = 0, .CD = 1},
       [](auto& t) { t.File(L"{W}HRAD.INI"); },
       {L"{C}HRAD", false, true, true, L"",
        {{L"Game", L"{W-}"}, {L"Game_", L"HRAD.INI,,FWHRAD.INI,1"}}}},
      {"RunFromCdWithoutTestFileKeepsUninstall",
       {.Name = L"Game", .InstallDir = L"{C}HRAD", .TypeParam = L"{W}HRAD.INI", .InstallType = 0,
        .NotInstalled = true, .CanUninstall = true, .CD = 11},
       [](auto&) {},
       {L"{C}HRAD", false, false, true, L"", {}}},
      // Install type 20: always available from the CD; the record is not touched.
      {"AlwaysOnCd",
       {.Name = L"Game", .GameName = L"JUNGLE.MPG", .InstallDir = L"{C}JUNGLE", .InstallType = 20,
        .CanUninstall = true},
       [](auto& t) { t.IniValue(L"{W}zarvo.ini", L"CD0700", L"Game", L"C:\\KEPT"); },
       {L"{C}JUNGLE", false, true, false, L"", {{L"Game", L"C:\\KEPT"}}}},
      // Types 1 to 3: the folder that the install flow recorded; its backslash is dropped.
      {"RecordedFolderWithBackslash",
       {.Name = L"Game", .GameName = L"RALLY.EXE", .RegUninstall = L"", .Uninstall = L"DG",
        .InstallType = 2, .CD = 3},
       [](auto& t) {
         t.IniValue(L"{W}zarvo.ini", L"CD0700", L"Game", L"{G}RALLY\\");
         // Without this file the recorded folder would not count as an installation; the next case
         // shows that outcome.
         t.File(L"{G}RALLY\\RALLY.EXE");
       },
       {L"{G}RALLY", false, true, true, L"", {{L"Game", L"{G}RALLY"}, {L"Game_", L"RALLY.EXE,,DG,"}}}},
      {"RecordedFolderWithoutProgramDeletesRecord",
       {.Name = L"Game", .GameName = L"RALLY.EXE", .InstallType = 1},
       [](auto& t) {
         // All three stale keys are written first, so the case also proves that Game_ and Game__
         // go, not just the folder.
         for (const auto& [key, value] : kStale) t.IniValue(L"{W}zarvo.ini", L"CD0700", key, value);
         // Replaces the stale folder with one that lacks the program. The item still reports this
         // folder as InstalledDir, although it is marked as not installed.
         t.IniValue(L"{W}zarvo.ini", L"CD0700", L"Game", L"{G}RALLY");
       },
       {L"{G}RALLY", true, false, false, L"", {}}},
      {"RecordOfTheOlderRootSettingsFile",
       {.Name = L"Game", .GameName = L"DUNGEON.EXE", .Uninstall = L"DG", .InstallType = 3, .CD = 12},
       [](auto& t) {
         // The folder is found in the older file, yet the expected record is read from the current
         // one: detection carries the entry over.
         t.IniValue(L"{O}root\\zarvo.ini", L"CD0700", L"Game", L"{G}DUNGEON");
         t.File(L"{G}DUNGEON\\DUNGEON.EXE");
       },
       {L"{G}DUNGEON", false, true, true, L"", {{L"Game", L"{G}DUNGEON"}, {L"Game_", L"DUNGEON.EXE,,DG,12"}}}},
      {"RecordOfTheOlderWindowsSettingsFile",
       {.Name = L"Game", .GameName = L"DUNGEON.EXE", .InstallType = 3},
       [](auto& t) {
         // The older root file has to exist but says nothing about this item. The unrelated key
         // creates the file and lets the lookup go on to the Windows-folder one.
         t.IniValue(L"{O}root\\zarvo.ini", L"CD0700", L"Other", L"C:\\X");
         t.IniValue(L"{O}WINDOWS\\zarvo.ini", L"CD0700", L"Game", L"{G}DUNGEON");
         t.File(L"{G}DUNGEON\\DUNGEON.EXE");
       },
       {L"{G}DUNGEON", false, true, true, L"", {{L"Game", L"{G}DUNGEON"}, {L"Game_", L"DUNGEON.EXE,,,"}}}},
      // The older Windows-folder file is only consulted when the older root file exists.
      {"OlderWindowsFileNeedsTheOlderRootFile",
       {.Name = L"Game", .GameName = L"DUNGEON.EXE", .InstallType = 3},
       [](auto& t) {
         t.IniValue(L"{O}WINDOWS\\zarvo.ini", L"CD0700", L"Game", L"{G}DUNGEON");
         // The program is in place, so the missing root file is the one thing that can explain why
         // nothing is found.
         t.File(L"{G}DUNGEON\\DUNGEON.EXE");
       },
       {L"", true, false, false, L"", {}}},
      // Type 4: the registry's uninstall command gives command and folder.
      {"UninstallEntryLogFolder",
       {.Name = L"Game", .UnInstallName = L"C:\\CATALOGUE.EXE", .GameName = L"BOLTNUT.EXE -window",
        .RegUninstall = L"Bolt Demo", .Uninstall = L"DE", .InstallType = 4},
       [](auto& t) {
         // The folder comes from the log path after -f, giving {G}BOLT and not C:\WINDOWS, where
         // UNWISE.EXE lies. The command also replaces the UnInstallName that the item came with.
         t.UninstallEntry(L"Bolt Demo", L"C:\\WINDOWS\\UNWISE.EXE -f\"{G}BOLT\\INSTALL.LOG\" -c\"{G}BOLT\\X.DLL\"");
         // The file has the bare program name: the -window argument is left out when the program
         // is looked for, but it stays in the Game_ value.
         t.File(L"{G}BOLT\\BOLTNUT.EXE");
       },
       {L"{G}BOLT", false, true, true, L"C:\\WINDOWS\\UNWISE.EXE -f\"{G}BOLT\\INSTALL.LOG\" -c\"{G}BOLT\\X.DLL\"",
        {{L"Game", L"{G}BOLT"},
         {L"Game_", L"BOLTNUT.EXE -window,Bolt Demo,DE,"},
         {L"Game__", L"C:\\WINDOWS\\UNWISE.EXE -f\"{G}BOLT\\INSTALL.LOG\" -c\"{G}BOLT\\X.DLL\""}}}},
      // Regression: a quoted program gave a folder with the quote or one cut at the blank.
      {"UninstallEntryQuotedProgram",
       {.Name = L"Game", .GameName = L"BOLTNUT.EXE", .RegUninstall = L"Bolt Demo", .InstallType = 4},
       [](auto& t) {
         t.UninstallEntry(L"Bolt Demo", L"\"{G}Program Files\\Bolt\\unins000.exe\"");
         t.File(L"{G}Program Files\\Bolt\\BOLTNUT.EXE");
       },
       {L"{G}Program Files\\Bolt", false, true, true, L"\"{G}Program Files\\Bolt\\unins000.exe\"",
        // Stored with one more pair of quotes, which reading the value takes off again.
        {{L"Game", L"{G}Program Files\\Bolt"},
         {L"Game_", L"BOLTNUT.EXE,Bolt Demo,,"},
         {L"Game__", L"\"\"{G}Program Files\\Bolt\\unins000.exe\"\""}}}},
      {"UninstallEntryQuotedProgramWithArgumentsByCommandFolder",
       {.Name = L"Game", .GameName = L"BOLTNUT.EXE", .RegUninstall = L"Bolt Demo", .InstallType = 4,
        .DirDetect = 1},
       [](auto& t) {
         // This command starts with a quote but does not end with one, so the recorded value needs
         // no extra pair: reading an INI value strips quotes only when they enclose all of it.
         t.UninstallEntry(L"Bolt Demo", L"\"{G}Program Files\\Bolt\\unins000.exe\" /SILENT");
         t.File(L"{G}Program Files\\Bolt\\BOLTNUT.EXE");
       },
       {L"{G}Program Files\\Bolt", false, true, true, L"\"{G}Program Files\\Bolt\\unins000.exe\" /SILENT",
        {{L"Game", L"{G}Program Files\\Bolt"},
         {L"Game_", L"BOLTNUT.EXE,Bolt Demo,,"},
         {L"Game__", L"\"{G}Program Files\\Bolt\\unins000.exe\" /SILENT"}}}},
      {"UninstallEntryNotToBeUsed",
       {.Name = L"Game", .GameName = L"BOLTNUT.EXE", .RegUninstall = L"Bolt Demo", .Uninstall = L"*DE",
        .InstallType = 4},
       [](auto& t) {
         // The asterisk in front of DE keeps the command out of UnInstallName and out of the
         // record. The folder is still derived from it, and the item can still be uninstalled.
         t.UninstallEntry(L"Bolt Demo", L"{G}BOLT\\UNINST.EXE");
         t.File(L"{G}BOLT\\BOLTNUT.EXE");
       },
       {L"{G}BOLT", false, true, true, L"", {{L"Game", L"{G}BOLT"}, {L"Game_", L"BOLTNUT.EXE,Bolt Demo,*DE,"}}}},
      {"UninstallEntryWithMissingTestFile",
       {.Name = L"Game", .GameName = L"BOLTNUT.EXE", .RegUninstall = L"Bolt Demo", .TypeParam = L"DATA\\LEVEL1.DAT",
        .InstallType = 4},
       [](auto& t) {
         t.UninstallEntry(L"Bolt Demo", L"{G}BOLT\\UNINST.EXE");
         // The program alone is not enough here. TypeParam names DATA\LEVEL1.DAT, which is not
         // written, so the folder is dropped while the command just read stays in the item.
         t.File(L"{G}BOLT\\BOLTNUT.EXE");
       },
       {L"", true, false, false, L"{G}BOLT\\UNINST.EXE", {}}},
      {"UninstallEntryWithVendorKey",
       {.Name = L"Game", .GameName = L"BOLTNUT.EXE", .RegUninstall = L"Bolt Demo", .RegKey = L"Gearbox\\Bolt",
        .RegName = L"Path", .TypeParam = L"BOLTNUT.EXE", .InstallType = 4, .DirDetect = 2},
       [](auto& t) {
         // Entry and vendor key disagree on purpose: the command must come from the entry, the
         // folder from the key. Mixing them up would give ELSEWHERE.
         t.UninstallEntry(L"Bolt Demo", L"{G}ELSEWHERE\\UNINST.EXE");
         // RegKey is relative to SOFTWARE, and the backslash at the end of the value must not
         // reach the item or the record.
         t.RegistryValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Gearbox\\Bolt", L"Path", L"{G}BOLT\\");
         t.File(L"{G}BOLT\\BOLTNUT.EXE");
       },
       {L"{G}BOLT", false, true, true, L"{G}ELSEWHERE\\UNINST.EXE",
        {{L"Game", L"{G}BOLT"}, {L"Game_", L"BOLTNUT.EXE,Bolt Demo,,"}, {L"Game__", L"{G}ELSEWHERE\\UNINST.EXE"}}}},
      // Type 5 with each folder method.
      {"SetupProgramUninstallLog",
       {.Name = L"Game", .GameName = L"BTANKS.EXE", .RegUninstall = L"BTanks", .InstallType = 5, .DirDetect = 1},
       [](auto& t) {
         // As with the type 4 log case, the quoted path after -f decides, so the result is
         // {G}BTANKS and not the folder of UNINST.EXE.
         t.UninstallEntry(L"BTanks", L"C:\\WINDOWS\\UNINST.EXE -f\"{G}BTANKS\\DeIsL1.isu\"");
         t.File(L"{G}BTANKS\\BTANKS.EXE");
       },
       {L"{G}BTANKS", false, true, true, L"C:\\WINDOWS\\UNINST.EXE -f\"{G}BTANKS\\DeIsL1.isu\"",
        {{L"Game", L"{G}BTANKS"},
         {L"Game_", L"BTANKS.EXE,BTanks,,"},
         {L"Game__", L"C:\\WINDOWS\\UNINST.EXE -f\"{G}BTANKS\\DeIsL1.isu\""}}}},
      {"VendorKeyOfTheMachineAndAlternatives",
       {.Name = L"Game", .UnInstallName = L"?IUNINST.EXE", .GameName = L"ORBITAL.EXE:Software;ORB3DFX.EXE:3Dfx",
        .RegKey = L"Orbit Nine\\Orbital", .RegName = L"InstallPath", .Uninstall = L"RMD", .InstallDir = L"{C}ORBITAL",
        .InstallType = 5, .DirDetect = 2, .CD = 12},
       [](auto& t) {
         t.RegistryValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Orbit Nine\\Orbital", L"InstallPath", L"{G}ORBITAL");
         // One program of the semicolon list is enough for the item to count as installed. The
         // record nevertheless keeps the whole list with its captions.
         t.File(L"{G}ORBITAL\\ORBITAL.EXE");
       },
       {L"{G}ORBITAL", false, true, true, L"{C}ORBITAL\\UNINST.EXE",
        {{L"Game", L"{G}ORBITAL"},
         {L"Game_", L"ORBITAL.EXE:Software;ORB3DFX.EXE:3Dfx,,RMD,12"},
         {L"Game__", L"{C}ORBITAL\\UNINST.EXE"}}}},
      {"VendorKeyOfTheUserAndColonAlternatives",
       {.Name = L"Game", .GameName = L"TANKS.EXE:TANKS95.EXE", .RegKey = L"Steel Rain", .RegName = L"Dir",
        .InstallType = 5, .DirDetect = 4},
       [](auto& t) {
         t.RegistryValue(HKEY_CURRENT_USER, L"SOFTWARE\\Steel Rain", L"Dir", L"{G}TANKS");
         // A decoy: if the machine's key were read in place of the user's, the folder would come
         // out as {G}WRONG.
         t.RegistryValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Steel Rain", L"Dir", L"{G}WRONG");
         // In a list without semicolons the colon separates two program names. Only the second
         // exists, and the record is narrowed to TANKS95.EXE, unlike the list with captions above.
         t.File(L"{G}TANKS\\TANKS95.EXE");
       },
       {L"{G}TANKS", false, true, true, L"", {{L"Game", L"{G}TANKS"}, {L"Game_", L"TANKS95.EXE,,,"}}}},
      {"StartMenuShortcut",
       {.Name = L"Game", .GameName = L"MINERS.EXE", .RegUninstall = L"Miners", .TypeParam = L"Star Miners\\Star Miners",
        .InstallType = 5, .DirDetect = 3},
       [](auto& t) {
         // TypeParam has no extension, so .lnk must be added to find this link. The folder is
         // taken from the link's target.
         t.Shortcut(L"{P}Star Miners\\Star Miners.lnk", L"{G}MINERS\\MINERS.EXE");
         t.UninstallEntry(L"Miners", L"{G}MINERS\\UNINST.EXE");
         t.File(L"{G}MINERS\\MINERS.EXE");
       },
       {L"{G}MINERS", false, true, true, L"{G}MINERS\\UNINST.EXE",
        {{L"Game", L"{G}MINERS"}, {L"Game_", L"MINERS.EXE,Miners,,"}, {L"Game__", L"{G}MINERS\\UNINST.EXE"}}}},
      {"StartMenuShortcutOfTheGameInASubfolder",
       {.Name = L"BattleZone", .GameName = L"BZ.EXE", .TypeParam = L"BZ\\BattleZone.LNK", .InstallType = 5,
        .DirDetect = 3},
       [](auto& t) {
         // The target lies in BIN, but the expected folder is its parent, {G}BZ, where the program
         // is. TypeParam already ends in .LNK here, so the extension must not be added again.
         t.Shortcut(L"{P}BZ\\BattleZone.LNK", L"{G}BZ\\BIN\\LAUNCH.EXE");
         t.File(L"{G}BZ\\BZ.EXE");
       },
       {L"{G}BZ", false, true, true, L"", {{L"BattleZone", L"{G}BZ"}, {L"BattleZone_", L"BZ.EXE,,,"}}}},
      {"ShortcutToAFolderWithoutTheProgram",
       {.Name = L"Game", .GameName = L"MINERS.EXE", .TypeParam = L"Star Miners", .InstallType = 5, .DirDetect = 3},
       [](auto& t) {
         // The link's target is not created. The folder is still reported, as it was found, but
         // the item does not count as installed.
         t.Shortcut(L"{P}Star Miners.lnk", L"{G}MINERS\\MINERS.EXE");
         // A Game_ key without its Game key: the deletion must not depend on a recorded folder
         // being there.
         t.IniValue(L"{W}zarvo.ini", L"CD0700", L"Game_", L"MINERS.EXE,,,");
       },
       {L"{G}MINERS", true, false, false, L"", {}}},
      {"NoShortcutFallsBackToTheRecord",
       {.Name = L"Game", .GameName = L"MINERS.EXE", .TypeParam = L"Star Miners", .InstallType = 5, .DirDetect = 3},
       [](auto& t) {
         // No link is written, so the Start menu gives nothing and the folder has to come from the
         // record.
         t.IniValue(L"{W}zarvo.ini", L"CD0700", L"Game", L"{G}MINERS");
         t.File(L"{G}MINERS\\MINERS.EXE");
       },
       {L"{G}MINERS", false, true, true, L"", {{L"Game", L"{G}MINERS"}, {L"Game_", L"MINERS.EXE,,,"}}}},
      // The subfolder rule of that one game's Start-menu shortcut does not apply to the desktop.
      {"DesktopShortcut",
       {.Name = L"BattleZone", .GameName = L"PINBALL.EXE", .TypeParam = L"Pinball Planet", .InstallType = 5,
        .DirDetect = 7},
       [](auto& t) {
         t.Shortcut(L"{D}Pinball Planet.lnk", L"{G}PINBALL\\PINBALL.EXE");
         t.File(L"{G}PINBALL\\PINBALL.EXE");
       },
       {L"{G}PINBALL", false, true, true, L"",
        {{L"BattleZone", L"{G}PINBALL"}, {L"BattleZone_", L"PINBALL.EXE,,,"}}}},
      {"RecordedFolder",
       {.Name = L"Game", .GameName = L"HAD.EXE", .InstallType = 5, .DirDetect = 5},
       [](auto& t) {
         t.IniValue(L"{W}zarvo.ini", L"CD0700", L"Game", L"{G}HAD");
         t.File(L"{G}HAD\\HAD.EXE");
       },
       {L"{G}HAD", false, true, true, L"", {{L"Game", L"{G}HAD"}, {L"Game_", L"HAD.EXE,,,"}}}},
      {"IniFileInTheWindowsFolder",
       {.Name = L"Game", .GameName = L"PUCK.EXE", .TypeParam = L"puck,Install,Dir", .InstallType = 5, .DirDetect = 6},
       [](auto& t) {
         // TypeParam lists file, section and key. The bare name puck gets the .INI extension and
         // is looked up in the Windows folder, and the trailing backslash of the value is dropped.
         t.IniValue(L"{W}PUCK.INI", L"Install", L"Dir", L"{G}PUCK\\");
         t.File(L"{G}PUCK\\PUCK.EXE");
       },
       {L"{G}PUCK", false, true, true, L"", {{L"Game", L"{G}PUCK"}, {L"Game_", L"PUCK.EXE,,,"}}}},
      {"IniFileWithItsOwnPath",
       {.Name = L"Game", .GameName = L"PUCK.EXE", .TypeParam = L"{G}cfg\\puck.ini;Setup;Path", .InstallType = 5,
        .DirDetect = 6},
       [](auto& t) {
         // Semicolons separate the three parts just as commas do, and a file name that has a
         // folder is used as it stands.
         t.IniValue(L"{G}cfg\\puck.ini", L"Setup", L"Path", L"{G}PUCK");
         // A file of the same name in the Windows folder, with another answer, shows up any lookup
         // that ignores the given path.
         t.IniValue(L"{W}puck.ini", L"Setup", L"Path", L"{G}WRONG");
         t.File(L"{G}PUCK\\PUCK.EXE");
       },
       {L"{G}PUCK", false, true, true, L"", {{L"Game", L"{G}PUCK"}, {L"Game_", L"PUCK.EXE,,,"}}}},
      {"SearchedFolder",
       {.Name = L"Game", .GameName = L"TANKS.EXE", .TypeParam = L"TANKS.EXE", .InstallType = 5, .DirDetect = 8},
       [](auto& t) {
         t.IniValue(L"{W}zarvo.ini", L"CD0700", L"Game", L"{G}Tank Brigade");
         t.File(L"{G}Tank Brigade\\TANKS.EXE");
       },
       {L"{G}Tank Brigade", false, true, true, L"",
        {{L"Game", L"{G}Tank Brigade"}, {L"Game_", L"TANKS.EXE,,,"}}}},
      {"CommandFolderOfAWindowsUninstaller",
       {.Name = L"Game", .UnInstallName = L"?Wuninst\\REMOVE.EXE -quiet", .GameName = L"REMOVE.EXE", .InstallType = 5,
        .DirDetect = 9},
       [](auto& t) { t.File(L"{W}uninst\\REMOVE.EXE"); },
       {L"{W}uninst", false, true, true, L"{W}uninst\\REMOVE.EXE -quiet",
        {{L"Game", L"{W}uninst"}, {L"Game_", L"REMOVE.EXE,,,"}, {L"Game__", L"{W}uninst\\REMOVE.EXE -quiet"}}}},
      {"NoTraceAtAll",
       {.Name = L"Game", .GameName = L"PUCK.EXE", .RegKey = L"Nobody", .RegName = L"Dir", .InstallType = 5,
        .DirDetect = 2},
       [](auto& t) {
         // The vendor key Nobody is not created, so there is no folder to test, and the stale
         // record must not survive as one.
         for (const auto& [key, value] : kStale) t.IniValue(L"{W}zarvo.ini", L"CD0700", key, value);
       },
       {L"", true, false, false, L"", {}}},
      // Type 6: the folder of sierra.ini, unless it lies on the CD.
      {"SierraFolder",
       {.Name = L"Game", .GameName = L"SIERRA.EXE", .InstallType = 6},
       [](auto& t) {
         t.IniValue(L"{W}sierra.ini", L"Sierra", L"SierraDir", L"{G}SIERRA");
         t.File(L"{G}SIERRA\\SIERRA.EXE");
       },
       {L"{G}SIERRA", false, true, true, L"", {{L"Game", L"{G}SIERRA"}, {L"Game_", L"SIERRA.EXE,,,"}}}},
      {"SierraFolderOnTheCd",
       {.Name = L"Game", .GameName = L"SIERRA.EXE", .InstallType = 6},
       [](auto& t) {
         t.IniValue(L"{W}sierra.ini", L"Sierra", L"SierraDir", L"z:\\tmp");
         // The program does exist, just not where sierra.ini points. The folder z:\tmp is
         // discarded altogether, whereas a shortcut's folder without the program stays in the
         // item.
         t.File(L"{G}SIERRA\\SIERRA.EXE");
       },
       {L"", true, false, false, L"", {}}},
      // Type 7: the folder of the uninstall program.
      {"UninstallProgramFolder",
       {.Name = L"Game", .GameName = L"CHEF.EXE", .RegUninstall = L"Chef", .Uninstall = L"*", .InstallType = 7,
        .CD = 12},
       [](auto& t) {
         // The folder is that of the quoted program, with the /x argument ignored. An asterisk on
         // its own in Uninstall has the same effect as *DE above: the command is neither kept nor
         // recorded.
         t.UninstallEntry(L"Chef", L"\"{G}CHEF\\UNINST.EXE\" /x");
         t.File(L"{G}CHEF\\UNINST.EXE");
         t.File(L"{G}CHEF\\CHEF.EXE");
       },
       {L"{G}CHEF", false, true, true, L"", {{L"Game", L"{G}CHEF"}, {L"Game_", L"CHEF.EXE,Chef,*,12"}}}},
      // Types 8 and 9 run a setup program as type 5 does, but no method finds where it went: the
      // traces that type 5 reads through DirDetect do not count, and the record goes.
      {"WaitedSetupOfType8WithAnUninstallEntry",
       {.Name = L"Game", .GameName = L"FERRY.EXE", .RegUninstall = L"Ferry", .InstallType = 8, .DirDetect = 1},
       [](auto& t) {
         t.UninstallEntry(L"Ferry", L"\"{G}FERRY\\UNINST.EXE\" -f\"{G}FERRY\\UNINST.LOG\"");
         t.File(L"{G}FERRY\\FERRY.EXE");
         // Even a record that points at the folder with the program in it does not help: it is
         // deleted like a stale one.
         t.IniValue(L"{W}zarvo.ini", L"CD0700", L"Game", L"{G}FERRY");
       },
       {L"", true, false, false, L"", {}}},
      {"WaitedSetupOfType9WithAVendorKey",
       {.Name = L"Game", .GameName = L"MILL.EXE", .RegKey = L"Polder\\Mill", .RegName = L"Path", .InstallType = 9,
        .DirDetect = 2},
       [](auto& t) {
         // Key, value and program all agree, so a type 5 item with DirDetect 2 would be found by
         // them.
         t.RegistryValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Polder\\Mill", L"Path", L"{G}MILL");
         t.File(L"{G}MILL\\MILL.EXE");
         for (const auto& [key, value] : kStale) t.IniValue(L"{W}zarvo.ini", L"CD0700", key, value);
       },
       {L"", true, false, false, L"", {}}},
      // Any other type only tests the program in the folder it already has.
      {"OtherTypeWithoutFolder",
       {.Name = L"Game", .GameName = L"RANGER.EXE", .InstallType = 11, .DirDetect = 5},
       [](auto& t) {
         // DirDetect 5 would read this record for type 5. Here it is ignored: the item brings no
         // InstalledDir, so there is nothing to test and the record goes.
         for (const auto& [key, value] : kStale) t.IniValue(L"{W}zarvo.ini", L"CD0700", key, value);
       },
       {L"", true, false, false, L"", {}}},
  };
}

// GoogleTest finds this overload through the argument's namespace and prints the label in failure
// messages; otherwise it would dump the raw bytes of the struct.
void PrintTo(const DetectionCase& c, std::ostream* os) { *os << c.label; }

// GoogleTest makes a new fixture for each run, so both tests of a case start with their own
// folders, registry and prompts. Check holds the shared course; each test supplies just the way
// detection is called.
class CheckDemoTest : public ::testing::TestWithParam<DetectionCase> {
 protected:
  ui::Application app;
  zarvo::testing::ScratchRegistry registry;
  zarvo::testing::ScratchFolder windows, games, cd, older;
  zarvo::testing::ScriptedPrompts prompts;

  // The two older settings files get separate subfolders, so that a case can create one without
  // the other.
  Environment Env() const {
    Environment env = zarvo::testing::ScratchEnvironment(windows);
    env.OldRootSettingsPath = older.Path() + L"root\\zarvo.ini";
    env.OldWindowsSettingsPath = older.Path() + L"WINDOWS\\zarvo.ini";
    return env;
  }

  // Folder tokens expand to paths with a trailing backslash, which is why the table writes
  // {G}RALLY with nothing between. {W-} is the exception: it drops the last character, as
  // detection reports folders without the backslash.
  zarvo::testing::Traces Traces() const {
    const std::wstring& w = windows.Path();
    return zarvo::testing::Traces({{L"{W}", w},
                                   {L"{W-}", w.substr(0, w.size() - 1)},
                                   {L"{G}", games.Path()},
                                   {L"{C}", cd.Path()},
                                   {L"{P}", w + L"Start Menu\\Programs\\"},
                                   {L"{D}", w + L"Desktop\\"},
                                   {L"{O}", older.Path()}});
  }

  // Runs the case's detection through check and compares everything it leaves with the case.
  void Check(const std::function<void(TForm1& form, CatalogueItem& item)>& check) {
    const DetectionCase& c = GetParam();
    const auto traces = Traces();
    // The form is created while the scratch folders hold no traces yet, so its start-up cannot
    // have picked up anything that the case writes later.
    TForm1 form(app, Env(), prompts);
    ASSERT_TRUE(form.FormCreate());
    // Selects the section CD0700, the one that the cases write to and that is compared below.
    form.CdId = L"0700";
    c.arrange(traces);

    // A copy, because detection changes the item while the parameter is shared by both tests.
    CatalogueItem item = c.item;
    // These are the item fields in which the table uses tokens. A token in any other field, such
    // as GameName, would reach detection unexpanded.
    for (std::wstring* field : {&item.UnInstallName, &item.InstallDir, &item.TypeParam})
      *field = traces.Expand(*field);
    check(form, item);

    const Expected& e = c.expected;
    EXPECT_EQ(item.InstalledDir, traces.Expand(e.installedDir));
    EXPECT_EQ(item.NotInstalled, e.notInstalled);
    EXPECT_EQ(item.CanRun, e.canRun);
    EXPECT_EQ(item.CanUninstall, e.canUninstall);
    EXPECT_EQ(item.UnInstallName, traces.Expand(e.uninstallName));
    Record expected;
    for (const auto& [key, value] : e.record) expected[key] = traces.Expand(value);
    // Reads the section straight from the settings file and not through the form, so the
    // comparison covers what was really stored.
    EXPECT_EQ(zarvo::testing::SectionOf(windows.Path() + L"zarvo.ini", L"CD0700"), expected)
        << "install record";
  }
};

TEST_P(CheckDemoTest, FindsTheFolderAndKeepsTheRecord) {
  Check([](TForm1& form, CatalogueItem& item) { form.CheckDemo(item); });
}

// The Demos page detects all its demos on records read once: every case must end the same way.
TEST_P(CheckDemoTest, RecordsReadAheadGiveTheSameOutcome) {
  // The records are read inside the callback, which Check calls after the traces are written; read
  // any earlier, they would lack the case's record.
  Check([](TForm1& form, CatalogueItem& item) { form.CheckDemo(item, form.RecordsReadAhead()); });
}

// The labels replace the running numbers in the test names, so a single case can be picked with a
// filter such as *SierraFolder.
INSTANTIATE_TEST_SUITE_P(Methods, CheckDemoTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zarvo

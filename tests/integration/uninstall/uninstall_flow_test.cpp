// Uninstalling from the Installed page and from a section's page, with the kit's uninstaller as
// the item's own, against the real files, registry and settings file.
#include <shlobj.h>

#include <vector>

#include "../launch/kit_support.h"
#include "uninstall_fixture.h"

namespace zarvo::testing {
namespace {

class UninstallFlowTest : public UninstallTest {
 protected:
  // The kit's uninstaller emptying folder; the command line that runs it. It must not end with a
  // quote: the profile functions would take the quotes at both ends away when reading it.
  std::wstring KitUninstaller(const std::wstring& folder) const {
    const std::wstring log = games.Path() + L"UNINST-" + std::to_wstring(++logs_) + L".LOG";
    WritePrivateProfileStringW(L"Uninstall", L"Folder", folder.c_str(), log.c_str());
    return L"\"" + std::wstring(KIT_UNINSTALLER) + L"\" -f" + log;
  }

  // Opens the Installed page on the entry named name, and clicks Uninstall.
  void UninstallFromInstalledPage(const std::wstring& name) {
    form.SetInstalledPage();
    for (int n = 1; n <= form.InstalledCount; ++n)
      if (Entry(form.InstalledItems, n).Name == name) form.SelectedItem = n;
    ASSERT_EQ(Entry(form.InstalledItems, form.SelectedItem).Name, name);
    form.PageSelect();
    ASSERT_TRUE(form.UnButton.Visible());
    form.UnButtonClick();
  }

  bool Listed(const std::wstring& name) const {
    for (int n = 1; n <= form.InstalledCount; ++n)
      if (Entry(form.InstalledItems, n).Name == name) return true;
    return false;
  }

  static void Sized(const std::wstring& path, int64_t bytes) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size;
    size.QuadPart = bytes;
    // Past the end without writing: the file system keeps it sparse.
    SetFilePointerEx(file, size, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    CloseHandle(file);
  }

  mutable int logs_ = 0;
};

TEST_F(UninstallFlowTest, InstalledPageRunsTheUninstallerThenTheCommandsAndLosesTheEntry) {
  const std::wstring dir = Installed(L"RALLY");
  games.WriteFile(L"RALLY\\DATA\\TRACK1", "track");
  const std::wstring ini = form.WindowsDir + L"RALLY.INI";
  windows.WriteFile(L"RALLY.INI", "[Rally]");
  RegKey::Create(HKEY_CURRENT_USER, L"Software\\Rally Team\\Rally");
  Record(L"CD0598", L"Rally", dir, L"GAME.EXE,RallyDemo,FWRALLY.INI;RUDSoftware\\Rally Team,", KitUninstaller(dir));
  Record(L"CD0598", L"Tanks", Installed(L"TANKS"), L"GAME.EXE,,,");

  UninstallFromInstalledPage(L"Rally");
  EXPECT_FALSE(DirectoryExists(dir));
  EXPECT_FALSE(FileExists(ini));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, L"Software\\Rally Team"));
  EXPECT_TRUE(prompts.shown.empty()) << "nothing was left behind to ask about";
  EXPECT_FALSE(Listed(L"Rally"));
  EXPECT_TRUE(Listed(L"Tanks"));
  EXPECT_EQ(form.InstalledCount, 1);
  EXPECT_EQ(form.DemosLabel[1].Caption(), L"Tanks");
  EXPECT_FALSE(Settings().ValueExists(L"CD0598", L"Rally_"));
  EXPECT_FALSE(form.UninstallRunning);
}

TEST_F(UninstallFlowTest, AnExclamationMarkAsksForTheFolderInsteadOfRunningTheUninstaller) {
  const std::wstring dir = Installed(L"RALLY");
  const std::wstring sentinel = Installed(L"SENTINEL");
  windows.WriteFile(L"RALLY.INI");
  Record(L"CD0598", L"Rally", dir, L"GAME.EXE,,!FWRALLY.INI,", KitUninstaller(sentinel));
  prompts.answers = {true};

  UninstallFromInstalledPage(L"Rally");
  EXPECT_TRUE(FileExists(sentinel + L"\\GAME.EXE")) << "the uninstaller never ran";
  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown[0], (Shown{L"confirm", L"Would you like to delete all files in " + UpperCase(dir) + L" ?"}));
  EXPECT_FALSE(DirectoryExists(dir));
  EXPECT_FALSE(FileExists(form.WindowsDir + L"RALLY.INI"));
  EXPECT_FALSE(Listed(L"Rally"));
}

TEST_F(UninstallFlowTest, NothingOfTheListRunsWhileTheProgramStays) {
  const struct {
    const char* label;
    std::wstring command;  // the recorded uninstall command line; empty: the folder is asked about
  } cases[] = {
      {"UninstallerThatCannotStart", L"C:\\NOWHERE\\UNINST.EXE"},
      {"FolderQuestionAnsweredNo", L""},
  };
  for (const auto& c : cases) {
    prompts.shown.clear();
    const std::wstring dir = Installed(L"RALLY");
    windows.WriteFile(L"RALLY.INI");
    Record(L"CD0598", L"Rally", dir, L"GAME.EXE,,FWRALLY.INI;DG,", c.command);
    if (c.command.empty()) Settings().DeleteKey(L"CD0598", L"Rally__");
    prompts.answers = {false};

    UninstallFromInstalledPage(L"Rally");
    EXPECT_TRUE(FileExists(dir + L"\\GAME.EXE")) << c.label;
    EXPECT_TRUE(FileExists(form.WindowsDir + L"RALLY.INI")) << c.label;
    EXPECT_TRUE(Listed(L"Rally")) << c.label;
    EXPECT_TRUE(Settings().ValueExists(L"CD0598", L"Rally_")) << c.label;
    EXPECT_EQ(prompts.shown.size(), c.command.empty() ? 1u : 0u) << c.label;
    EXPECT_FALSE(form.UninstallRunning);
  }
}

TEST_F(UninstallFlowTest, LeftoversAreOfferedBySize) {
  constexpr int64_t kMegabyte = 1024 * 1024;
  const struct {
    const char* label;
    int64_t bytes;  // left in the folder; -1: nothing
    std::deque<bool> answers;
    std::vector<std::wstring> questions;  // after "%1" of text 34 was put in
    bool treeGone;
  } cases[] = {
      {"Nothing", -1, {}, {}, true},
      {"UnderHalfAMegabyte", 1000, {true}, {L"34"}, true},
      {"ExactlyHalfAMegabyte", kMegabyte / 2, {true}, {L"34"}, true},
      {"AFewMegabytes", 3 * kMegabyte, {true, true}, {L"34", L"Do you really want to delete 3 MB ?"}, true},
      {"AFewMegabytesSecondNo",
       3 * kMegabyte + kMegabyte / 2,
       {true, false},
       {L"34", L"Do you really want to delete 4 MB ?"},
       false},
      {"FirstNo", 1000, {false}, {L"34"}, false},
      {"Over250Megabytes", 300 * kMegabyte, {}, {}, false},
  };
  for (const auto& c : cases) {
    prompts.shown.clear();
    const std::wstring dir = games.Path() + L"LEFT";
    // The uninstaller empties BIN with the program; the rest of the folder is left behind.
    games.WriteFile(L"LEFT\\BIN\\GAME.EXE", "program");
    if (c.bytes >= 0) Sized(dir + L"\\SAVE.DAT", c.bytes);
    Record(L"CD0598", L"Left", dir, L"BIN\\GAME.EXE,,,", KitUninstaller(dir + L"\\BIN"));
    prompts.answers = c.answers;

    UninstallFromInstalledPage(L"Left");
    std::vector<std::wstring> asked;
    const std::wstring first = L"After uninstallation process some files has been left in directory " + UpperCase(dir) +
                               L". These are usually savegames, pictures or temporary files, that wasn't deleted. "
                               L"Do you want to delete them (recommended)?";
    for (const Shown& shown : prompts.shown) {
      EXPECT_EQ(shown.kind, L"confirm") << c.label;
      asked.push_back(shown.text == first ? L"34" : shown.text);
    }
    EXPECT_EQ(asked, c.questions) << c.label;
    EXPECT_EQ(DirectoryExists(dir), !c.treeGone) << c.label;
    EXPECT_FALSE(Listed(L"Left")) << c.label;
    RemoveDirectoryW((dir + L"\\BIN").c_str());
    DeleteFileW((dir + L"\\SAVE.DAT").c_str());
    RemoveDirectoryW(dir.c_str());
  }
}

TEST_F(UninstallFlowTest, ASectionItemKeepsItsCommandListAndTestFileItemsStayRunnable) {
  // An item that runs from the CD: its test file goes with its command, and it still runs.
  CatalogueItem fromCd;
  fromCd.Name = L"Castle";
  fromCd.InstallType = 0;
  fromCd.GameName = L"CASTLE.EXE";
  fromCd.TypeParam = form.WindowsDir + L"CASTLE.INI";
  fromCd.Uninstall = L"*FWCASTLE.INI";
  fromCd.InstalledDir = L"E:\\DEMOS\\CASTLE";
  windows.WriteFile(L"CASTLE.INI");
  form.CurrentPage = kDriversPage;  // a page whose filler leaves the item alone
  form.UninstallProc(fromCd);
  EXPECT_FALSE(FileExists(form.WindowsDir + L"CASTLE.INI"));
  EXPECT_TRUE(fromCd.CanRun);
  EXPECT_FALSE(fromCd.NotInstalled);
  EXPECT_FALSE(fromCd.CanUninstall);
  EXPECT_EQ(fromCd.Uninstall, L"*FWCASTLE.INI");

  // A demo of the Demos page, uninstalled with its folder: the row loses its installed look.
  const std::wstring dir = Installed(L"RALLY");
  form.CdId = L"0598";
  Settings().WriteString(L"CD0598", L"Rally", dir);
  CatalogueItem& demo = Entry(form.DemoTable, 1);
  demo.Name = L"Rally";
  demo.ShortName = L"Rally";
  demo.GameName = L"GAME.EXE";
  demo.InstallType = 2;
  demo.Uninstall = L"DG";
  demo.CD = 1;
  form.DemoCount = 1;
  form.SetDemosPage();
  ASSERT_TRUE(demo.CanUninstall);
  prompts.answers = {true};
  form.UnButtonClick();
  EXPECT_FALSE(DirectoryExists(dir));
  EXPECT_TRUE(demo.NotInstalled);
  EXPECT_FALSE(demo.CanUninstall);
  EXPECT_EQ(demo.Uninstall, L"DG");
  EXPECT_FALSE(form.UnButton.Visible());
  // Its record went with it, so the Installed page finds nothing either.
  for (const wchar_t* key : {L"Rally", L"Rally_"}) EXPECT_FALSE(Settings().ValueExists(L"CD0598", key)) << key;
  form.SetInstalledPage();
  EXPECT_EQ(form.InstalledCount, 0);
  EXPECT_FALSE(Settings().ValueExists(L"CD0598", L"Rally"));
}

// An uninstaller that runs from a copy of itself, so that its own file can go with the folder:
// its first process ends at once, and the copy in the temporary folder removes the game a moment
// later. The flow goes on once the copy ended, without another click: the flags, the command
// list, the question about what was left and the page's refresh.
TEST_F(UninstallFlowTest, AnUninstallerThatHandsOverToItsCopyIsFollowedToItsEnd) {
  const std::wstring dir = Installed(L"Zaba Skok");
  const std::string program(dir.begin(), dir.end());  // the scratch folders' paths are ASCII
  const std::wstring copy =
      PlaceKitProgram(windows, L"~nsu.tmp\\Au_.exe", {"run-ms=700", "delete=" + program + "\\GAME.EXE"});
  const std::wstring uninstaller = PlaceKitProgram(games, L"Zaba Skok\\Uninstall Zaba.exe",
                                                   {"hand-over=" + std::string(copy.begin(), copy.end()), "run-ms=0"});
  RegKey::Create(HKEY_CURRENT_USER, L"Software\\Kvak Studio\\Zaba Skok");
  CatalogueItem& demo = Entry(form.DemoTable, 1);
  demo.Name = L"Zaba Skok";
  demo.ShortName = L"Zaba Skok";
  demo.GameName = L"GAME.EXE";
  demo.InstallType = 5;
  demo.InstalledDir = dir;
  demo.UnInstallName = L"\"" + uninstaller + L"\"";
  demo.Uninstall = L"RUDSoftware\\Kvak Studio";
  demo.NotInstalled = false;
  demo.CanUninstall = demo.CanRun = true;
  demo.CD = 1;
  form.DemoCount = 1;
  form.CurrentPage = kDriversPage;  // a page whose filler leaves the item alone
  prompts.answers = {true};
  form.UninstallProc(demo);

  EXPECT_TRUE(demo.NotInstalled) << "the flow took the uninstaller's first process for the whole uninstall";
  EXPECT_FALSE(demo.CanUninstall);
  EXPECT_FALSE(demo.CanRun);
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, L"Software\\Kvak Studio")) << "the command list did not run";
  ASSERT_EQ(prompts.shown.size(), 1u) << "no question about what the uninstaller left";
  EXPECT_NE(prompts.shown[0].text.find(UpperCase(dir)), std::wstring::npos) << prompts.shown[0].text;
  EXPECT_FALSE(DirectoryExists(dir));
}

// An item that runs from the CD records the folder of its test file, which it never installed:
// from the Installed page it only runs its command list, and no folder is offered.
TEST_F(UninstallFlowTest, AnItemRunFromTheCdRunsItsCommandsAndLeavesTheTestFilesFolder) {
  form.CdId = L"0599";
  const struct {
    const char* label;
    std::wstring folder;  // holds the test file and what the reader keeps there
    std::wstring details;
    bool onTheCd;  // the item is in the catalogue of the CD in the drive, as one run from it
  } cases[] = {
      {"SystemFolder", form.SystemDir, L"HRAD.INI,,FSHRAD.INI,1", false},
      {"UserFolder", form.DesktopFolder, L"HRAD.INI,,FDHRAD.INI,0", false},
      {"CdBoundOfThisIssue", form.SystemDir, L"HRAD.INI,,FSHRAD.INI,11", true},
      {"CdBoundOfAnotherIssue", form.DesktopFolder, L"HRAD.INI,,FDHRAD.INI,12", false},
  };
  for (const auto& c : cases) {
    prompts.shown.clear();
    prompts.answers = {true, true, true};
    CreateDirectoryW(c.folder.c_str(), nullptr);
    const std::wstring testFile = c.folder + L"HRAD.INI", kept = c.folder + L"LETTER.DOC";
    WritePrivateProfileStringW(L"Hrad", L"Level", L"3", testFile.c_str());
    WritePrivateProfileStringW(L"Mine", L"Kept", L"1", kept.c_str());
    const std::wstring section = c.onTheCd ? L"CD" + form.CdId : L"CD0399";
    Record(section, L"Hrad", c.folder.substr(0, c.folder.size() - 1), c.details);
    CatalogueItem& item = Entry(form.DemoTable, 1);
    item = CatalogueItem{};
    if (c.onTheCd) {
      item.Name = L"Hrad";
      item.InstallType = kRunsFromCd;
      form.DemoCount = 1;
    }

    UninstallFromInstalledPage(L"Hrad");
    EXPECT_TRUE(prompts.shown.empty()) << c.label;
    EXPECT_FALSE(FileExists(testFile)) << c.label << ": its command ran";
    EXPECT_TRUE(FileExists(kept)) << c.label;
    EXPECT_FALSE(Listed(L"Hrad")) << c.label;
    EXPECT_FALSE(Settings().ValueExists(section, L"Hrad_")) << c.label;
    DeleteFileW(kept.c_str());
    form.DemoCount = 0;
  }
}

TEST_F(UninstallFlowTest, TheTwoPetDemosLookAgainAtTheDemosSharingTheirInstaller) {
  for (const bool pets : {false, true}) {
    // Demos 1 and 3 still look installed, but their programs went with the shared installer.
    for (int n : {1, 3}) {
      CatalogueItem& shared = Entry(form.DemoTable, n);
      shared = CatalogueItem{};
      shared.Name = L"Shared " + std::to_wstring(n);
      shared.GameName = L"PET.EXE";
      shared.InstallType = 2;
      shared.InstalledDir = games.Path() + L"GONE";
      shared.CanUninstall = shared.CanRun = true;
    }
    form.DemoCount = 3;
    CatalogueItem pet;
    pet.Name = pets ? L"DOGZ II" : L"Other Pet";
    pet.GameName = L"GAME.EXE";
    pet.InstallType = 2;
    pet.InstalledDir = Installed(L"PET");
    form.CurrentPage = kDriversPage;
    prompts.answers = {true};
    form.UninstallProc(pet);
    ASSERT_FALSE(DirectoryExists(pet.InstalledDir));
    for (int n : {1, 3}) EXPECT_EQ(Entry(form.DemoTable, n).CanUninstall, !pets) << pet.Name << " demo " << n;
  }
}

}  // namespace
}  // namespace zarvo::testing

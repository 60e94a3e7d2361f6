// Items of the sample CD installed by their real setup programs, then uninstalled through the
// Uninstall label: their own uninstaller runs, its traces go, the leftover question takes what it
// could not remove (its own file), and detection finds the item gone.
#include <gtest/gtest.h>

#include "platform/environment.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "catalogue/catalogue_reader.h"
#include "core/text_helpers.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "run_program.h"
#include "scratch.h"
#include "scripted_prompts.h"

namespace zarvo {
namespace {

// The demo of the sample CD in E: whose folder on the CD is folder.
CatalogueItem Demo(const std::wstring& folder) {
  AnsiIniFile catalogue(L"E:\\ZARVO\\ZARVO95.INI", 1252);
  const MainSection main = ReadMainSection(catalogue);
  for (int n = 1; n <= main.Counts.DemoCount; ++n) {
    CatalogueItem item = ReadDemo(catalogue, n, L"E:", main.Edition);
    if (UpperCase(item.InstallDir).ends_with(L"\\" + folder)) return item;
  }
  ADD_FAILURE() << "no demo in the folder";
  return {};
}

// The machine's own folders, where the setup programs leave their traces; only the settings file
// is the test's own.
Environment MachineWithOwnSettings(const testing::ScratchFolder& settings) {
  Environment env = ProbeEnvironment();
  env.ProgramPath = L"E:\\ZARVO.EXE";
  env.SettingsPath = settings.Path() + L"zarvo.ini";
  env.OldRootSettingsPath = settings.Path() + L"none.ini";
  env.OldWindowsSettingsPath = settings.Path() + L"none.ini";
  return env;
}

class KitUninstall : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FileExists(L"E:\\ZARVO\\ZARVO95.INI")) << "the harness maps the sample CD as E:";
    ASSERT_TRUE(form.FormCreate());
    form.CdId = L"0598";
    form.DiscNumber = form.DiscCount = 1;
    form.DisplayLanguage = 0;
    form.ChangeLanguage();
  }

  // The demo of the sample CD in that folder as the only demo, installed by its setup program
  // into target.
  CatalogueItem& InstallDemo(const std::wstring& folder, const std::wstring& target) {
    CatalogueItem& demo = Entry(form.DemoTable, 1);
    demo = Demo(folder);
    form.DemoCount = 1;
    EXPECT_EQ(testing::RunToEnd(L"\"" + demo.InstallDir + L"\\" + demo.InstallName + L"\" \"" + target + L"\""), 0u);
    return demo;
  }

  ui::Application app;
  testing::ScratchFolder settings, games;
  testing::ScriptedPrompts prompts;
  Environment env = MachineWithOwnSettings(settings);
  TForm1 form{app, env, prompts};
};

TEST_F(KitUninstall, TheItemsOwnUninstallerThenTheLeftoverQuestion) {
  const std::wstring target = games.Path() + L"BOLTNUT";
  CatalogueItem& demo = InstallDemo(L"BOLTNUT", target);
  ASSERT_EQ(demo.InstallType, 4);
  const std::wstring entry = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + demo.RegUninstall;
  ASSERT_TRUE(RegKey::Open(HKEY_LOCAL_MACHINE, entry).IsOpen());

  form.SetDemosPage();
  ASSERT_TRUE(demo.CanUninstall);
  ASSERT_TRUE(form.UnButton.Visible());
  prompts.answers = {true};
  form.UnButtonClick();

  EXPECT_FALSE(RegKey::Open(HKEY_LOCAL_MACHINE, entry).IsOpen()) << "its uninstaller ran";
  // The uninstaller could not delete its own file; the user was offered it, said Yes, and it went.
  const std::wstring question = L"After uninstallation process some files has been left in directory " +
                                UpperCase(target) +
                                L". These are usually savegames, pictures or temporary files, that wasn't deleted. Do "
                                L"you want to delete them (recommended)?";
  EXPECT_EQ(prompts.shown, (std::vector<testing::Shown>{{L"confirm", question}}));
  EXPECT_FALSE(form.DirExists(target));
  EXPECT_TRUE(demo.NotInstalled);
  EXPECT_FALSE(demo.CanUninstall);
  EXPECT_EQ(demo.Uninstall, L"DE");
  form.SetDemosPage();
  EXPECT_FALSE(IniFile(env.SettingsPath).ValueExists(L"CD0598", demo.Name));
}

// A setup program that stays in the game's folder and uninstalls with /U: the menu runs it there,
// and once it is gone also clears the maker's Start-menu folder. Nothing is left to ask about.
TEST_F(KitUninstall, TheSetupProgramInTheFolderUninstallsAndTakesItself) {
  const std::wstring target = games.Path() + L"CROWN";
  CatalogueItem& demo = InstallDemo(L"CROWN", target);
  ASSERT_EQ(demo.InstallType, 6);
  const std::wstring sierraIni = env.WindowsDir + L"sierra.ini";
  const std::wstring startFolder = env.ProgramsFolder + L"Sierra";
  const std::wstring entry = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + demo.RegUninstall;
  ASSERT_TRUE(FileExists(target + L"\\SETUP.EXE"));
  ASSERT_TRUE(FileExists(startFolder + L"\\" + demo.Name + L".lnk"));

  form.SetDemosPage();
  ASSERT_TRUE(demo.CanUninstall) << "found through sierra.ini";
  ASSERT_EQ(demo.InstalledDir, target);
  form.UnButtonClick();

  EXPECT_EQ(prompts.shown, std::vector<testing::Shown>{}) << "no folder question, nothing left over";
  EXPECT_FALSE(form.DirExists(target));
  EXPECT_FALSE(form.DirExists(startFolder));
  EXPECT_EQ(IniFile(sierraIni).ReadString(L"Sierra", L"SierraDir", L""), L"");
  EXPECT_FALSE(RegKey::Open(HKEY_LOCAL_MACHINE, entry).IsOpen());
  EXPECT_TRUE(demo.NotInstalled);
  EXPECT_FALSE(demo.CanUninstall);
  form.SetDemosPage();
  EXPECT_FALSE(IniFile(env.SettingsPath).ValueExists(L"CD0598", demo.Name));
}

}  // namespace
}  // namespace zarvo

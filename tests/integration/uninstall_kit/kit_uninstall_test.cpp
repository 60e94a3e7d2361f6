// Items of the sample CD installed by their real setup programs, then uninstalled through the
// Uninstall label: their own uninstaller runs, its traces go, the leftover question takes what it
// could not remove (its own file), and detection finds the item gone.
#include <gtest/gtest.h>

#include "app/environment.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "catalogue/catalogue_reader.h"
#include "core/text_helpers.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "scratch.h"
#include "scripted_prompts.h"

namespace zarvo {
namespace {

DWORD RunToEnd(std::wstring command) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return static_cast<DWORD>(-1);
  WaitForSingleObject(process.hProcess, 60000);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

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

TEST(KitUninstall, TheItemsOwnUninstallerThenTheLeftoverQuestion) {
  ASSERT_TRUE(FileExists(L"E:\\ZARVO\\ZARVO95.INI")) << "the harness maps the sample CD as E:";
  ui::Application app;
  testing::ScratchFolder settings, games;
  testing::ScriptedPrompts prompts;
  Environment env = ProbeEnvironment();
  env.ProgramPath = L"E:\\ZARVO.EXE";
  env.SettingsPath = settings.Path() + L"zarvo.ini";
  env.OldRootSettingsPath = settings.Path() + L"none.ini";
  env.OldWindowsSettingsPath = settings.Path() + L"none.ini";
  TForm1 form(app, env, prompts);
  ASSERT_TRUE(form.FormCreate());
  form.CdId = L"0598";
  form.DiscNumber = form.DiscCount = 1;
  form.DisplayLanguage = 0;
  form.ChangeLanguage();

  CatalogueItem& demo = Entry(form.DemoTable, 1);
  demo = Demo(L"BOLTNUT");
  ASSERT_EQ(demo.InstallType, 4);
  form.DemoCount = 1;
  const std::wstring target = games.Path() + L"BOLTNUT";
  ASSERT_EQ(RunToEnd(L"\"" + demo.InstallDir + L"\\" + demo.InstallName + L"\" \"" + target + L"\""), 0u);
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

}  // namespace
}  // namespace zarvo

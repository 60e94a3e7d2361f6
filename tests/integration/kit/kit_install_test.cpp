// The sample CD's setup programs are real: each one, run by hand in the test prefix, leaves the
// trace that its item's detection method looks for, and detection finds the item where it went;
// its uninstaller removes the traces, and detection then deletes the install record.
#include <gtest/gtest.h>

#include "platform/environment.h"
#include "browser/zarvo_f.h"
#include "catalogue/catalogue_reader.h"
#include "platform/files.h"
#include "run_program.h"
#include "scratch.h"
#include "scripted_prompts.h"

namespace zarvo {
namespace {

struct KitCase {
  const char* label;
  const wchar_t* section;  // "Demo" or "Full"
  const wchar_t* folder;   // the item's folder on the CD, below its section's folder
};

void PrintTo(const KitCase& c, std::ostream* os) { *os << c.label; }

class KitInstallTest : public ::testing::TestWithParam<KitCase> {
 protected:
  // The item as the catalogue of the sample CD in E: describes it.
  static CatalogueItem Item(const KitCase& c) {
    AnsiIniFile catalogue(L"E:\\ZARVO\\ZARVO95.INI", 1252);
    const MainSection main = ReadMainSection(catalogue);
    const bool demo = std::wstring(c.section) == L"Demo";
    const int count = demo ? main.Counts.DemoCount : main.Counts.FullCount;
    for (int n = 1; n <= count; ++n) {
      CatalogueItem item = demo ? ReadDemo(catalogue, n, L"E:", main.Edition) : ReadFull(catalogue, n, L"E:", main.Edition);
      const std::wstring suffix = std::wstring(L"\\") + c.folder;
      if (item.InstallDir.size() > suffix.size() &&
          item.InstallDir.compare(item.InstallDir.size() - suffix.size(), suffix.size(), suffix) == 0)
        return item;
    }
    ADD_FAILURE() << "no item in " << std::string(c.label);
    return {};
  }

  ui::Application app;
  testing::ScratchFolder settings, games;
  testing::ScriptedPrompts prompts;
};

TEST_P(KitInstallTest, DetectionFindsWhatTheSetupProgramLeftAndLosesItAfterUninstall) {
  const KitCase& c = GetParam();
  ASSERT_TRUE(FileExists(L"E:\\ZARVO\\ZARVO95.INI")) << "the harness maps the sample CD as E:";
  // The machine's own folders, where the setup programs leave their shortcuts and INI files;
  // only the settings file is the test's own.
  Environment env = ProbeEnvironment();
  env.ProgramPath = L"E:\\ZARVO.EXE";
  env.SettingsPath = settings.Path() + L"zarvo.ini";
  env.OldRootSettingsPath = settings.Path() + L"none.ini";
  env.OldWindowsSettingsPath = settings.Path() + L"none.ini";
  TForm1 form(app, env, prompts);
  ASSERT_TRUE(form.FormCreate());
  form.CdId = L"0700";
  const IniFile record(env.SettingsPath);

  CatalogueItem item = Item(c);
  const std::wstring target = games.Path() + c.folder;
  ASSERT_EQ(testing::RunToEnd(L"\"" + item.InstallDir + L"\\" + item.InstallName + L"\" \"" + target + L"\""), 0u);
  form.CheckDemo(item);
  EXPECT_EQ(item.InstalledDir, target);
  EXPECT_TRUE(item.CanRun);
  EXPECT_FALSE(item.NotInstalled);
  EXPECT_EQ(record.ReadString(L"CD0700", item.Name, L""), target);

  ASSERT_EQ(testing::RunToEnd(L"\"" + target + L"\\UNINST.EXE\" -f\"" + target + L"\\UNINST.LOG\""), 0u);
  CatalogueItem again = Item(c);
  form.CheckDemo(again);
  EXPECT_TRUE(again.NotInstalled);
  EXPECT_FALSE(again.CanRun);
  EXPECT_FALSE(record.ValueExists(L"CD0700", item.Name));
  EXPECT_FALSE(record.ValueExists(L"CD0700", item.Name + L"_"));
}

INSTANTIATE_TEST_SUITE_P(SampleCd, KitInstallTest,
                         ::testing::Values(KitCase{"UninstallEntry", L"Demo", L"BOLTNUT"},
                                           KitCase{"UninstallLog", L"Full", L"BTANKS"},
                                           KitCase{"MachineVendorKey", L"Demo", L"ORBITAL"},
                                           KitCase{"StartMenuShortcut", L"Demo", L"MINERS"},
                                           KitCase{"UserVendorKey", L"Demo", L"KITE"},
                                           KitCase{"IniFile", L"Demo", L"PUCK"},
                                           KitCase{"DesktopShortcut", L"Demo", L"PINBALL"},
                                           KitCase{"CommandFolder", L"Demo", L"LIGHT"},
                                           KitCase{"SierraIni", L"Demo", L"CROWN"},
                                           KitCase{"UninstallProgramFolder", L"Demo", L"CHEF"}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zarvo

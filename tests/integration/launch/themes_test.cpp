// Installing a desktop theme in its three forms against the real system.
#include <gtest/gtest.h>

#include "launch_fixture.h"
#include "platform/files.h"

namespace zarvo {
namespace {

using testing::KitRun;

class ThemesTest : public testing::LaunchTest {
 protected:
  void SetUp() override {
    // The base goes first because it sets CdDrive, from which Theme() builds its folder.
    LaunchTest::SetUp();
    form.CurrentPage = kThemesPage;
    form.SelectedItem = 1;
  }
  // Rewrites entry 1, the selected one, in place. It creates no file on the CD, so a test that
  // needs the theme's files writes them itself.
  ThemeItem& Theme(const std::wstring& folder, const std::wstring& name) {
    ThemeItem& theme = Entry(form.ThemeTable, 1);
    theme.InstallDir = form.CdDrive + L"\\Themes\\" + folder;
    theme.InstallName = name;
    return theme;
  }
  std::wstring ThemesProgram() { return testing::PlaceKitProgram(cd, L"Themes\\Desktop Themes\\Desktop Themes.exe"); }
};

TEST_F(ThemesTest, ThemeWithItsOwnInstallerStartsIt) {
  Theme(L"Space", L"Setup.exe");
  const std::wstring installer = testing::PlaceKitProgram(cd, L"Themes\\Space\\Setup.exe");
  // The general themes program is on the CD as well, so starting the theme's own Setup.exe is a
  // real choice between two.
  ThemesProgram();
  form.InstallTheme();
  const std::vector<KitRun> ended = EndedRuns(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].program, installer);
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ThemesTest, WithoutAThemesProgramTheOneOnTheCdGetsTheThemeAsOneArgument) {
  // A capital ".EXE" is no installer: the exact-case test keeps such a theme file a theme.
  for (const wchar_t* name : {L"Rally Fever.Theme", L"Rally.EXE"}) {
    const ThemeItem& theme = Theme(L"Rally", name);
    const std::wstring program = ThemesProgram();
    // An empty folder stands for no installed themes program, which leads to the one on the CD.
    form.ThemesDir.clear();
    form.InstallTheme();
    const std::vector<KitRun> ended = EndedRuns(1);
    ASSERT_EQ(ended.size(), 1u) << name;
    EXPECT_EQ(ended[0].program, program);
    // The theme file itself is never written; what counts is the command line. The quotes keep a
    // name such as "Rally Fever.Theme" together as one argument.
    EXPECT_EQ(ended[0].arguments, L"\"" + theme.InstallDir + L"\\" + name + L"\"");
    trace.Clear();
  }
}

TEST_F(ThemesTest, InstalledThemesProgramGetsTheCopyAfterYes) {
  Theme(L"Rally", L"Rally Fever.Theme");
  cd.WriteFile(L"Themes\\Rally\\Rally Fever.Theme", "[Control Panel\\Desktop]\r\n");
  // A theme can bring a folder named like its file without the extension; after a yes both are
  // expected in the themes folder.
  cd.WriteFile(L"Themes\\Rally\\Rally Fever\\wallpaper.bmp", "BM");
  // Makes the opening of the copied theme visible as a run in the trace.
  testing::AssociateWithKit(L".theme", L"open");
  form.ThemesDir = games.Path() + L"Plus\\Themes";

  // Regression: the question was always the English one, and empty before a language was chosen.
  const struct {
    int language;
    std::wstring question;
  } languages[] = {
      {0, L"Do you want to install in " + form.ThemesDir + L" ?"},
      {1, L"Chcete instalovat do adresáře " + form.ThemesDir + L"?"},
      {5, L"Möchten Sie in " + form.ThemesDir + L" installieren?"},
      {10, L"Chcete instalovat do adresáře " + form.ThemesDir + L"?"},  // not chosen yet: Czech
  };
  for (const auto& l : languages) {
    form.DisplayLanguage = l.language;
    prompts.shown.clear();
    // Each round answers no, so the loop can go through the languages without installing anything;
    // the check after it confirms that no theme file was copied.
    prompts.answers = {false};
    form.InstallTheme();
    EXPECT_EQ(prompts.shown, (std::vector<testing::Shown>{{L"confirm", l.question}})) << l.language;
  }
  form.DisplayLanguage = 0;
  EXPECT_FALSE(FileExists(form.ThemesDir + L"\\Rally Fever.Theme"));

  prompts.answers = {true};
  form.InstallTheme();
  EXPECT_TRUE(FileExists(form.ThemesDir + L"\\Rally Fever.Theme"));
  EXPECT_TRUE(FileExists(form.ThemesDir + L"\\Rally Fever\\wallpaper.bmp"));
  // One run in total also covers the refusals: had a no started the program, its run would be in
  // this trace too.
  const std::vector<KitRun> ended = EndedRuns(1);
  ASSERT_EQ(ended.size(), 1u);
  // The path must be the copy in the themes folder, not the original on the CD.
  EXPECT_NE(ended[0].arguments.find(form.ThemesDir + L"\\Rally Fever.Theme"), std::wstring::npos) << ended[0].arguments;
}

}  // namespace
}  // namespace zarvo

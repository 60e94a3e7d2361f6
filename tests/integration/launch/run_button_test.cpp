// The Run label and RunProc against the real system: the version question, an item that becomes
// installed by running, music, video and trailers with and without a player, and the programs of
// the CD that the other pages start.
#include <gtest/gtest.h>

#include "core/text_helpers.h"
#include "launch_fixture.h"
#include "platform/ini_file.h"

namespace zarvo {
namespace {

using testing::KitRun;

class RunButtonTest : public testing::LaunchTest {
 protected:
  // An installed demo of games\folder whose programs are the kit's.
  CatalogueItem& InstalledDemo(const std::wstring& folder, const std::wstring& gameName) {
    // Fills entry 1 and selects it, so the same demo serves a direct RunProc and a click on the
    // Run label. The program file is not created here; each test places the files it wants found.
    AddDemos(1);
    CatalogueItem& demo = Entry(form.DemoTable, 1);
    demo.InstallType = 5;
    demo.InstalledDir = games.Path() + folder;
    demo.GameName = gameName;
    form.SelectedItem = 1;
    return demo;
  }
  void ShowPage(uint8_t page) {
    form.CurrentPage = page;
    form.SelectedItem = 1;
    // A click starts something just while the label is white, so the colour is set here; a test of
    // the grey label must change it after this call.
    form.RunButton.SetFontColor(kWhite);
  }
  // Keeps the error messages apart from questions, so that a choice or confirmation shown on the
  // way does not disturb the comparison.
  std::vector<testing::Shown> Errors() const {
    std::vector<testing::Shown> errors;
    for (const auto& shown : prompts.shown)
      if (shown.kind == L"error") errors.push_back(shown);
    return errors;
  }
};

TEST_F(RunButtonTest, TwoInstalledVersionsAskWhichOneAndStartTheChosenOne) {
  // GameName lists versions as file:caption pairs separated by semicolons. Here the captions
  // offered are "Software" and "3Dfx", in that order.
  CatalogueItem& demo = InstalledDemo(L"ORBITAL", L"ORBITAL.EXE:Software;ORB3DFX.EXE:3Dfx");
  testing::PlaceKitProgram(games, L"ORBITAL\\ORBITAL.EXE");
  const std::wstring accelerated = testing::PlaceKitProgram(games, L"ORBITAL\\ORB3DFX.EXE");
  // Choices count from 1, so 2 picks the second pair and ORB3DFX.EXE is expected to run.
  prompts.choices = {2};
  form.RunProc(demo);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0], (testing::Shown{L"choose", form.LanguageText(26)}));
  EXPECT_EQ(prompts.captionsShown[0], (std::vector<std::wstring>{L"Software", L"3Dfx"}));
  const std::vector<KitRun> ended = EndedRuns(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].program, accelerated);
}

TEST_F(RunButtonTest, OneInstalledVersionStartsWithoutAQuestionAndAClosedQuestionStartsNothing) {
  CatalogueItem& demo = InstalledDemo(L"ORBITAL", L"ORBITAL.EXE:Software;ORB3DFX.EXE:3Dfx");
  // Just one of the two listed files exists, so there is nothing to choose between; the list alone
  // does not bring up the question.
  const std::wstring software = testing::PlaceKitProgram(games, L"ORBITAL\\ORBITAL.EXE");
  form.RunProc(demo);
  EXPECT_TRUE(prompts.shown.empty());
  ASSERT_EQ(EndedRuns(1).size(), 1u);
  EXPECT_EQ(trace.Runs()[0].program, software);

  // Now both files exist, so the same item asks. No choice was queued, which stands for closing
  // the question.
  testing::PlaceKitProgram(games, L"ORBITAL\\ORB3DFX.EXE");
  form.RunProc(demo);  // nobody answers: the question is closed
  EXPECT_EQ(prompts.shown.size(), 1u);
  // A wrongly started program might not have reached the trace yet, so the children are waited out
  // before the runs are counted. The one run left is the first start's.
  ASSERT_TRUE(testing::StartedProgramsEnded());
  EXPECT_EQ(trace.Runs().size(), 1u) << "a closed question started a program";
}

TEST_F(RunButtonTest, RunLabelStartsOnlyWhileWhite) {
  InstalledDemo(L"RALLY", L"RALLY.EXE");
  testing::PlaceKitProgram(games, L"RALLY\\RALLY.EXE");
  ShowPage(kDemosPage);
  form.RunButton.SetFontColor(kGrey);
  form.RunButtonClick();
  // Handles whatever the click may have left in the message queue, so that a deferred start would
  // happen before the check.
  app.ProcessMessages();
  ASSERT_TRUE(testing::StartedProgramsEnded());
  EXPECT_TRUE(trace.Runs().empty()) << "the grey label started a program";
  // Once the white label's program has ended and nothing else runs, the trace holds every start:
  // one, not a late one of the grey label beside it.
  form.RunButton.SetFontColor(kWhite);
  form.RunButtonClick();
  EXPECT_TRUE(trace.AllEnded(1));
  ASSERT_TRUE(testing::StartedProgramsEnded());
  const std::vector<KitRun> ended = trace.Runs();
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_TRUE(ended[0].ended);
  EXPECT_EQ(ended[0].folder, games.Path() + L"RALLY");
}

TEST_F(RunButtonTest, ProgramOnTheCdThatWritesItsTestFileShowsAsInstalledAfterItEnded) {
  AddDemos(1);
  CatalogueItem& demo = Entry(form.DemoTable, 1);
  const std::wstring testFile = games.Path() + L"HRAD.INI";
  demo.InstallType = 0;
  demo.InstallDir = form.CdDrive + L"\\DEMOS\\HRAD";
  demo.GameName = L"HRAD.EXE";
  // The item counts as installed once this file exists. It lies in the games folder, away from the
  // CD folder the program runs from, and the kit copy creates it through its "create=" trailer
  // line.
  demo.TypeParam = testFile;
  testing::PlaceKitProgram(cd, L"DEMOS\\HRAD\\HRAD.EXE", {"create=" + std::string(testFile.begin(), testFile.end())});
  // The 300 ms make a missing wait visible: the trace read right after RunProc would still show
  // the run as open.
  const testing::EnvironmentValue runs(L"ZARVO_KIT_RUN_MS", L"300");
  Start();
  // The baseline: the test file does not exist yet, so the later change can be put down to the
  // run.
  ASSERT_FALSE(demo.CanUninstall);
  form.RunProc(demo);
  // It was waited for: the refresh came after the program's end and saw its test file.
  ASSERT_EQ(trace.Runs().size(), 1u);
  EXPECT_TRUE(trace.Runs()[0].ended);
  EXPECT_TRUE(demo.CanUninstall);
  // The install is also recorded on disk, in the CD's own section of the ini file under the item's
  // name.
  EXPECT_TRUE(IniFile(windows.Path() + L"zarvo.ini").ValueExists(L"CD" + form.CdId, demo.Name));
}

TEST_F(RunButtonTest, MusicVideoAndTrailersWarnWithoutAPlayerAndStillAskTheShell) {
  const struct {
    const char* label;
    const wchar_t* extension;
    const wchar_t* verb;
    const wchar_t* warning;
  } cases[] = {
      {"music", L".mp3", L"play", L"Please, you must install WinAmp or other MP3 player!"},
      {"video", L".mpg", L"open", L"Please, you must install DirectX Media or other MPEG player!"},
      {"trailer", L".mov", L"open", L"Musíte si nainstalovat QuickTime (je v sekci \"Ovladače\")!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::wstring file = std::wstring(L"MEDIA") + c.extension;
    games.WriteFile(L"MEDIA\\" + file, "media");
    // Called twice per case, before and after the association is made, so both passes take the
    // same route. A trailer goes through its table and the Run label; music and video go straight
    // to RunProc.
    auto run = [&] {
      if (std::string(c.label) == "trailer") {
        Entry(form.MovieTable, 1) = MovieItem{L"Trailer", L"", L"", L"", games.Path() + L"MEDIA", file, 0, L""};
        ShowPage(kTrailersPage);
        form.RunButtonClick();
      } else {
        // The item names the file in capitals, such as MEDIA.MP3, while the file on disk is
        // MEDIA.mp3. The path check below therefore compares both sides in upper case.
        CatalogueItem& item = InstalledDemo(L"MEDIA", UpperCase(file));
        item.InstallType = std::string(c.label) == "video" ? 20 : 0;
        form.RunProc(item);
      }
    };
    prompts.shown.clear();
    run();
    EXPECT_EQ(Errors(), (std::vector<testing::Shown>{{L"error", c.warning}}));
    // The shell may start a program late, so an empty trace means something just after the
    // children have ended.
    ASSERT_TRUE(testing::StartedProgramsEnded());
    EXPECT_TRUE(trace.Runs().empty()) << "nothing plays without an association";

    // The file and the item stay the same; the association alone makes the warning disappear and
    // the kit start. It is for this extension, so the next case again begins without a player.
    testing::AssociateWithKit(c.extension, c.verb);
    prompts.shown.clear();
    run();
    EXPECT_TRUE(Errors().empty());
    const std::vector<KitRun> ended = EndedRuns(1);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NE(UpperCase(ended[0].arguments).find(UpperCase(games.Path() + L"MEDIA\\" + file)), std::wstring::npos)
        << ended[0].arguments;
    // Starts the next case with an empty trace, so its checks for no run and then exactly one
    // hold. EndedRuns has already seen this run end, as Clear requires.
    trace.Clear();
  }
}

}  // namespace
}  // namespace zarvo

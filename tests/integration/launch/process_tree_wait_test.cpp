// WaitExec waits for the whole install, however many processes it goes through: a setup program
// that hands over to a second stage in the temporary folder, which hands over again, is waited for
// until the last one ends. What the install leaves running elsewhere as it ends (the game it
// offers to start), and a process that breaks away from the job, are not waited for.
#include <gtest/gtest.h>

#include "launch_fixture.h"
#include "platform/process.h"

namespace zarvo {
namespace {

using testing::KitRun;
using testing::PlaceKitProgram;

std::string Narrow(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

int timerTicks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++timerTicks; }

class ProcessTreeWaitTest : public testing::LaunchTest {
 protected:
  // The temporary folder of the menu (the test's Windows folder).
  std::wstring Temp() const { return form.TempDir; }

  const KitRun* RunOf(const std::vector<KitRun>& runs, const std::wstring& program) const {
    for (const KitRun& run : runs)
      if (run.program == program) return &run;
    return nullptr;
  }

  // A program that waits for this file to exist, which the test writes when it may end.
  std::wstring Release() const { return games.Path() + L"may-end"; }
  void LetItEnd() const { games.WriteFile(L"may-end"); }
};

TEST_F(ProcessTreeWaitTest, ReturnsWhenTheLastProcessOfAHandOverChainEndedAndTheWindowAnsweredMeanwhile) {
  const std::wstring third = PlaceKitProgram(windows, L"~stage\\THIRD.EXE", {"run-ms=800"});
  const std::wstring second =
      PlaceKitProgram(windows, L"~stage\\SECOND.EXE", {"hand-over=" + Narrow(third), "run-ms=0"});
  const std::wstring setup =
      PlaceKitProgram(cd, L"DEMOS\\ZABA\\SETUP.EXE", {"hand-over=" + Narrow(second), "run-ms=0"});
  timerTicks = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, CountTick);
  EXPECT_TRUE(form.WaitExec(setup, SW_SHOWNORMAL));
  KillTimer(nullptr, timer);

  const std::vector<KitRun> runs = trace.Runs();  // read at once: nothing may still be running
  ASSERT_EQ(runs.size(), 3u);
  for (const KitRun& run : runs) EXPECT_TRUE(run.ended) << run.program << " still ran when WaitExec came back";
  EXPECT_GT(timerTicks, 5) << "the thread's messages were not handled during the wait";
  EXPECT_EQ(app.Cursor(), nullptr);
}

// Started from a shell or a launcher that keeps its programs in a job, the menu is in a job
// itself; the install's job is then nested in it (Windows 8 on, and Wine 8), and followed as well.
// Each test runs in a process of its own, so the job stays this one's.
TEST_F(ProcessTreeWaitTest, FollowsTheWholeInstallWhenTheMenuItselfRunsInAJob) {
  const HANDLE outer = CreateJobObjectW(nullptr, nullptr);
  ASSERT_TRUE(AssignProcessToJobObject(outer, GetCurrentProcess()));
  const std::wstring second = PlaceKitProgram(windows, L"~stage\\SECOND.EXE", {"run-ms=600"});
  const std::wstring setup = PlaceKitProgram(cd, L"SETUP.EXE", {"hand-over=" + Narrow(second), "run-ms=0"});
  EXPECT_TRUE(form.WaitExec(setup, SW_SHOWNORMAL));
  const std::vector<KitRun> runs = trace.Runs();
  ASSERT_EQ(runs.size(), 2u);
  for (const KitRun& run : runs) EXPECT_TRUE(run.ended) << run.program << " still ran when WaitExec came back";
  CloseHandle(outer);
}

// "Run the game now": the installer starts the installed game and ends. Once no process of the
// install's own folders is left, the wait ends, with the game still running.
TEST_F(ProcessTreeWaitTest, TheGameTheInstallStartsAsItEndsIsNotWaitedFor) {
  const std::wstring game = PlaceKitProgram(games, L"Program Files\\Zaba\\ZABA.EXE", {"wait-for=" + Narrow(Release())});
  // The second stage starts the game, then goes on a little before it ends.
  const std::wstring second =
      PlaceKitProgram(windows, L"~stage\\SECOND.EXE", {"hand-over=" + Narrow(game), "run-ms=500"});
  const std::wstring setup =
      PlaceKitProgram(cd, L"DEMOS\\ZABA\\SETUP.EXE", {"hand-over=" + Narrow(second), "run-ms=0"});
  const DWORD start = GetTickCount();
  EXPECT_TRUE(form.WaitExec(setup, SW_SHOWNORMAL));
  const DWORD waited = GetTickCount() - start;

  const std::vector<KitRun> runs = trace.Runs();
  ASSERT_EQ(runs.size(), 3u);
  ASSERT_NE(RunOf(runs, second), nullptr);
  EXPECT_TRUE(RunOf(runs, second)->ended) << "the second stage was not waited for";
  ASSERT_NE(RunOf(runs, game), nullptr);
  EXPECT_FALSE(RunOf(runs, game)->ended) << "the wait lasted as long as the game";
  EXPECT_LT(waited, 20000u);
  LetItEnd();
  EXPECT_TRUE(trace.AllEnded(3));
}

TEST_F(ProcessTreeWaitTest, AProcessThatBreaksAwayFromTheJobIsNotWaitedFor) {
  const std::wstring away = PlaceKitProgram(windows, L"~stage\\AWAY.EXE", {"wait-for=" + Narrow(Release())});
  const std::wstring setup =
      PlaceKitProgram(cd, L"SETUP.EXE", {"hand-over=" + Narrow(away), "breakaway=1", "run-ms=300"});
  EXPECT_TRUE(form.WaitExec(setup, SW_SHOWNORMAL));

  const std::vector<KitRun> runs = trace.Runs();
  ASSERT_EQ(runs.size(), 2u) << "the job did not let the setup program start its process outside it";
  EXPECT_TRUE(RunOf(runs, setup) && RunOf(runs, setup)->ended);
  EXPECT_TRUE(RunOf(runs, away) && !RunOf(runs, away)->ended);
  LetItEnd();
  EXPECT_TRUE(trace.AllEnded(2));
}

// Windows refuses CreateProcess for a program whose manifest asks for administrator rights; the
// shell's "runas" verb then starts it, after asking the user. Wine never refuses, so the refusal is
// put in place of the creation; the shell and the wait are the real ones.
TEST_F(ProcessTreeWaitTest, AProgramThatNeedsRightsIsStartedThroughTheShellsRunasVerbAndWaitedFor) {
  const std::wstring setup = PlaceKitProgram(games, L"Needs Rights\\SETUP.EXE", {"run-ms=600"});
  const std::wstring folder = games.Path() + L"Needs Rights";
  int refused = 0;
  const ProcessCreator needsRights = [&](std::wstring&, const std::wstring&, DWORD, STARTUPINFOW&,
                                         PROCESS_INFORMATION&) {
    ++refused;
    SetLastError(740);  // ERROR_ELEVATION_REQUIRED
    return FALSE;
  };
  const StartedProcess started =
      StartProgram({setup, L"/lang cs"}, folder, SW_SHOWNORMAL, Follow::WithChildren, needsRights);
  ASSERT_TRUE(started.Started());
  started.WaitWithMessages();
  EXPECT_EQ(refused, 1);
  const std::vector<KitRun> runs = trace.Runs();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].ended) << "the wait did not follow the program the shell started";
  EXPECT_EQ(runs[0].arguments, L"/lang cs");
  EXPECT_EQ(runs[0].folder, folder);

  // Any other refusal is a program that cannot start: nothing is asked of the shell.
  trace.Clear();
  const ProcessCreator missing = [](std::wstring&, const std::wstring&, DWORD, STARTUPINFOW&, PROCESS_INFORMATION&) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  };
  EXPECT_FALSE(StartProgram({setup, L""}, folder, SW_SHOWNORMAL, Follow::WithChildren, missing).Started());
  Sleep(500);
  EXPECT_TRUE(trace.Runs().empty());
}

// The menu itself asks for nothing beyond the user's rights: Windows would otherwise guess from
// its installs that it is a setup program and ask for administrator rights at every start.
TEST(MenuManifest, AsksToRunWithTheUsersOwnRights) {
  const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr);
  const char* text = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  const std::string manifest(text, SizeofResource(nullptr, found));
  EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"), std::string::npos)
      << manifest;
}

}  // namespace
}  // namespace zarvo

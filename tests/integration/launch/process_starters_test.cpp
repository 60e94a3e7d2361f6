// The three process starters against the real system: programs started with their arguments in
// their own folder, waited for while the window's messages keep running, documents opened by the
// shell with their parameters, and the PDF reader installed from the CD when none is there.
#include <gtest/gtest.h>

#include "launch_fixture.h"
#include "platform/process.h"

namespace zarvo {
namespace {

using testing::EnvironmentValue;
using testing::KitRun;

// The timers here have no window, so a tick is counted when the thread's message loop dispatches
// it; a wait that blocked the thread would leave this at zero.
int timerTicks = 0;
void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD) { ++timerTicks; }
void CALLBACK PostQuitOnce(HWND, UINT, UINT_PTR id, DWORD) {
  // The timer is periodic, so it is stopped before the quit is posted; otherwise a later tick
  // could post another one.
  KillTimer(nullptr, id);
  PostQuitMessage(7);
}

class ProcessStartersTest : public testing::LaunchTest {};

TEST_F(ProcessStartersTest, WaitExecReturnsWhenTheProgramEndedAndTheWindowAnsweredMeanwhile) {
  const std::wstring program = testing::PlaceKitProgram(games, L"My Games\\Rally Fever\\RALLY.EXE");
  // Set before the start because a child gets its environment when it is created. A 700 ms run
  // leaves room for about 14 ticks of the 50 ms timer, so asking for more than 3 tolerates a slow
  // machine.
  const EnvironmentValue runs(L"ZARVO_KIT_RUN_MS", L"700");
  timerTicks = 0;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, CountTick);
  EXPECT_TRUE(form.WaitExec(program + L" -window C:\\x y", SW_SHOWNORMAL));
  KillTimer(nullptr, timer);

  // Read directly, not through EndedRuns, which would itself wait and so hide a WaitExec that
  // returned too early.
  const std::vector<KitRun> started = trace.Runs();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(started[0].ended) << "WaitExec came back before the program ended";
  // The command is unquoted although its path contains spaces, so these values show that it is
  // split after RALLY.EXE and not at the first space.
  EXPECT_EQ(started[0].arguments, L"-window C:\\x y");
  EXPECT_EQ(started[0].folder, games.Path() + L"My Games\\Rally Fever");
  EXPECT_GT(timerTicks, 3) << "the thread's messages were not handled during the wait";
  EXPECT_EQ(app.Cursor(), nullptr);
}

TEST_F(ProcessStartersTest, WhatCannotStartReturnsFalseAtOnceWithTheNormalCursor) {
  // Covers an empty command, a missing file in an existing folder, and a missing folder with
  // arguments behind the program.
  for (const std::wstring& command : {std::wstring(), games.Path() + L"NONE.EXE", games.Path() + L"No Such\\GAME.EXE -x"}) {
    EXPECT_FALSE(form.WaitExec(command, SW_SHOWNORMAL)) << command;
    EXPECT_FALSE(form.NormalExec(command, SW_SHOWNORMAL)) << command;
    EXPECT_EQ(app.Cursor(), nullptr) << command;
  }
  EXPECT_TRUE(trace.Runs().empty());
}

TEST_F(ProcessStartersTest, QuitDuringTheWaitIsLeftForTheApplicationsLoop) {
  const std::wstring program = testing::PlaceKitProgram(games, L"GAME.EXE");
  const EnvironmentValue runs(L"ZARVO_KIT_RUN_MS", L"600");
  // Fires at about 100 ms, well inside the 600 ms run, so the quit arrives during the wait.
  SetTimer(nullptr, 0, 100, PostQuitOnce);
  EXPECT_TRUE(form.WaitExec(program, SW_SHOWNORMAL));
  ASSERT_EQ(trace.Runs().size(), 1u);
  // The quit must not cut the wait short: the program has to have ended by the time WaitExec
  // returns.
  EXPECT_TRUE(trace.Runs()[0].ended);
  // Drains the queue until WM_QUIT turns up. Its wParam carries the exit code given to
  // PostQuitMessage, so 7 shows that it is the same quit, handed on intact.
  MSG message{};
  bool quit = false;
  while (!quit && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) quit = message.message == WM_QUIT;
  EXPECT_TRUE(quit);
  EXPECT_EQ(message.wParam, 7u);
}

TEST_F(ProcessStartersTest, NormalExecLeavesTheProgramRunning) {
  const std::wstring program = testing::PlaceKitProgram(games, L"Tools\\TOOL.EXE");
  const EnvironmentValue runs(L"ZARVO_KIT_RUN_MS", L"1500");
  EXPECT_TRUE(form.NormalExec(program + L" /setup", SW_SHOWNORMAL));
  // The trace may still be empty here, as the program need not have written its first line; the
  // loop then checks nothing. What it rejects is a run that ended before NormalExec returned.
  for (const KitRun& run : trace.Runs()) EXPECT_FALSE(run.ended);
  const std::vector<KitRun> ended = EndedRuns(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].arguments, L"/setup");
  EXPECT_EQ(ended[0].folder, games.Path() + L"Tools");
}

TEST_F(ProcessStartersTest, NormalExecOfAPageAlsoHasTheShellOpenIt) {
  testing::AssociateWithKit(L".htm", L"open");
  const std::wstring page = games.WriteFile(L"Site\\index.htm", "<html></html>");
  // The return value tells whether a program was created, so it is false even though the shell
  // goes on to open the page.
  EXPECT_FALSE(form.NormalExec(page, SW_SHOWNORMAL)) << "a page is no program";
  const std::vector<KitRun> ended = EndedRuns(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_NE(ended[0].arguments.find(page), std::wstring::npos) << ended[0].arguments;
}

TEST_F(ProcessStartersTest, ShellExecPassesWhatFollowsTheExtensionAsParameters) {
  testing::AssociateWithKit(L".doc", L"open");
  const std::wstring document = games.WriteFile(L"Manual\\GUIDE.DOC", "guide");
  // The command ends in GUIDE.DOCX, of which the part up to .DOC is the document and the remaining
  // X its parameter. The lower-case association still applies, since registry key names ignore
  // case.
  form.ShellExec(document + L"X", SW_SHOWNORMAL);
  const std::vector<KitRun> ended = EndedRuns(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].arguments, L"\"" + document + L"\" X");
}

TEST_F(ProcessStartersTest, PdfWithoutReaderRunsTheReadersInstallerFromTheCdFirst) {
  const std::wstring installer = testing::PlaceKitProgram(cd, L"Shareware\\Acrobat Reader\\ar40eng.exe");
  const std::wstring document = games.WriteFile(L"MANUAL.PDF", "%PDF-1.4");
  form.ShellExec(document, SW_SHOWNORMAL);
  // No .pdf association exists yet, and the single run shows that the installer was started and
  // the kit was not also given the document.
  std::vector<KitRun> ended = EndedRuns(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].program, installer);

  // With a reader the document goes straight to it.
  testing::AssociateWithKit(L".pdf", L"open");
  form.ShellExec(document, SW_SHOWNORMAL);
  // The trace still holds the installer's run, so the count is 2 and the new run is at index 1.
  // Its program is the built one, which the association names, not a placed copy.
  ended = EndedRuns(2);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[1].program, testing::KitProgramPath());
  EXPECT_NE(ended[1].arguments.find(document), std::wstring::npos) << ended[1].arguments;
}

}  // namespace
}  // namespace zarvo

// Launching under Wine, as ratios against references measured in the same run, each goal on one
// line with the medians of `rounds` rounds:
// - the processor time the menu takes while WaitExec waits for a three-process install of
//   `seconds` (a setup that hands over to a second stage, which hands over to a third), against
//   one core's time over the wait, and the same for a busy wait on one program (read the exit
//   code, handle messages, read again);
// - in a third wait another thread has the window repaint every 200 ms; the slowest answer is set
//   against a 50 ms budget, beside the same figure of the idle window in its message loop (what
//   the machine gives any window at the moment);
// - the time from a click on the Run label to the first instruction of the program it starts,
//   against CreateProcess of the same program directly, medians of alternating repetitions;
// - from the end of an uninstall's last process (an uninstaller that hands over to its copy, which
//   deletes the game) to the refreshed panel on the window, median and slowest of `repetitions`,
//   against a 200 ms budget.
//   launch_bench <kit program> <work folder> <seconds> <repetitions> <rounds>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "browser/colours.h"
#include "browser/pages.h"
#include "launch_session.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/shared_file.h"
#include "platform/text_file_writer.h"

namespace zarvo::bench {
namespace {

// Of the menu's thread: the benchmark's painter thread is not the menu's, and Wine drops an ended
// thread's time from the process's total.
double ProcessorSeconds() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto seconds = [](const FILETIME& t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
  };
  return seconds(kernel) + seconds(user);
}

struct WaitFigures {
  double processorPerCore = 0;
  double repaintMedianMs = 0, repaintNinetiethMs = 0, repaintMaxMs = 0;
};

// Runs wait(), with a second thread that asks the window to repaint every 200 ms when painting
// (the repaints' own work is then part of the processor time, so it is measured apart).
template <typename Wait>
WaitFigures MeasureWait(HWND window, bool painting, Wait wait) {
  std::atomic<bool> waiting{true}, painted{false};
  std::vector<double> repaints;
  std::thread painter([&] {
    while (painting && waiting) {
      Sleep(200);
      const LONGLONG start = Now();
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      if (waiting) repaints.push_back(Milliseconds(Now() - start));
    }
    painted = true;
  });
  const double processor = ProcessorSeconds();
  const LONGLONG start = Now();
  wait();
  const double wall = Milliseconds(Now() - start) / 1000.0;
  const double used = ProcessorSeconds() - processor;
  waiting = false;
  // The painter's last repaint needs this thread's message loop to come back.
  while (!painted) {
    ProcessPendingMessages();
    Sleep(1);
  }
  painter.join();
  WaitFigures figures;
  figures.processorPerCore = used / wall;
  figures.repaintMedianMs = Median(repaints);
  std::sort(repaints.begin(), repaints.end());
  if (!repaints.empty()) figures.repaintNinetiethMs = repaints[repaints.size() * 9 / 10];
  for (double ms : repaints) figures.repaintMaxMs = std::max(figures.repaintMaxMs, ms);
  return figures;
}

// The wait as the original loop does it: read the exit code, handle messages, read again.
void BusyWait(const std::wstring& program) {
  const StartedProcess process = StartProgram({program, L""}, L"", SW_SHOWNORMAL);
  DWORD code = STILL_ACTIVE;
  while (GetExitCodeProcess(process.Handle(), &code) && code == STILL_ACTIVE) ProcessPendingMessages();
}

// The window's own message loop with nothing else to do, for the same time.
void IdleLoop(int seconds) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
  for (ULONGLONG now; (now = GetTickCount64()) < end;) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    ProcessPendingMessages();
  }
}

// A copy of the kit program with trailer lines ("key=value"), as mkcd writes them.
std::wstring PlaceKit(const std::string& kit, const std::wstring& path, const std::vector<std::string>& lines) {
  std::string trailer;
  for (const std::string& line : lines) trailer += line + "\n";
  const std::string length = std::to_string(trailer.size());
  CreateDirectoryW(path.substr(0, path.rfind(L'\\')).c_str(), nullptr);
  WriteWholeFile(path, kit + trailer + "ZKIT" + std::string(12 - length.size(), '0') + length);
  return path;
}

std::string Narrow(const std::wstring& ascii) { return std::string(ascii.begin(), ascii.end()); }

// The performance counter of the last "ended=" line of the trace, or 0.
LONGLONG LastEnd(const std::wstring& trace) {
  const std::string text = ReadSharedFile(trace);
  const size_t at = text.rfind("ended=");
  return at == std::string::npos ? 0 : std::stoll(text.substr(at + 6));
}

// Confirms nothing: the uninstaller's own file stays in the folder, which the next round uses.
class NoPrompts final : public Prompts {
 public:
  void Inform(const std::wstring&) override {}
  void Error(const std::wstring&) override {}
  bool Confirm(const std::wstring&) override { return false; }
  void Plain(const std::wstring&) override {}
  int ChooseVersion(const std::wstring&, const std::vector<std::wstring>&) override { return 0; }
};

void Click(HWND window, const ui::Control& control) {
  const LPARAM at = MAKELPARAM(control.Left() + 4, control.Top() + 4);
  SendMessageW(window, WM_MOUSEMOVE, 0, at);
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(window, WM_LBUTTONUP, 0, at);
}

}  // namespace
}  // namespace zarvo::bench

int wmain(int argc, wchar_t** argv) {
  using namespace zarvo;
  using namespace zarvo::bench;
  if (argc != 6) return 2;
  const std::wstring kit = argv[1], work = argv[2];
  const int seconds = _wtoi(argv[3]), repetitions = _wtoi(argv[4]), rounds = std::max(1, _wtoi(argv[5]));
  NoPrompts prompts;
  LaunchSession session(work, prompts);
  TForm1& form = session.Form();
  const std::string kitBytes = ReadWholeFile(kit);
  const std::wstring game = PlaceKit(kitBytes, work + L"Game Folder\\GAME.EXE", {});
  const std::wstring trace = work + L"trace.txt";
  SetEnvironmentVariableW(L"ZARVO_KIT_TRACE", trace.c_str());
  // The install: a setup program that hands over to a second stage in the temporary folder (the
  // session's is the work folder), which hands over to the third, which works `seconds`.
  const std::wstring third =
      PlaceKit(kitBytes, work + L"~stage\\THIRD.EXE", {"run-ms=" + std::to_string(seconds * 1000)});
  const std::wstring second =
      PlaceKit(kitBytes, work + L"~stage\\SECOND.EXE", {"hand-over=" + Narrow(third), "run-ms=0"});
  const std::wstring setup =
      PlaceKit(kitBytes, work + L"Setup\\SETUP.EXE", {"hand-over=" + Narrow(second), "run-ms=0"});

  SetEnvironmentVariableW(L"ZARVO_KIT_RUN_MS", std::to_wstring(seconds * 1000).c_str());
  std::vector<double> waitingCpu, busyCpu, answerMedian, answerNinetieth, answerMax, idleMax;
  for (int round = 0; round < rounds; ++round) {
    waitingCpu.push_back(
        MeasureWait(form.Handle(), false, [&] { form.WaitExec(setup, SW_SHOWNORMAL); }).processorPerCore);
    busyCpu.push_back(MeasureWait(form.Handle(), false, [&] { BusyWait(game); }).processorPerCore);
    const WaitFigures answering = MeasureWait(form.Handle(), true, [&] { form.WaitExec(setup, SW_SHOWNORMAL); });
    answerMedian.push_back(answering.repaintMedianMs);
    answerNinetieth.push_back(answering.repaintNinetiethMs);
    answerMax.push_back(answering.repaintMaxMs);
    idleMax.push_back(MeasureWait(form.Handle(), true, [&] { IdleLoop(seconds); }).repaintMaxMs);
  }
  SetEnvironmentVariableW(L"ZARVO_KIT_RUN_MS", nullptr);

  // An installed demo on the Demos page, its Run label white.
  Entry(form.DemoTable, 1).InstallType = 5;
  Entry(form.DemoTable, 1).InstalledDir = work + L"Game Folder";
  Entry(form.DemoTable, 1).GameName = L"GAME.EXE";
  form.DemoCount = 1;
  form.CurrentPage = kDemosPage;
  form.SelectedItem = 1;
  form.RunButton.SetCaption(L"Run");
  form.RunButton.SetFontColor(kWhite);
  form.RunButton.Show();
  std::vector<double> clicked, direct;
  for (int k = 0; k < repetitions; ++k) {
    DeleteFileW(trace.c_str());
    LONGLONG start = Now();
    Click(form.Handle(), form.RunButton);
    std::vector<LONGLONG> started = TracedStarts(trace, 1);
    if (started.empty()) {
      std::fprintf(stderr, "the Run label's click started nothing\n");
      return 3;
    }
    clicked.push_back(Milliseconds(started[0] - start));

    DeleteFileW(trace.c_str());
    start = Now();
    if (!StartProgram({game, L""}, work + L"Game Folder", SW_SHOWNORMAL).Started()) return 4;
    started = TracedStarts(trace, 1);
    if (started.empty()) {
      std::fprintf(stderr, "CreateProcess started nothing\n");
      return 3;
    }
    direct.push_back(Milliseconds(started[0] - start));
    ProcessPendingMessages();
  }

  // An uninstall whose uninstaller hands over to its copy in the temporary folder; the copy
  // deletes the game and ends, and the flow refreshes the Demos page.
  const std::wstring folder = work + L"Zaba Skok";
  const std::wstring copy =
      PlaceKit(kitBytes, work + L"~nsu.tmp\\Au_.exe", {"run-ms=200", "delete=" + Narrow(folder) + "\\ZABA.EXE"});
  const std::wstring uninstaller =
      PlaceKit(kitBytes, folder + L"\\Uninstall Zaba.exe", {"hand-over=" + Narrow(copy), "run-ms=0"});
  std::vector<double> refreshed;
  for (int k = 0; k < repetitions; ++k) {
    WriteWholeFile(folder + L"\\ZABA.EXE", "game");
    CatalogueItem& demo = Entry(form.DemoTable, 1);
    demo.InstallType = 5;
    demo.DirDetect = 9;  // the uninstaller's folder
    demo.InstalledDir = folder;
    demo.GameName = L"ZABA.EXE";
    demo.UnInstallName = L"\"" + uninstaller + L"\"";
    demo.NotInstalled = false;
    demo.CanUninstall = demo.CanRun = true;
    form.DemoCount = 1;
    form.CurrentPage = kDemosPage;
    form.SelectedItem = 1;
    DeleteFileW(trace.c_str());
    form.UninstallProc(demo);
    ProcessPendingMessages();  // the panel's repaint
    const LONGLONG shown = Now();
    const LONGLONG ended = LastEnd(trace);
    if (ended == 0 || demo.CanUninstall) {
      std::fprintf(stderr, "the uninstall did not end as it should\n");
      return 5;
    }
    refreshed.push_back(Milliseconds(shown - ended));
  }
  const double slowestRefresh = *std::max_element(refreshed.begin(), refreshed.end());

  std::printf("waiting %d s for a three-process install, medians of %d rounds:\n", seconds, rounds);
  std::printf(
      "  WaitExec processor time per core %.4f (busy wait of one program %.3f), against 1%%: %.2f"
      " (goal <= 1.00)\n",
      Median(waitingCpu), Median(busyCpu), Median(waitingCpu) / 0.01);
  std::printf(
      "  repaint answered meanwhile: median %.1f ms, 90th percentile %.1f ms, slowest %.1f ms;"
      " slowest against 50 ms: %.2f (goal <= 1.00)\n",
      Median(answerMedian), Median(answerNinetieth), Median(answerMax), Median(answerMax) / 50.0);
  std::printf("  the idle window's slowest repaint at the same time: %.1f ms; the waiting window's against it: %.2f\n",
              Median(idleMax), Median(answerMax) / Median(idleMax));
  std::printf(
      "Run label click to the program's first instruction: median %.1f ms, CreateProcess directly %.1f ms,"
      " ratio %.2f (goal <= 1.20; %d repetitions each)\n",
      Median(clicked), Median(direct), Median(clicked) / Median(direct), repetitions);
  std::printf(
      "End of an uninstall's last process to the refreshed panel: median %.1f ms, slowest %.1f ms of %d;"
      " slowest against 200 ms: %.2f (goal <= 1.00)\n",
      Median(refreshed), slowestRefresh, repetitions, slowestRefresh / 200.0);
  std::fflush(stdout);
  return 0;
}

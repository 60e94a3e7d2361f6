// Stands in for a game, tool, player or update program on the sample CD. By default it ends at
// once with exit code 0, so the menu's Run and the tests can start it without anything to close.
// For the tests it can also:
//   - append a trace line to the file named by ZARVO_KIT_TRACE: when it started (the performance
//     counter, comparable between processes), its own path, its arguments and its working folder;
//     and one more line with the counter and its path when it ends;
//   - keep running for ZARVO_KIT_RUN_MS milliseconds, or for as long as its trailer's "run-ms=";
//   - create the files its trailer names ("create=<path>"), as a game writes its settings file;
//   - run until the file its trailer names as "wait-for=<path>" exists (a minute at most), so that
//     a test decides when the installer it stands for is done;
//   - start the program its trailer names as "hand-over=<path>" and end without waiting for it,
//     as a bootstrap setup or an uninstaller that runs from a copy does ("breakaway=1": started
//     outside the job of its starter, exit code 5 when the job does not allow that);
//   - delete the files its trailer names ("delete=<path>") as its last step, as the copy of an
//     uninstaller deletes the game once the user confirmed.
#include <windows.h>

#include <string>

#include "kit_hand_over.h"
#include "kit_trace.h"
#include "kit_trailer.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  kit::TraceStart();
  const kit::Trailer trailer = kit::ReadOwnTrailer();
  for (auto [at, end] = trailer.values.equal_range("create"); at != end; ++at)
    kit::WriteWholeFile(kit::Wide(at->second), "[Kit]\r\nCreated=1\r\n");
  int code = 0;
  if (const std::string next = trailer.Value("hand-over"); !next.empty())
    code = kit::HandOver(kit::Wide(next), trailer.Value("breakaway") == "1") ? 0 : 5;
  if (const std::string awaited = trailer.Value("wait-for"); !awaited.empty()) kit::WaitForFile(kit::Wide(awaited));
  std::wstring run = kit::Wide(trailer.Value("run-ms"));
  if (run.empty()) run = kit::Environment(L"ZARVO_KIT_RUN_MS");
  if (!run.empty()) Sleep(wcstoul(run.c_str(), nullptr, 10));
  for (auto [at, end] = trailer.values.equal_range("delete"); at != end; ++at)
    DeleteFileW(kit::Wide(at->second).c_str());
  LARGE_INTEGER ended;
  QueryPerformanceCounter(&ended);
  kit::AppendTrace("ended=" + std::to_string(ended.QuadPart) + "\tprogram=" + kit::Utf8(kit::OwnPath()) + "\n");
  return code;
}

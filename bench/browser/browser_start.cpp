// Start-up to the first painted Demos page, timed from the creation of the process.
//   browser_start <figure file>
//   browser_start --settings      writes the bench's settings file first, outside any timing
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <string>

#include "browser_session.h"
#include "platform/start_timing.h"
#include "start_clock.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  zarvo::MarkStartStep("entry point");
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count < 2) return 2;
  const std::wstring argument = argv[1];
  LocalFree(argv);
  if (argument == L"--settings") {
    zarvo::bench::WriteBenchSettings();
    return 0;
  }
  zarvo::bench::BrowserSession session;
  if (!session.Open()) return 1;
  session.form->Update();  // the first paint: the Demos page on the screen
  GdiFlush();
  zarvo::MarkStartStep("first paint");
  zarvo::bench::WriteFigure(argument, zarvo::MillisecondsSinceProcessCreation());
  return 0;
}

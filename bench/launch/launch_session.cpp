/*
 * Opens the main window with its folders and settings files placed under one work folder, and
 * supplies timing helpers. The form is created, positioned and shown during construction, so a
 * session is ready for use at once. Trace starts and Now are both raw performance counter ticks,
 * so their differences go through Milliseconds before a Median is taken.
 */
#include "launch_session.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/shared_file.h"

namespace zarvo::bench {

LaunchSession::LaunchSession(const std::wstring& work) : LaunchSession(work, messageBoxes_) {}

LaunchSession::LaunchSession(const std::wstring& work, Prompts& prompts) : work_(work) {
  Environment env;
  env.ProgramPath = L"Z:\\ZARVO.EXE";
  env.WindowsDir = work;
  env.SystemDir = work + L"system\\";
  env.TempDir = work;
  env.ProgramsFolder = work + L"Programs\\";
  env.DesktopFolder = work + L"Desktop\\";
  env.WindowsName = L"Windows NT";
  env.SettingsPath = work + L"zarvo.ini";
  env.OldRootSettingsPath = work + L"old1.ini";
  env.OldWindowsSettingsPath = work + L"old2.ini";
  form_ = std::make_unique<TForm1>(app_, env, prompts);
  form_->FormCreate();
  form_->SetPosition(0, 0);
  form_->Show();
}

// Rereads the whole trace every 5 ms, so starts from an unfinished pass are dropped; a timeout
// gives an empty vector.
std::vector<LONGLONG> TracedStarts(const std::wstring& trace, size_t count) {
  for (int waited = 0; waited < 10000; waited += 5) {
    std::vector<LONGLONG> starts;
    size_t ended = 0;
    const std::string text = ReadSharedFile(trace);
    for (size_t at = 0; at < text.size();) {
      const size_t end = text.find('\n', at);
      const std::string line = text.substr(at, end - at);
      // A last line without a newline is still parsed, then ends the loop.
      at = end == std::string::npos ? text.size() : end + 1;
      if (line.compare(0, 8, "started=") == 0) starts.push_back(std::stoll(line.substr(8)));
      if (line.compare(0, 5, "ended") == 0) ++ended;
    }
    if (starts.size() >= count && ended >= count) return starts;
    Sleep(5);
  }
  return {};
}

LONGLONG Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

double Milliseconds(LONGLONG ticks) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // An even count takes the upper middle value: 1, 2, 3, 4 gives 3.
  return values[values.size() / 2];
}

}  // namespace zarvo::bench

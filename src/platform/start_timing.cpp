/*
 * Appends one line per step to a log, with the milliseconds since the process was created. Each
 * line is flushed at once, so it is kept even if a later step crashes.
 */
#include "platform/start_timing.h"

#include <windows.h>

#include <cstdio>

namespace zarvo {
namespace {

// Opened on the first mark; stays null, and every mark returns at once, without the variable.
FILE* LogFile() {
  static FILE* const file = [] {
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"ZARVO_TIMING_LOG", path, MAX_PATH);
    // A length of MAX_PATH or more means the value did not fit, so path holds nothing usable.
    return length > 0 && length < MAX_PATH ? _wfopen(path, L"a") : nullptr;
  }();
  return file;
}

}  // namespace

void MarkStartStep(const char* step) {
  FILE* const file = LogFile();
  if (!file) return;
  std::fprintf(file, "%9.1f %s\n", MillisecondsSinceProcessCreation(), step);
  std::fflush(file);
}

double MillisecondsSinceProcessCreation() {
  FILETIME creation{}, exited{}, kernel{}, user{}, now{};
  GetProcessTimes(GetCurrentProcess(), &creation, &exited, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  const auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  // FILETIME counts units of 100 ns, so 25,000 ticks give 2.5 ms.
  return static_cast<double>(ticks(now) - ticks(creation)) / 10000.0;
}

}  // namespace zarvo

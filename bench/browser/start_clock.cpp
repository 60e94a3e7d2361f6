#include "start_clock.h"

#include <windows.h>

#include <cstdio>

namespace zarvo::bench {

double MillisecondsSinceProcessStart() {
  FILETIME creation{}, exited{}, kernel{}, user{}, now{};
  GetProcessTimes(GetCurrentProcess(), &creation, &exited, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  const auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return static_cast<double>(ticks(now) - ticks(creation)) / 10000.0;
}

void WriteFigure(const std::wstring& path, double milliseconds) {
  // Written under another name first, so that the script never reads half a file.
  const std::wstring part = path + L".part";
  if (FILE* file = _wfopen(part.c_str(), L"w")) {
    std::fprintf(file, "%.1f\n", milliseconds);
    std::fclose(file);
    MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
  }
}

}  // namespace zarvo::bench

#include "start_clock.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include <cstdio>

namespace zarvo::bench {

void WriteFigure(const std::wstring& path, double milliseconds) {
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  // Written under another name first, so that the script never reads half a file.
  const std::wstring part = path + L".part";
  if (FILE* file = _wfopen(part.c_str(), L"w")) {
    std::fprintf(file, "%.1f %llu %llu\n", milliseconds, static_cast<unsigned long long>(memory.WorkingSetSize / 1024),
                 static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024));
    std::fclose(file);
    MoveFileExW(part.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
  }
}

}  // namespace zarvo::bench

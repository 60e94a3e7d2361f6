// unpack_bench ARCHIVE TARGET [REPEATS]: ExtractFiles of ARCHIVE through TRAR, with a block
// callback like the unpacking window's, into the new folders TARGET\1 .. TARGET\REPEATS;
// prints the median "ms <time>" of one extraction.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "install/rar_arc.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: unpack_bench ARCHIVE TARGET [REPEATS]\n");
    return 2;
  }
  const int repeats = argc == 4 ? std::max(1, _wtoi(argv[3])) : 1;
  CreateDirectoryW(argv[2], nullptr);
  std::vector<double> times;
  int errors = 0;
  int64_t bytes = 0;
  for (int i = 1; i <= repeats; ++i) {
    zarvo::TRAR rar;
    rar.ArchiveName = argv[1];
    rar.TargetDir = std::wstring(argv[2]) + L"\\" + std::to_wstring(i);
    CreateDirectoryW(rar.TargetDir.c_str(), nullptr);
    rar.OnError = [&](int) { ++errors; };
    rar.OnProcessData = [&](const uint8_t*, uint32_t size, int64_t) {
      bytes += size;
      return 1;
    };
    times.push_back(TimedMs([&] { rar.ExtractFiles(); }));
  }
  std::sort(times.begin(), times.end());
  std::printf("ms %.2f errors %d bytes %lld\n", times[times.size() / 2], errors,
              static_cast<long long>(bytes / repeats));
  return errors == 0 ? 0 : 1;
}

// create_files_floor TARGET FOLDERS FILES SIZE: the floor files (floor_files.h) created by a
// process of their own, timed as unpack_window_bench times the layer.
#include <cstdio>
#include <cstdlib>

#include "bench_clock.h"
#include "floor_files.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: create_files_floor TARGET FOLDERS FILES SIZE\n");
    return 2;
  }
  const std::wstring target = argv[1];
  CreateDirectoryW(target.c_str(), nullptr);
  int failures = 0;
  const double ms = TimedMs(
      [&] { failures = zarvo::bench::CreateFloorFiles(target, _wtoi(argv[2]), _wtoi(argv[3]), _wtoi(argv[4])); });
  std::printf("ms %.1f errors %d\n", ms, failures);
  return failures == 0 ? 0 : 1;
}

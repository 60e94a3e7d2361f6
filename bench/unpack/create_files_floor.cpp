// create_files_floor TARGET FOLDERS FILES SIZE: the least a Win32 program does to put the
// 10,000-file archive's tree on disk (FOLDERS folders, FILES files of SIZE bytes spread over them,
// one CreateFileW, WriteFile and CloseHandle each, the archive's bytes 0 to 255 over and over),
// timed as unpack_window_bench times the layer.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_clock.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: create_files_floor TARGET FOLDERS FILES SIZE\n");
    return 2;
  }
  const std::wstring target = argv[1];
  const int folders = _wtoi(argv[2]), files = _wtoi(argv[3]), size = _wtoi(argv[4]);
  std::vector<char> data(static_cast<size_t>(size));
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i & 0xFF);
  CreateDirectoryW(target.c_str(), nullptr);
  int failures = 0;
  const double ms = TimedMs([&] {
    for (int d = 0; d < folders; ++d) CreateDirectoryW((target + L"\\D" + std::to_wstring(d)).c_str(), nullptr);
    for (int f = 0; f < files; ++f) {
      const std::wstring name = target + L"\\D" + std::to_wstring(f % folders) + L"\\F" + std::to_wstring(f) + L".DAT";
      const HANDLE file =
          CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      DWORD written = 0;
      if (file == INVALID_HANDLE_VALUE || !WriteFile(file, data.data(), static_cast<DWORD>(size), &written, nullptr))
        ++failures;
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
  });
  std::printf("ms %.1f errors %d\n", ms, failures);
  return failures == 0 ? 0 : 1;
}

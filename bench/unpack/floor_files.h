#pragma once
// The least a Win32 program does to put the 10,000-file archive's tree on disk: FOLDERS folders
// D0.., then FILES files of SIZE bytes spread over them in the archive's order (file f in folder
// f % FOLDERS), one CreateFileW, WriteFile and CloseHandle each, the archive's bytes 0 to 255 over
// and over. The floor that the unpacking of that archive is measured against.
#include <windows.h>

#include <string>
#include <vector>

namespace zarvo::bench {

// The number of files that could not be written.
inline int CreateFloorFiles(const std::wstring& target, int folders, int files, int size) {
  std::vector<char> data(static_cast<size_t>(size));
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i & 0xFF);
  int failures = 0;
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
  return failures;
}

}  // namespace zarvo::bench

/*
 * Serves positioned reads from an archive file that is opened once for reading; each read carries
 * its own offset, so callers may read in any order.
 */
#include "install/rar_file_source.h"

namespace zarvo {

RarFileSource::RarFileSource(const std::wstring& path)
    : file_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                        FILE_FLAG_SEQUENTIAL_SCAN, nullptr)) {
  LARGE_INTEGER size{};
  if (IsOpen() && GetFileSizeEx(file_, &size)) size_ = size.QuadPart;
}

RarFileSource::~RarFileSource() {
  if (IsOpen()) CloseHandle(file_);
}

int64_t RarFileSource::ReadAt(int64_t offset, uint8_t* buffer, size_t size) {
  int64_t total = 0;
  while (size > 0) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    // ReadFile counts in 32 bits, so a larger request goes in pieces of at most 1 GiB; a 2.5 GiB
    // read takes at least three.
    const DWORD want = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
    DWORD got = 0;
    if (!ReadFile(file_, buffer, want, &got, &at)) return GetLastError() == ERROR_HANDLE_EOF ? total : -1;
    if (got == 0) break;
    total += got;
    offset += got;
    buffer += got;
    size -= got;
  }
  return total;
}

}  // namespace zarvo

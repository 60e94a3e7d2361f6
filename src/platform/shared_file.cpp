/*
 * Reads a file's raw bytes in blocks, without decoding them.
 */
#include "platform/shared_file.h"

#include <windows.h>

namespace zarvo {

std::string ReadSharedFile(const std::wstring& path) {
  // Sharing must allow writing and deleting, or the open would fail while another program holds
  // the file with those rights.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char block[4096];
  DWORD read = 0;
  while (ReadFile(file, block, sizeof block, &read, nullptr) && read > 0) text.append(block, read);
  CloseHandle(file);
  return text;
}

}  // namespace zarvo

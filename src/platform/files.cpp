/*
 * Answers questions about paths through Win32 calls, reads whole files block by block and copies
 * folders through the shell. Reading throws FileError, while the other functions show failure in
 * what they return: false, -1, an empty string, a stamp marked absent or the path unchanged. No
 * state is kept between calls, so an answer about a file may be out of date by the time it is
 * used.
 */
#include "platform/files.h"

#include <shellapi.h>

#include <vector>

namespace zarvo {

std::string ReadWholeFile(const std::wstring& path) {
  // The callback never gives up, so the optional holds a value whenever the call returns.
  return *ReadWholeFile(path, [] { return true; });
}

std::optional<std::string> ReadWholeFile(const std::wstring& path, const std::function<bool()>& between) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw FileError(L"Cannot open file \"" + path + L"\".");
  std::string content;
  char block[65536];
  DWORD read = 0;
  BOOL ok = TRUE;
  bool goOn = true;
  // A successful read of zero bytes is the end of the file. Testing goOn first stops before
  // another block is read, and leaves ok true.
  while (goOn && (ok = ReadFile(file, block, sizeof block, &read, nullptr)) && read > 0) {
    content.append(block, read);
    goOn = between();
  }
  CloseHandle(file);
  if (!goOn) return std::nullopt;
  if (!ok) throw FileError(L"Cannot open file \"" + path + L"\".");
  return content;
}

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileStamp StampOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
  return {true, (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime,
          (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow};
}

std::wstring SpeltAsOnDisk(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return path;
  FindClose(search);
  // The colon counts as a separator for "C:zarvo.ini", which keeps "C:" in front of the found
  // name. A bare name keeps no prefix.
  const size_t folderEnd = path.find_last_of(L"\\/:");
  return path.substr(0, folderEnd == std::wstring::npos ? 0 : folderEnd + 1) + found.cFileName;
}

bool FolderExists(const std::wstring& path) {
  std::wstring folder = path;
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  // "C:\" has become "C:" here and is refused, while "C:\a" has four characters and goes on to the
  // disk.
  if (folder.size() <= 3) return false;
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsDirectory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int64_t FileSizeOf(const std::wstring& name) {
  wchar_t absolute[MAX_PATH];
  if (GetFullPathNameW(name.c_str(), MAX_PATH, absolute, nullptr) == 0) return -1;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(absolute, &found);
  if (search == INVALID_HANDLE_VALUE) return -1;
  FindClose(search);
  return (static_cast<int64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
}

bool CopyFolder(HWND owner, const std::wstring& source, const std::wstring& destination) {
  // The shell copies nothing and reports success for a pattern without matches.
  if (!IsDirectory(source)) return false;
  const std::wstring pattern = source + L"\\*.*";
  // The shell wants lists ending in two NULs.
  std::vector<wchar_t> from(pattern.begin(), pattern.end()), to(destination.begin(), destination.end());
  from.insert(from.end(), 2, L'\0');
  to.insert(to.end(), 2, L'\0');
  SHFILEOPSTRUCTW operation{};
  operation.hwnd = owner;
  operation.wFunc = FO_COPY;
  operation.pFrom = from.data();
  operation.pTo = to.data();
  // Errors still show, because FOF_NOERRORUI is not among the flags.
  operation.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOCONFIRMMKDIR;
  const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  const int failed = SHFileOperationW(&operation);
  // SetCursor returns null when no cursor was shown before.
  SetCursor(previous ? previous : LoadCursorW(nullptr, IDC_ARROW));
  // An aborted operation can still return zero, so both are checked.
  return failed == 0 && !operation.fAnyOperationsAborted;
}

std::wstring GetEnvVar(const std::wstring& name) {
  // This size counts the terminating null, the second call's length does not: "abc" gives 4, then
  // 3, and the resize drops the extra character.
  const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(name.c_str(), value.data(), size);
  value.resize(length);
  return value;
}

}  // namespace zarvo

#include "platform/ini_file.h"

#include <windows.h>

#include "core/number_text.h"

namespace zarvo {
namespace {

// The profile functions rewrite the whole file and, on a full disk, leave it cut short while
// reporting success: a write is tried only when the disk could take the whole file anew.
bool RoomToRewrite(const std::wstring& path, size_t added) {
  // A plain name lies in the Windows folder, which the profile functions find themselves.
  const size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return true;
  WIN32_FILE_ATTRIBUTE_DATA data;
  const uint64_t size = GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)
                            ? (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow
                            : 0;
  const std::wstring folder = path.substr(0, slash + 1);
  ULARGE_INTEGER free;
  // Where the free space is unknown, the write itself decides.
  if (!GetDiskFreeSpaceExW(folder.c_str(), &free, nullptr, nullptr)) return true;
  return free.QuadPart >= size + 2 * added + 64;
}

}  // namespace

std::wstring IniFile::ReadString(const std::wstring& section, const std::wstring& key,
                                 const std::wstring& fallback) const {
  wchar_t buffer[kProfileValueLimit + 1];
  const DWORD length = GetPrivateProfileStringW(section.c_str(), key.c_str(), fallback.c_str(), buffer,
                                                kProfileValueLimit + 1, path_.c_str());
  return std::wstring(buffer, length);
}

int IniFile::ReadInteger(const std::wstring& section, const std::wstring& key, int fallback) const {
  return ParseIntegerText(ReadString(section, key, L"")).value_or(fallback);
}

bool IniFile::ReadBool(const std::wstring& section, const std::wstring& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

bool IniFile::ValueExists(const std::wstring& section, const std::wstring& key) const {
  // Two different defaults tell a missing key from one whose value equals a default.
  return ReadString(section, key, L"\x1") != L"\x1" || ReadString(section, key, L"\x2") != L"\x2";
}

void IniFile::WriteString(const std::wstring& section, const std::wstring& key,
                          const std::wstring& value) const {
  const size_t added = section.size() + key.size() + value.size();
  if (!RoomToRewrite(path_, added)) {
    // Without room only a value that is there already counts as written.
    Written(ReadString(section, key, L"\x1") == value);
    return;
  }
  Written(WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), path_.c_str()) != FALSE);
}

void IniFile::WriteInteger(const std::wstring& section, const std::wstring& key, int value) const {
  WriteString(section, key, std::to_wstring(value));
}

void IniFile::WriteBool(const std::wstring& section, const std::wstring& key, bool value) const {
  WriteString(section, key, value ? L"1" : L"0");
}

void IniFile::DeleteKey(const std::wstring& section, const std::wstring& key) const {
  Written(WritePrivateProfileStringW(section.c_str(), key.c_str(), nullptr, path_.c_str()) != FALSE);
}

void IniFile::Written(bool succeeded) const {
  if (!succeeded && writeFailure_) writeFailure_(path_);
}

}  // namespace zarvo

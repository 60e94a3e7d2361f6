#include "platform/ini_file.h"

#include <windows.h>

#include <cwchar>

#include "core/number_text.h"
#include "platform/kept_sections.h"

namespace zarvo {
namespace {

// A list of names ending in a double null, read into a buffer that grows until the whole list fits
// (the profile functions return size - 2 when they had to cut it).
template <typename Read>
std::vector<std::wstring> ReadNameList(Read read) {
  std::vector<wchar_t> buffer(4096);
  DWORD length = 0;
  for (;;) {
    length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length + 2 < buffer.size()) break;
    buffer.resize(buffer.size() * 4);
  }
  std::vector<std::wstring> names;
  for (const wchar_t* name = buffer.data(); name < buffer.data() + length && *name; name += wcslen(name) + 1)
    names.emplace_back(name);
  return names;
}

// What ReadString does to a stored value: quotes around all of it go, and it is cut to the limit.
std::wstring AsRead(std::wstring value) {
  const bool quoted = value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front();
  if (quoted) value = value.substr(1, value.size() - 2);
  if (value.size() > kProfileValueLimit) value.resize(kProfileValueLimit);
  return value;
}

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

std::vector<std::wstring> IniFile::ReadSections() const {
  return ReadNameList([this](wchar_t* buffer, DWORD size) {
    return GetPrivateProfileSectionNamesW(buffer, size, path_.c_str());
  });
}

std::vector<std::wstring> IniFile::ReadSectionKeys(const std::wstring& section) const {
  return ReadNameList([this, &section](wchar_t* buffer, DWORD size) {
    return GetPrivateProfileStringW(section.c_str(), nullptr, L"", buffer, size, path_.c_str());
  });
}

std::vector<std::pair<std::wstring, std::wstring>> IniFile::ReadSectionValues(const std::wstring& section) const {
  return KeptSection(path_, section, [this, &section] {
    IniKeyValues values;
    const auto lines = ReadNameList([this, &section](wchar_t* buffer, DWORD size) {
      return GetPrivateProfileSectionW(section.c_str(), buffer, size, path_.c_str());
    });
    for (const std::wstring& line : lines) {
      const size_t equals = line.find(L'=');
      if (equals == std::wstring::npos) continue;
      values.emplace_back(line.substr(0, equals), AsRead(line.substr(equals + 1)));
    }
    return values;
  });
}

std::optional<std::wstring> IniSectionValues::Find(const std::wstring& key) const {
  for (const auto& [name, value] : values_)
    if (CompareStringOrdinal(name.c_str(), -1, key.c_str(), -1, TRUE) == CSTR_EQUAL) return value;
  return std::nullopt;
}

int IniSectionValues::ReadInteger(const std::wstring& key, int fallback) const {
  return ParseIntegerText(Find(key).value_or(L"")).value_or(fallback);
}

bool IniSectionValues::ReadBool(const std::wstring& key, bool fallback) const {
  return ReadInteger(key, fallback ? 1 : 0) != 0;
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
  // Also after a failure: a rewrite cut short on a full disk has changed the file all the same.
  ForgetReadSections(path_);
  if (!succeeded && writeFailure_) writeFailure_(path_);
}

}  // namespace zarvo

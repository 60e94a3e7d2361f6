#include "platform/ini_file.h"

#include <windows.h>

#include "core/number_text.h"

namespace zarvo {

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
  WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), path_.c_str());
}

void IniFile::WriteInteger(const std::wstring& section, const std::wstring& key, int value) const {
  WriteString(section, key, std::to_wstring(value));
}

void IniFile::WriteBool(const std::wstring& section, const std::wstring& key, bool value) const {
  WriteString(section, key, value ? L"1" : L"0");
}

void IniFile::DeleteKey(const std::wstring& section, const std::wstring& key) const {
  WritePrivateProfileStringW(section.c_str(), key.c_str(), nullptr, path_.c_str());
}

}  // namespace zarvo

#include "platform/ansi_ini_file.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/number_text.h"
#include "platform/ini_file.h"
#include "platform/kept_sections.h"

namespace zarvo {

std::wstring DecodeCodePage(const std::string& bytes, unsigned codePage) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  std::wstring text(length, L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
  return text;
}

std::string EncodeCodePage(const std::wstring& text, unsigned codePage) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(length, '\0');
  WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

unsigned CodePageForCharset(int charset) {
  switch (charset) {
    case EASTEUROPE_CHARSET: return 1250;
    case TURKISH_CHARSET: return 1254;
    case GB2312_CHARSET: return 936;
    default: return 1252;
  }
}

namespace {

// The keys looked up are ASCII names: folding A to Z finds them as the profile functions would,
// without the locale's comparison, which every lookup of every record would pay for.
bool SameKey(const std::string& a, const std::string& b) {
  const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace

std::optional<std::string> AnsiIniSection::Find(const std::string& key) const {
  for (const auto& [name, value] : values_)
    if (SameKey(name, key)) return value;
  return std::nullopt;
}

AnsiIniSection AnsiIniFile::ReadSection(const std::wstring& section) const {
  const std::string name = EncodeCodePage(section, CP_ACP);
  const std::string file = EncodeCodePage(path_, CP_ACP);
  // The call returns size - 2 when it had to cut the section: the buffer grows until it fits.
  std::vector<char> buffer(4096);
  DWORD length = 0;
  for (;;) {
    length = GetPrivateProfileSectionA(name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()), file.c_str());
    if (length + 2 < buffer.size()) break;
    buffer.resize(buffer.size() * 4);
  }
  std::vector<std::pair<std::string, std::string>> values;
  for (const char* line = buffer.data(); line < buffer.data() + length && *line; line += strlen(line) + 1) {
    const std::string text(line);
    const size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    std::string value = text.substr(equals + 1);
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (quoted) value = value.substr(1, value.size() - 2);
    if (value.size() > kProfileValueLimit) value.resize(kProfileValueLimit);
    values.emplace_back(text.substr(0, equals), std::move(value));
  }
  return AnsiIniSection(std::move(values));
}

std::wstring AnsiIniFile::Decode(const std::string& value) const { return DecodeCodePage(value, codePage_); }

std::wstring AnsiIniFile::ReadString(const std::wstring& section, const std::wstring& key,
                                     const std::wstring& fallback) const {
  // A default that no catalogue holds tells a missing key from an empty one.
  static const char kMissing[] = "\x01";
  char buffer[kProfileValueLimit + 1];
  const std::string file = EncodeCodePage(path_, CP_ACP);
  const DWORD length =
      GetPrivateProfileStringA(EncodeCodePage(section, CP_ACP).c_str(), EncodeCodePage(key, CP_ACP).c_str(),
                               kMissing, buffer, kProfileValueLimit + 1, file.c_str());
  const std::string value(buffer, length);
  if (value == kMissing) return fallback;
  return DecodeCodePage(value, codePage_);
}

int AnsiIniFile::ReadInteger(const std::wstring& section, const std::wstring& key, int fallback) const {
  return ParseIntegerText(ReadString(section, key, L"")).value_or(fallback);
}

bool AnsiIniFile::ReadBool(const std::wstring& section, const std::wstring& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void AnsiIniFile::WriteString(const std::wstring& section, const std::wstring& key,
                              const std::wstring& value) const {
  WritePrivateProfileStringA(EncodeCodePage(section, CP_ACP).c_str(), EncodeCodePage(key, CP_ACP).c_str(),
                             EncodeCodePage(value, codePage_).c_str(), EncodeCodePage(path_, CP_ACP).c_str());
  ForgetReadSections(path_);
}

}  // namespace zarvo

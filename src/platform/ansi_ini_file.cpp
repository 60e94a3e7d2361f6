#include "platform/ansi_ini_file.h"

#include <windows.h>

#include "core/number_text.h"
#include "platform/ini_file.h"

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
}

}  // namespace zarvo

/*
 * Reads INI files through the A profile functions, one value at a time or a section at once, and
 * decodes the values from the file's own code page. Paths, section names and key names are passed
 * in the system's ANSI code page instead. Section reads run from WholeProfileAnswer through
 * StringsOf to ReadSectionOf, which treats raw values as the single-value call would. Sections
 * fetched early by ReadFirstSections can be handed to an AnsiIniFile; its ReadSection uses up a
 * matching one before turning to the file, and WriteString discards those left.
 */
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
  // MultiByteToWideChar treats a length of zero as an error, so empty text is answered here.
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  // The first call, without an output buffer, just measures; the second fills. As the size is
  // given explicitly, no ending zero is counted. A code page the system does not have measures as
  // 0 and gives empty text.
  const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
  std::wstring text(length, L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
  return text;
}

std::string EncodeCodePage(const std::wstring& text, unsigned codePage) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // The last two arguments must be null for CP_UTF8, which callers also pass. For an ANSI code
  // page, null means that a character it lacks becomes the system's default character.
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
    // Charsets without a case of their own, the ANSI one included, are taken as Western European.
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

// A profile call that fills a buffer with zero-ended strings; it returns size - 2 when it had to
// cut them, so the buffer grows until they fit.
template <typename Call>
std::vector<char> WholeProfileAnswer(const Call& call) {
  std::vector<char> buffer(4096);
  for (;;) {
    const DWORD length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
    // A cut answer in the first buffer returns 4094, and 4094 + 2 is not below 4096, so the buffer
    // grows to 16384 and the call is repeated. An answer of exactly that length looks the same and
    // costs one extra call.
    if (length + 2 < buffer.size()) {
      buffer.resize(length);
      return buffer;
    }
    buffer.resize(buffer.size() * 4);
  }
}

// The zero-ended strings of a profile answer, up to the empty one that ends the list.
std::vector<std::string> StringsOf(const std::vector<char>& answer) {
  std::vector<std::string> strings;
  // The bound is tested before the character, since an empty answer has no byte to read. For
  // "a=1", zero, "b=2", zero, the strings start at 0 and 4, and the loop ends at 8.
  for (const char* text = answer.data(); text < answer.data() + answer.size() && *text; text += strlen(text) + 1)
    strings.emplace_back(text);
  return strings;
}

AnsiIniSection ReadSectionOf(const std::string& file, const std::string& name) {
  const std::vector<char> answer = WholeProfileAnswer([&](char* buffer, DWORD size) {
    return GetPrivateProfileSectionA(name.c_str(), buffer, size, file.c_str());
  });
  std::vector<std::pair<std::string, std::string>> values;
  for (const std::string& text : StringsOf(answer)) {
    // The first equals sign divides the line: "a=b=c" is key "a" with value "b=c". A line without
    // one holds no value and is passed over.
    const size_t equals = text.find('=');
    if (equals == std::string::npos) continue;
    std::string value = text.substr(equals + 1);
    // Both ends must carry the same quote mark, and the size test keeps a lone quote from counting
    // as its own partner. The quotes go before the cut below, so they do not use up room within
    // the limit.
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (quoted) value = value.substr(1, value.size() - 2);
    if (value.size() > kProfileValueLimit) value.resize(kProfileValueLimit);
    values.emplace_back(text.substr(0, equals), std::move(value));
  }
  return AnsiIniSection(std::move(values));
}

}  // namespace

std::optional<std::string> AnsiIniSection::Find(const std::string& key) const {
  for (const auto& [name, value] : values_)
    if (SameKey(name, key)) return value;
  return std::nullopt;
}

AnsiIniSections ReadFirstSections(const std::wstring& path, size_t most) {
  const std::string file = EncodeCodePage(path, CP_ACP);
  const std::vector<char> names = WholeProfileAnswer([&](char* buffer, DWORD size) {
    return GetPrivateProfileSectionNamesA(buffer, size, file.c_str());
  });
  AnsiIniSections sections;
  for (std::string& name : StringsOf(names)) {
    // Tested before a section is read, so no profile call is spent beyond the limit. Repeated
    // names do not count towards it.
    if (sections.size() == most) break;
    // A repeated name reads as its first section, which is already there.
    const bool repeated = std::any_of(sections.begin(), sections.end(),
                                      [&](const auto& section) { return SameKey(section.first, name); });
    if (repeated) continue;
    // The section must be read before the next line moves name away.
    AnsiIniSection section = ReadSectionOf(file, name);
    sections.emplace_back(std::move(name), std::move(section));
  }
  return sections;
}

AnsiIniSection AnsiIniFile::ReadSection(const std::wstring& section) const {
  const std::string name = EncodeCodePage(section, CP_ACP);
  const auto readAhead = std::find_if(readAhead_.begin(), readAhead_.end(),
                                      [&](const auto& kept) { return SameKey(kept.first, name); });
  if (readAhead != readAhead_.end()) {
    AnsiIniSection values = std::move(readAhead->second);
    // The section is moved out and its entry erased, so a second read of it goes to the file. This
    // changes the object although the method is const, which is why readAhead_ is mutable.
    readAhead_.erase(readAhead);
    return values;
  }
  return ReadSectionOf(EncodeCodePage(path_, CP_ACP), name);
}

std::wstring AnsiIniFile::Decode(const std::string& value) const { return DecodeCodePage(value, codePage_); }

std::wstring AnsiIniFile::ReadString(const std::wstring& section, const std::wstring& key,
                                     const std::wstring& fallback) const {
  // A default that no catalogue holds tells a missing key from an empty one.
  static const char kMissing[] = "\x01";
  // One more than the limit leaves room for the ending zero; the returned length does not count
  // it.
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
  // A missing key reads as empty text, which is no number, so it ends in the same fallback as text
  // that does not parse.
  return ParseIntegerText(ReadString(section, key, L"")).value_or(fallback);
}

bool AnsiIniFile::ReadBool(const std::wstring& section, const std::wstring& key, bool fallback) const {
  // A number other than 0 is true, so "2" counts as true; a word such as "yes" is no number and
  // gives the fallback.
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void AnsiIniFile::WriteString(const std::wstring& section, const std::wstring& key,
                              const std::wstring& value) const {
  WritePrivateProfileStringA(EncodeCodePage(section, CP_ACP).c_str(), EncodeCodePage(key, CP_ACP).c_str(),
                             EncodeCodePage(value, codePage_).c_str(), EncodeCodePage(path_, CP_ACP).c_str());
  ForgetReadSections(path_);
  // Sections read ahead may hold the value from before this write; without them the next
  // ReadSection goes to the file.
  readAhead_.clear();
}

}  // namespace zarvo

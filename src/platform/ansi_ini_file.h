#pragma once
// A read-only INI file in a given ANSI code page, read with the A profile functions (the bytes
// on the CD are the edition's code page, whatever the system's) and decoded to Unicode.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo {

// The keys and raw values of one section, read in one profile call (a call per key looks at the
// file each time). Lookups follow ReadString: keys ignore case, the first of a repeated key
// counts, quotes around a whole value go and values are cut to the profile limit.
class AnsiIniSection {
 public:
  explicit AnsiIniSection(std::vector<std::pair<std::string, std::string>> values) : values_(std::move(values)) {}
  // The value's bytes as ReadString would read them; nothing for a missing key.
  std::optional<std::string> Find(const std::string& key) const;
  bool operator==(const AnsiIniSection&) const = default;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};

// Whole sections by their names as the file spells them, in file order.
using AnsiIniSections = std::vector<std::pair<std::string, AnsiIniSection>>;

// The first sections of the file, at most most of them, one profile call each; none when the file
// cannot be read.
AnsiIniSections ReadFirstSections(const std::wstring& path, size_t most);

class AnsiIniFile {
 public:
  AnsiIniFile(std::wstring path, unsigned codePage) : path_(std::move(path)), codePage_(codePage) {}

  const std::wstring& Path() const { return path_; }
  unsigned CodePage() const { return codePage_; }
  void SetCodePage(unsigned codePage) { codePage_ = codePage; }

  // Section and key names are ASCII in every catalogue; values are decoded from the code page.
  std::wstring ReadString(const std::wstring& section, const std::wstring& key,
                          const std::wstring& fallback) const;
  // Decimal or "0x" hexadecimal; anything else gives the fallback.
  int ReadInteger(const std::wstring& section, const std::wstring& key, int fallback) const;
  bool ReadBool(const std::wstring& section, const std::wstring& key, bool fallback) const;
  // A whole section at once, for reading many of its keys; its values decode with Decode.
  AnsiIniSection ReadSection(const std::wstring& section) const;
  // Sections read before (ReadFirstSections) answer the next read of each of them, once, instead of
  // the file; every other read goes to the file. Given none, the file answers every read again.
  void AnswerNextReadsFrom(AnsiIniSections sections) { readAhead_ = std::move(sections); }
  std::wstring Decode(const std::string& value) const;
  // Writes an ASCII value back (the measured unpacked size of an archive).
  void WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) const;

 private:
  std::wstring path_;
  unsigned codePage_;
  mutable AnsiIniSections readAhead_;
};

// Windows code page of a font character set: 238 -> 1250, 162 -> 1254, 134 -> 936, else 1252.
unsigned CodePageForCharset(int charset);

std::wstring DecodeCodePage(const std::string& bytes, unsigned codePage);
std::string EncodeCodePage(const std::wstring& text, unsigned codePage);

}  // namespace zarvo

#pragma once
// A settings file read and written through the Windows private-profile functions, so section and
// key names ignore case, missing keys give defaults and values are cut as Windows cuts them.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo {

class IniFile {
 public:
  // A plain file name lands in the Windows folder, as the profile functions place it.
  explicit IniFile(std::wstring path) : path_(std::move(path)) {}

  const std::wstring& Path() const { return path_; }

  // Called with the path when a write or a deletion did not reach the disk (a read-only file, a
  // full disk); the profile functions then keep the change for this run only.
  void SetWriteFailure(std::function<void(const std::wstring& path)> report) { writeFailure_ = std::move(report); }

  std::wstring ReadString(const std::wstring& section, const std::wstring& key,
                          const std::wstring& fallback) const;
  // Decimal or "0x" hexadecimal; anything else gives the fallback.
  int ReadInteger(const std::wstring& section, const std::wstring& key, int fallback) const;
  bool ReadBool(const std::wstring& section, const std::wstring& key, bool fallback) const;
  bool ValueExists(const std::wstring& section, const std::wstring& key) const;
  // Names of all sections, and of all keys of one section, in file order.
  std::vector<std::wstring> ReadSections() const;
  std::vector<std::wstring> ReadSectionKeys(const std::wstring& section) const;
  // Every key of a section with its value as ReadString gives it, in one read of the file (a
  // profile call is costly); the keys in file order. Later reads of the section answer from that
  // read until the file changes (platform/kept_sections.h).
  std::vector<std::pair<std::wstring, std::wstring>> ReadSectionValues(const std::wstring& section) const;

  void WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) const;
  void WriteInteger(const std::wstring& section, const std::wstring& key, int value) const;
  void WriteBool(const std::wstring& section, const std::wstring& key, bool value) const;
  void DeleteKey(const std::wstring& section, const std::wstring& key) const;

 private:
  // After every write or deletion, whether it reached the disk or not.
  void Written(bool succeeded) const;

  std::wstring path_;
  std::function<void(const std::wstring& path)> writeFailure_;
};

// One section's values as ReadSectionValues gave them, answering the reads of several plain keys
// (ASCII names) as the file did when it was read, without a profile call each.
class IniSectionValues {
 public:
  explicit IniSectionValues(std::vector<std::pair<std::wstring, std::wstring>> values) : values_(std::move(values)) {}
  // The first key of that name, whatever its case, as the profile functions find it.
  std::optional<std::wstring> Find(const std::wstring& key) const;
  int ReadInteger(const std::wstring& key, int fallback) const;
  bool ReadBool(const std::wstring& key, bool fallback) const;

 private:
  std::vector<std::pair<std::wstring, std::wstring>> values_;
};

// Profile values are read into a buffer of this many characters, so longer values are cut.
constexpr unsigned kProfileValueLimit = 1023;

}  // namespace zarvo

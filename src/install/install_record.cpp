#include "install/install_record.h"

#include <windows.h>

#include <algorithm>

#include "catalogue/records.h"
#include "core/text_helpers.h"

namespace zarvo {
namespace {

// Reading a value, the profile functions take away the quotes at both of its ends: an uninstall
// command such as "C:\GAME\UNINST.EXE" -f"C:\GAME\UNINST.LOG" keeps its own under one more pair.
std::wstring KeptWhole(const std::wstring& value) {
  const bool quotedAtBothEnds = value.size() >= 2 && value.front() == L'"' && value.back() == L'"';
  return quotedAtBothEnds ? L"\"" + value + L"\"" : value;
}

// Key names with blanks at their ends are trimmed by the profile functions: only the file knows
// which key such a name finds.
bool TrimmedAlike(const std::wstring& name) {
  const auto blank = [](wchar_t c) { return c <= L' ' || c == 0x1a; };
  return !name.empty() && !blank(name.front()) && !blank(name.back());
}

std::wstring Lowered(std::wstring text) {
  CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// Whether the profile functions might take the two names for one key: they ignore case, by one
// folding or another.
bool MaybeSameKey(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  if (CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
      CSTR_EQUAL)
    return true;
  return Lowered(a) == Lowered(b);
}

}  // namespace

InstallRecords::InstallRecords(const IniFile& settings, const std::wstring& cdId, std::wstring oldRootPath,
                               std::wstring oldWindowsPath, std::function<bool(const std::wstring&)> fileExists)
    : settings_(settings),
      section_(L"CD" + cdId),
      oldRootPath_(std::move(oldRootPath)),
      oldWindowsPath_(std::move(oldWindowsPath)),
      fileExists_(std::move(fileExists)) {}

void InstallRecords::ReadSectionAhead() { ahead_ = SectionCopy{settings_.ReadSectionValues(section_), {}}; }

InstallRecords::Known InstallRecords::Lookup(const std::wstring& key, std::wstring& value) const {
  if (!ahead_ || !TrimmedAlike(key)) return Known::Unknown;
  const auto same = [&key](const std::wstring& other) { return MaybeSameKey(key, other); };
  if (std::ranges::any_of(ahead_->changed, same)) return Known::Unknown;
  const auto found = std::ranges::find_if(ahead_->keys, [&same](const auto& entry) { return same(entry.first); });
  if (found == ahead_->keys.end()) return Known::Absent;
  // The first key of that name is the one the file gives; only one spelt alike is surely it.
  if (found->first != key) return Known::Unknown;
  value = found->second;
  return Known::Present;
}

void InstallRecords::Changed(const std::wstring& key) const {
  if (ahead_) ahead_->changed.push_back(key);
}

bool InstallRecords::OlderFileThere(const std::wstring& path) const {
  if (!ahead_) return fileExists_(path);
  const auto [entry, added] = ahead_->olderFiles.try_emplace(path, false);
  if (added) entry->second = fileExists_(path);
  return entry->second;
}

std::wstring InstallRecords::RecordedDir(const std::wstring& name) const {
  std::wstring dir;
  if (Lookup(name, dir) == Known::Unknown) dir = settings_.ReadString(section_, name, L"");
  if (!dir.empty() || !OlderFileThere(oldRootPath_)) return dir;
  dir = IniFile(oldRootPath_).ReadString(section_, name, L"");
  // When the Windows folder is C:\WINDOWS, the older file there is the current one, read above.
  const bool olderIsCurrent = UpperCase(oldWindowsPath_) == UpperCase(settings_.Path());
  if (dir.empty() && !olderIsCurrent && OlderFileThere(oldWindowsPath_))
    dir = IniFile(oldWindowsPath_).ReadString(section_, name, L"");
  return dir;
}

void InstallRecords::WriteDir(const std::wstring& name, const std::wstring& dir) const {
  Changed(name);
  settings_.WriteString(section_, name, dir);
}

void InstallRecords::Write(const std::wstring& name, const std::wstring& dir, const std::wstring& details,
                           const std::wstring& uninstallCommand) const {
  for (const wchar_t* suffix : {L"", L"_", L"__"}) Changed(name + suffix);
  settings_.WriteString(section_, name, dir);
  settings_.WriteString(section_, name + L"_", details);
  if (!uninstallCommand.empty()) settings_.WriteString(section_, name + L"__", KeptWhole(uninstallCommand));
}

void InstallRecords::Delete(const std::wstring& name) const {
  for (const wchar_t* suffix : {L"", L"_", L"__"}) {
    const std::wstring key = name + suffix;
    std::wstring value;
    if (Lookup(key, value) == Known::Absent) continue;  // nothing to delete: the file stays as it is
    Changed(key);
    settings_.DeleteKey(section_, key);
  }
}

std::wstring RecordDetails(const CatalogueItem& item, const std::wstring& program, const std::wstring& regUninstall,
                           bool alwaysWriteCd) {
  const std::wstring cd = alwaysWriteCd || item.CD > 9 ? std::to_wstring(item.CD) : std::wstring();
  return program + L"," + regUninstall + L"," + item.Uninstall + L"," + cd;
}

}  // namespace zarvo

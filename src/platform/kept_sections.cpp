#include "platform/kept_sections.h"

#include <windows.h>

#include <cstdint>
#include <map>

#include "core/text_helpers.h"

namespace zarvo {
namespace {

// A missing file has a stamp too, which its creation changes.
struct Stamp {
  bool present = false;
  uint64_t written = 0;
  uint64_t size = 0;
  bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return {};
  return {true, (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime,
          (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow};
}

struct KeptCopy {
  Stamp stamp;
  IniKeyValues values;
};

// By the file's path, then by the section's name, both in upper case.
std::map<std::wstring, std::map<std::wstring, KeptCopy>>& Kept() {
  static std::map<std::wstring, std::map<std::wstring, KeptCopy>> kept;
  return kept;
}

}  // namespace

IniKeyValues KeptSection(const std::wstring& path, const std::wstring& section,
                         const std::function<IniKeyValues()>& read) {
  if (path.find_last_of(L"\\/") == std::wstring::npos) return read();
  // Taken before the read, so that a change made meanwhile shows at the next read.
  const Stamp stamp = StampOf(path);
  std::map<std::wstring, KeptCopy>& sections = Kept()[UpperCase(path)];
  const std::wstring name = UpperCase(section);
  if (const auto found = sections.find(name); found != sections.end() && found->second.stamp == stamp)
    return found->second.values;
  IniKeyValues values = read();
  sections.insert_or_assign(name, KeptCopy{stamp, values});
  return values;
}

void ForgetReadSections(const std::wstring& path) { Kept().erase(UpperCase(path)); }

}  // namespace zarvo

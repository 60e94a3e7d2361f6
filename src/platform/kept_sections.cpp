#include "platform/kept_sections.h"

#include <map>

#include "core/text_helpers.h"
#include "platform/files.h"

namespace zarvo {
namespace {

struct KeptCopy {
  FileStamp stamp;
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
  const FileStamp stamp = StampOf(path);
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

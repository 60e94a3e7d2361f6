#include "platform/sections_read_ahead.h"

#include <system_error>
#include <utility>

namespace zarvo {

SectionsReadAhead::SectionsReadAhead(std::wstring path, size_t most) : path_(std::move(path)) {
  try {
    reading_ = std::async(std::launch::async, [path = path_, most] {
      std::wstring spelt = SpeltAsOnDisk(path);
      const FileStamp stamp = StampOf(spelt);
      AnsiIniSections sections = ReadFirstSections(spelt, most);
      return Reading{std::move(spelt), stamp, std::move(sections)};
    });
  } catch (const std::system_error&) {
    // No thread to spare: the file answers each read itself, as without a read ahead.
  }
}

AnsiIniSections SectionsReadAhead::Take() {
  if (!reading_.valid()) return {};
  Reading reading = reading_.get();
  if (!reading.stamp.present || StampOf(reading.spelt) != reading.stamp) return {};
  return std::move(reading.sections);
}

}  // namespace zarvo

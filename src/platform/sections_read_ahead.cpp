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
      return StampedReading{{std::move(spelt), std::move(sections)}, stamp};
    });
  } catch (const std::system_error&) {
    // No thread to spare: the file answers each read itself, as without a read ahead.
  }
}

std::optional<SectionsReadAhead::Reading> SectionsReadAhead::Take() {
  if (!reading_.valid()) return std::nullopt;
  StampedReading read = reading_.get();
  if (!read.stamp.present || StampOf(read.reading.spelt) != read.stamp) return std::nullopt;
  return std::move(read.reading);
}

}  // namespace zarvo

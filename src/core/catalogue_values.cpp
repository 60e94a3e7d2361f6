#include "core/catalogue_values.h"

#include "core/number_text.h"
#include "core/text_helpers.h"

namespace zarvo {

UpdateLine ParseUpdateLine(const std::wstring& line) {
  const std::vector<std::wstring> fields = SplitList(line);
  const auto field = [&fields](size_t i) { return i < fields.size() ? fields[i] : std::wstring(); };
  UpdateLine update;
  update.Name = field(0);
  update.VersionText = field(1);
  update.FileName = field(2);
  update.ReadmeName = field(3);
  // A method that is not a number from 0 to 255 counts as absent: 0 runs the update from the CD,
  // which copies nothing into the game's folder.
  std::wstring method = field(4);
  method.erase(0, method.find_first_not_of(L' '));
  method.erase(method.find_last_not_of(L' ') + 1);
  const int value = ParseIntegerText(method).value_or(0);
  update.InstallMethod = static_cast<uint8_t>(value >= 0 && value <= 255 ? value : 0);
  return update;
}

std::vector<size_t> DemoOrder(const std::vector<uint8_t>& cdOfDemo, uint8_t discNumber) {
  const size_t count = cdOfDemo.size();
  size_t first = 0;
  if (discNumber > 1) {
    for (size_t i = 0; i < count; ++i) {
      if (cdOfDemo[i] == discNumber || cdOfDemo[i] == discNumber + 10) {
        first = i;
        break;
      }
    }
  }
  std::vector<size_t> order(count);
  for (size_t i = 0; i < count; ++i) order[i] = (i + first) % count;
  return order;
}

}  // namespace zarvo

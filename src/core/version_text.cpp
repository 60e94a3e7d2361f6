#include "version_text.h"

#include "number_text.h"

namespace zarvo {

VersionNumbers ParseVersion(const std::wstring& text) {
  VersionNumbers numbers{};
  std::wstring rest = text;
  for (size_t field = 0; field < numbers.size(); ++field) {
    const bool last = field + 1 == numbers.size();
    // The last field takes the whole rest, because no dot follows it.
    const size_t dot = last ? rest.size() : rest.find(L'.');
    if (dot == std::wstring::npos) return {};
    const auto value = ParseIntegerText(rest.substr(0, dot));
    if (!value) return {};
    // Each field is kept in 16 bits, as the old version records were.
    numbers[field] = static_cast<uint16_t>(*value);
    if (!last) rest.erase(0, dot + 1);
  }
  return numbers;
}

bool IsOlderVersion(const VersionNumbers& installed, const VersionNumbers& required) {
  for (size_t field = 0; field < installed.size(); ++field) {
    if (required[field] > installed[field]) return true;
    if (installed[field] > required[field]) return false;
  }
  return false;
}

}  // namespace zarvo

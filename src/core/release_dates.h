#pragma once
// Release dates of demos and hot shots: the catalogue's short code ("0798", "3Q99", "00", "?")
// spelled out in the display language.
#include <cstdint>
#include <optional>
#include <string>

namespace zarvo {

struct ReleaseDate {
  std::wstring Text;
  // The caption in front of the date ("Date of release: "); nothing leaves that label as it is.
  std::optional<std::wstring> Caption;
};

// Languages 0 to 5 as the language texts number them; any other language, and an empty code,
// give an empty text and no caption.
ReleaseDate MakeReleaseDate(const std::wstring& code, int32_t displayLanguage);

}  // namespace zarvo

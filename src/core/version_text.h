#pragma once
// DirectX versions as the registry and the catalogue write them: four dot-separated numbers.
#include <array>
#include <cstdint>
#include <string>

namespace zarvo {

using VersionNumbers = std::array<uint16_t, 4>;

// "4.06.02.0436" -> {4, 6, 2, 436}; anything that is not four numbers gives 0.0.0.0.
VersionNumbers ParseVersion(const std::wstring& text);

// Whether installed is lower than required, comparing from the first field.
bool IsOlderVersion(const VersionNumbers& installed, const VersionNumbers& required);

}  // namespace zarvo

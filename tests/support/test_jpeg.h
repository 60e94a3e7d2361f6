#pragma once
// JPEG files of known content for the picture tests, made with libjpeg's own compressor.
#include <cstdint>
#include <functional>
#include <vector>

namespace zarvo::testing {

// rgb(x, y) gives each pixel as 0xRRGGBB. Baseline, no chroma subsampling, so flat areas keep
// their colour within a few steps.
std::vector<std::uint8_t> EncodeTestJpeg(int width, int height, const std::function<std::uint32_t(int x, int y)>& rgb,
                                         int quality = 95);

// Four flat quarters: red top left, green top right, blue bottom left, white bottom right.
std::uint32_t QuarterColour(int width, int height, int x, int y);

// Whether two 0xRRGGBB colours differ by at most tolerance in each channel.
bool NearColour(std::uint32_t a, std::uint32_t b, int tolerance = 6);

}  // namespace zarvo::testing

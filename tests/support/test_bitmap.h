#pragma once
// Bitmap files of one colour for the picture tests: what the CD's colour folders hold.
#include <cstdint>
#include <string>

namespace zarvo::testing {

// A 24-bit bitmap file of one colour (0xRRGGBB).
inline std::string BitmapFile(int width, int height, std::uint32_t rgb) {
  const int rowSize = (width * 3 + 3) & ~3;
  const int pixels = rowSize * height;
  std::string file(static_cast<size_t>(54 + pixels), '\0');
  auto put = [&file](size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) put(54 + static_cast<size_t>(y) * rowSize + x * 3, rgb, 3);
  return file;
}

}  // namespace zarvo::testing

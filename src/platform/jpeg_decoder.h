#pragma once
// JPEG decoding through libjpeg into a plain pixel buffer: no Windows types, so the same code runs
// in the program, in its tests and in a native benchmark. The decoder scales while it decodes
// (scale_num/scale_denom), which is much cheaper than decoding at full size and shrinking.
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarvo {

// 32-bit pixels, top row first, each pixel the bytes blue, green, red, unused: the layout of a
// 32-bit top-down DIB, so the program copies the rows into its bitmap unchanged.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
  // libjpeg's warnings ("Premature end of JPEG file" for a cut file): the picture is still there.
  std::vector<std::string> warnings;

  // Red, green and blue of one pixel, as 0xRRGGBB.
  std::uint32_t Rgb(int x, int y) const;
};

// libjpeg refused the data (not a JPEG, an unsupported kind, a broken header); what() holds its
// message.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Chooses the scale from the picture's full size, read from its header: returns the denominator
// (1, 2, 4 or 8) of the size to decode at.
using JpegScaleChoice = std::function<int(int width, int height)>;

DecodedImage DecodeJpeg(std::span<const std::uint8_t> data, const JpegScaleChoice& choose);
DecodedImage DecodeJpeg(std::span<const std::uint8_t> data, int scaleDenominator);

// The small picture's rule: half size, or a quarter for pictures 400 pixels wide or wider.
int SmallPictureScale(int width, int height);

}  // namespace zarvo

/*
 * Compresses pixels supplied by a callback into an in-memory JPEG through libjpeg, one RGB row at
 * a time. A four-colour pattern can feed that callback, and a per-channel comparison absorbs the
 * small shifts that lossy compression leaves.
 */
#include "test_jpeg.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace zarvo::testing {

std::vector<std::uint8_t> EncodeTestJpeg(int width, int height, const std::function<std::uint32_t(int x, int y)>& rgb,
                                         int quality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // jpeg_set_defaults allocates comp_info and picks halved chroma, so this has to follow it; equal
  // factors keep colours from bleeding across edges.
  for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t colour = rgb(x, y);
      row[x * 3 + 0] = static_cast<JSAMPLE>(colour >> 16);
      row[x * 3 + 1] = static_cast<JSAMPLE>(colour >> 8);
      row[x * 3 + 2] = static_cast<JSAMPLE>(colour);
    }
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The buffer and size are final only after jpeg_finish_compress, and jpeg_destroy_compress
  // leaves this memory to the caller, hence the copy and the free.
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

std::uint32_t QuarterColour(int width, int height, int x, int y) {
  // An odd size gives the extra column to the right: for width 5, x 0 and 1 are left, 2 to 4
  // right.
  const bool right = x >= width / 2;
  const bool bottom = y >= height / 2;
  if (!bottom) return right ? 0x00FF00 : 0xFF0000;
  return right ? 0xFFFFFF : 0x0000FF;
}

bool NearColour(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (difference > tolerance || difference < -tolerance) return false;
  }
  return true;
}

}  // namespace zarvo::testing

#include "platform/jpeg_decoder.h"

// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace zarvo {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr size_t kMaxWarnings = 8;  // a damaged file repeats the same complaint for every block

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the
// setjmp in Decode, and the C frames in between are left without unwinding (no exception may
// pass through them).
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  std::vector<std::string>* warnings;
};

ErrorManager& Manager(j_common_ptr info) { return *reinterpret_cast<ErrorManager*>(info->err); }

[[noreturn]] void ErrorExit(j_common_ptr info) {
  ErrorManager& manager = Manager(info);
  manager.base.format_message(info, manager.message);
  std::longjmp(manager.jump, 1);
}

// Level -1 is a warning (the data is damaged but decoding goes on); higher levels are traces.
void EmitMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  ErrorManager& manager = Manager(info);
  ++manager.base.num_warnings;
  if (manager.warnings->size() >= kMaxWarnings) return;
  char text[JMSG_LENGTH_MAX];
  manager.base.format_message(info, text);
  manager.warnings->emplace_back(text);
}

// The program has no console: nothing is ever printed.
void OutputMessage(j_common_ptr) {}

enum class Outcome { Decoded, Failed, BadScale };

bool ValidScale(int denominator) {
  return denominator == 1 || denominator == 2 || denominator == 4 || denominator == 8;
}

// Everything that may end in ErrorExit runs here, between setjmp and the return. No object with
// a destructor lives in this frame: the jump would skip it. The buffers belong to the caller.
Outcome DecodeProtected(jpeg_decompress_struct& info, ErrorManager& errors, std::span<const std::uint8_t> data,
                        const JpegScaleChoice& choose, DecodedImage& image, std::vector<JSAMPROW>& rows) {
  if (setjmp(errors.jump) != 0) return Outcome::Failed;
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  const int denominator = choose(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
  if (!ValidScale(denominator)) return Outcome::BadScale;
  info.scale_num = 1;
  info.scale_denom = static_cast<unsigned int>(denominator);
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);

  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  const size_t stride = static_cast<size_t>(image.width) * kBytesPerPixel;
  image.pixels.resize(stride * static_cast<size_t>(image.height));
  rows.resize(static_cast<size_t>(image.height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = image.pixels.data() + y * stride;
  while (info.output_scanline < info.output_height) {
    jpeg_read_scanlines(&info, rows.data() + info.output_scanline, info.output_height - info.output_scanline);
  }
  jpeg_finish_decompress(&info);
  return Outcome::Decoded;
}

// Frees libjpeg's memory however decoding ends.
class DecompressGuard {
 public:
  explicit DecompressGuard(jpeg_decompress_struct& info) : info_(info) {}
  ~DecompressGuard() { jpeg_destroy_decompress(&info_); }
  DecompressGuard(const DecompressGuard&) = delete;
  DecompressGuard& operator=(const DecompressGuard&) = delete;

 private:
  jpeg_decompress_struct& info_;
};

}  // namespace

std::uint32_t DecodedImage::Rgb(int x, int y) const {
  const std::uint8_t* pixel = pixels.data() + (static_cast<size_t>(y) * width + x) * kBytesPerPixel;
  return static_cast<std::uint32_t>(pixel[2]) << 16 | static_cast<std::uint32_t>(pixel[1]) << 8 | pixel[0];
}

DecodedImage DecodeJpeg(std::span<const std::uint8_t> data, const JpegScaleChoice& choose) {
  DecodedImage image;
  std::vector<JSAMPROW> rows;
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = ErrorExit;
  errors.base.emit_message = EmitMessage;
  errors.base.output_message = OutputMessage;
  errors.warnings = &image.warnings;
  Outcome outcome;
  {
    DecompressGuard guard(info);
    outcome = DecodeProtected(info, errors, data, choose, image, rows);
  }
  if (outcome == Outcome::BadScale) throw std::invalid_argument("JPEG scale must be 1/1, 1/2, 1/4 or 1/8");
  if (outcome == Outcome::Failed) throw JpegError(errors.message);
  return image;
}

DecodedImage DecodeJpeg(std::span<const std::uint8_t> data, int scaleDenominator) {
  return DecodeJpeg(data, [scaleDenominator](int, int) { return scaleDenominator; });
}

int SmallPictureScale(int width, int) { return width >= 400 ? 4 : 2; }

}  // namespace zarvo

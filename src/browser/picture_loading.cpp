/*
 * Turns picture files into surfaces the window can draw. JPEG bytes are read whole, decoded at the
 * scale the caller's function picks and copied into a surface; bitmap files go through the
 * system's own loader. No state is kept between calls. Decoding errors and bitmaps that fail to
 * load both leave as FileError, the type LoadSmallPicture catches to finish the detail panel
 * without a picture.
 */
#include "browser/picture_loading.h"

#include "platform/files.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace zarvo {
namespace {

[[noreturn]] void CannotRead(const std::wstring& path) {
  throw FileError(L"Cannot open file \"" + path + L"\".");
}

}  // namespace

ui::Surface SurfaceFromImage(const DecodedImage& image) {
  ui::Surface surface(image.width, image.height);
  // An image without area has no rows to copy, so the empty surface goes back as it is.
  if (surface.Empty()) return surface;
  // The decoder writes the rows of a 32-bit top-down DIB: they go in unchanged.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  // A negative height marks the rows as top-down; a positive one would draw the picture upside
  // down.
  info.bmiHeader.biHeight = -image.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // SetDIBitsToDevice, not SetDIBits: the surface's bitmap stays selected into its DC.
  SetDIBitsToDevice(surface.Dc(), 0, 0, static_cast<DWORD>(image.width), static_cast<DWORD>(image.height), 0, 0, 0,
                    static_cast<UINT>(image.height), image.pixels.data(), &info, DIB_RGB_COLORS);
  return surface;
}

ui::Surface LoadJpegPicture(const std::wstring& path, const JpegScaleChoice& choose) {
  // Read outside the try block, so an error from reading passes on unchanged and only JpegError is
  // converted below.
  const std::string bytes = ReadWholeFile(path);
  try {
    return SurfaceFromImage(
        DecodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), choose));
  } catch (const JpegError& error) {
    // libjpeg's messages are plain ASCII.
    const std::string what = error.what();
    throw FileError(path + L": " + std::wstring(what.begin(), what.end()));
  }
}

ui::Surface LoadBitmapPicture(const std::wstring& path) {
  auto bitmap = static_cast<HBITMAP>(
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (bitmap == nullptr) CannotRead(path);
  ui::Surface surface = ui::Surface::FromBitmap(bitmap);
  // The handle from LoadImageW belongs to this function, which must release it once the surface
  // has been made.
  DeleteObject(bitmap);
  return surface;
}

}  // namespace zarvo

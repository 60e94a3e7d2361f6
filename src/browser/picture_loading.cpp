#include "browser/picture_loading.h"

#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zarvo {
namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

[[noreturn]] void CannotRead(const std::wstring& path) {
  throw std::runtime_error("Cannot open file \"" + Utf8(path) + "\".");
}

// Pictures are read into memory whole; a CD picture is far below this.
constexpr LONGLONG kMaxPictureBytes = 64LL << 20;

std::vector<std::uint8_t> ReadWholeFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) CannotRead(path);
  std::vector<std::uint8_t> bytes;
  LARGE_INTEGER size{};
  bool ok = GetFileSizeEx(file, &size) && size.QuadPart <= kMaxPictureBytes;
  if (ok) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    ok = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size();
  }
  CloseHandle(file);
  if (!ok) CannotRead(path);
  return bytes;
}

}  // namespace

ui::Surface SurfaceFromImage(const DecodedImage& image) {
  ui::Surface surface(image.width, image.height);
  if (surface.Empty()) return surface;
  // The decoder writes the rows of a 32-bit top-down DIB: they go in unchanged.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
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
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  try {
    return SurfaceFromImage(DecodeJpeg(bytes, choose));
  } catch (const JpegError& error) {
    throw JpegError(Utf8(path) + ": " + error.what());
  }
}

ui::Surface LoadBitmapPicture(const std::wstring& path) {
  auto bitmap = static_cast<HBITMAP>(
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (bitmap == nullptr) CannotRead(path);
  ui::Surface surface = ui::Surface::FromBitmap(bitmap);
  DeleteObject(bitmap);
  return surface;
}

}  // namespace zarvo

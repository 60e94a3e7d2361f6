#include "ui/surface.h"

#include <cstdint>
#include <utility>

namespace zarvo::ui {
namespace {

// A plain bitmap resource (an info header, its colours, uncompressed rows) as it lies in the
// program's image; nothing for any other form, which the system's loader then reads.
struct PlainBitmap {
  const BITMAPINFO* info = nullptr;
  const BYTE* bits = nullptr;
  int width = 0;
  int height = 0;
  size_t stride = 0;  // bytes from one row to the next
};

PlainBitmap PlainBitmapResource(HINSTANCE module, const wchar_t* name) {
  HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(2));  // RT_BITMAP
  HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
  const auto* info = static_cast<const BITMAPINFO*>(loaded != nullptr ? LockResource(loaded) : nullptr);
  const DWORD size = resource != nullptr ? SizeofResource(module, resource) : 0;
  if (info == nullptr || size < sizeof(BITMAPINFOHEADER)) return {};
  const BITMAPINFOHEADER& header = info->bmiHeader;
  if (header.biSize != sizeof(BITMAPINFOHEADER) || header.biCompression != BI_RGB || header.biWidth <= 0 ||
      header.biHeight == 0 || header.biPlanes != 1 || header.biBitCount == 0)
    return {};
  const uint64_t colours = header.biClrUsed != 0    ? header.biClrUsed
                           : header.biBitCount <= 8 ? 1u << header.biBitCount
                                                    : 0;
  const uint64_t stride = (uint64_t(header.biWidth) * header.biBitCount + 31) / 32 * 4;
  const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  const uint64_t offset = header.biSize + colours * sizeof(RGBQUAD);
  if (offset + stride * height > size) return {};
  return {info, reinterpret_cast<const BYTE*>(info) + offset, header.biWidth, height, static_cast<size_t>(stride)};
}

// The rows of a 24-bit bitmap into a surface of its size. Under Wine the system's conversion
// (SetDIBitsToDevice) takes about 12 ns a pixel, 3.8 ms for the background at every start.
void CopyTrueColourRows(const PlainBitmap& plain, Surface& surface) {
  const bool bottomUp = plain.info->bmiHeader.biHeight > 0;
  for (int y = 0; y < plain.height; ++y) {
    const BYTE* source = plain.bits + plain.stride * static_cast<size_t>(bottomUp ? plain.height - 1 - y : y);
    std::uint32_t* target = surface.Row(y);
    for (int x = 0; x < plain.width; ++x, source += 3)
      target[x] = source[0] | (std::uint32_t(source[1]) << 8) | (std::uint32_t(source[2]) << 16);
  }
}

}  // namespace

Surface::Surface(int width, int height) {
  if (width <= 0 || height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down, so row y starts at bits_ + y * width
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap_ == nullptr) return;
  dc_ = CreateCompatibleDC(nullptr);
  previous_ = SelectObject(dc_, bitmap_);
  bits_ = static_cast<std::uint32_t*>(bits);
  width_ = width;
  height_ = height;
}

Surface::~Surface() { Release(); }

Surface::Surface(Surface&& other) noexcept { *this = std::move(other); }

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    Release();
    dc_ = std::exchange(other.dc_, nullptr);
    bitmap_ = std::exchange(other.bitmap_, nullptr);
    previous_ = std::exchange(other.previous_, nullptr);
    bits_ = std::exchange(other.bits_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

void Surface::Release() {
  if (dc_ != nullptr) {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

Surface Surface::FromBitmap(HBITMAP bitmap) {
  BITMAP header{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof header, &header) == 0) return {};
  Surface copy(header.bmWidth, header.bmHeight);
  if (copy.Empty()) return copy;
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(source, bitmap);
  BitBlt(copy.dc_, 0, 0, copy.width_, copy.height_, source, 0, 0, SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
  return copy;
}

Surface Surface::FromResource(HINSTANCE module, const wchar_t* name) {
  // Drawn straight from the resource: loading it as a bitmap first would make, fill and convert a
  // second copy of every picture at start.
  if (const PlainBitmap plain = PlainBitmapResource(module, name); plain.info != nullptr) {
    Surface copy(plain.width, plain.height);
    if (copy.Empty()) return copy;
    if (plain.info->bmiHeader.biBitCount == 24) {
      CopyTrueColourRows(plain, copy);
    } else {
      SetDIBitsToDevice(copy.dc_, 0, 0, plain.width, plain.height, 0, 0, 0, plain.height, plain.bits, plain.info,
                        DIB_RGB_COLORS);
    }
    return copy;
  }
  auto bitmap = static_cast<HBITMAP>(LoadImageW(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  Surface copy = FromBitmap(bitmap);
  if (bitmap != nullptr) DeleteObject(bitmap);
  return copy;
}

COLORREF Surface::Pixel(int x, int y) const {
  if (bits_ == nullptr || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  GdiFlush();
  const std::uint32_t value = bits_[static_cast<size_t>(y) * width_ + x];
  return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

void Surface::Fill(COLORREF color) {
  if (dc_ == nullptr) return;
  HBRUSH brush = CreateSolidBrush(color);
  RECT all = Bounds();
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

}  // namespace zarvo::ui

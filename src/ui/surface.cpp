#include "ui/surface.h"

#include <utility>

namespace zarvo::ui {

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

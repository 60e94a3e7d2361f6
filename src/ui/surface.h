#pragma once
// A bitmap that can be drawn on and read back: a 32-bit top-down DIB section selected into a
// memory DC of its own. Move-only; frees both GDI objects.
#include <windows.h>

#include <cstdint>

namespace zarvo::ui {

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height);
  ~Surface();
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // A copy of any bitmap (a resource, a decoded picture); the handle stays the caller's.
  static Surface FromBitmap(HBITMAP bitmap);
  // A bitmap resource by name; an empty surface when the resource is missing.
  static Surface FromResource(HINSTANCE module, const wchar_t* name);

  bool Empty() const { return dc_ == nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  HDC Dc() const { return dc_; }
  HBITMAP Bitmap() const { return bitmap_; }
  RECT Bounds() const { return RECT{0, 0, width_, height_}; }

  // The pixels of row y (0x00RRGGBB), for code that copies many at once; call GdiFlush first
  // when GDI drew on the surface.
  std::uint32_t* Row(int y) { return bits_ + static_cast<size_t>(y) * width_; }
  const std::uint32_t* Row(int y) const { return bits_ + static_cast<size_t>(y) * width_; }

  // Colour of one pixel (after any pending GDI drawing); CLR_INVALID outside the bitmap.
  COLORREF Pixel(int x, int y) const;
  void Fill(COLORREF color);

 private:
  void Release();

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace zarvo::ui

#include "ui/picture.h"

#include <cstdint>
#include <cstring>

namespace zarvo::ui {
namespace {

// The "placeable" header that WMF files carry in front of the standard metafile.
#pragma pack(push, 2)
struct PlaceableHeader {
  std::uint32_t key;
  std::uint16_t handle;
  std::int16_t left, top, right, bottom;
  std::uint16_t unitsPerInch;
  std::uint32_t reserved;
  std::uint16_t checksum;
};
#pragma pack(pop)
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

}  // namespace

Picture Picture::FromSurface(Surface surface) {
  Picture picture;
  if (!surface.Empty()) picture.bitmap_ = std::make_shared<const Surface>(std::move(surface));
  return picture;
}

Picture Picture::FromBitmapResource(HINSTANCE module, const wchar_t* name) {
  return FromSurface(Surface::FromResource(module, name));
}

Picture Picture::FromWindowsMetafile(const void* data, size_t size) {
  auto bytes = static_cast<const BYTE*>(data);
  METAFILEPICT frame{MM_ANISOTROPIC, 0, 0, nullptr};
  const METAFILEPICT* framePointer = nullptr;
  PlaceableHeader header{};
  if (size > sizeof header) std::memcpy(&header, bytes, sizeof header);
  if (header.key == kPlaceableKey && header.unitsPerInch != 0) {
    // The header's bounds give the picture's size, in hundredths of a millimetre here.
    frame.xExt = (header.right - header.left) * 2540 / header.unitsPerInch;
    frame.yExt = (header.bottom - header.top) * 2540 / header.unitsPerInch;
    framePointer = &frame;
    bytes += sizeof header;
    size -= sizeof header;
  }
  HDC screen = GetDC(nullptr);
  HENHMETAFILE metafile = SetWinMetaFileBits(static_cast<UINT>(size), bytes, screen, framePointer);
  ReleaseDC(nullptr, screen);
  Picture picture;
  if (metafile != nullptr) picture.metafile_.reset(metafile, DeleteEnhMetaFile);
  return picture;
}

Picture Picture::FromMetafileResource(HINSTANCE module, const wchar_t* name, const wchar_t* type) {
  HRSRC resource = FindResourceW(module, name, type);
  if (resource == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, resource);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return {};
  return FromWindowsMetafile(data, SizeofResource(module, resource));
}

int Picture::Width() const {
  if (bitmap_) return bitmap_->Width();
  if (!metafile_) return 0;
  ENHMETAHEADER header{};
  GetEnhMetaFileHeader(metafile_.get(), sizeof header, &header);
  return header.rclBounds.right - header.rclBounds.left + 1;
}

int Picture::Height() const {
  if (bitmap_) return bitmap_->Height();
  if (!metafile_) return 0;
  ENHMETAHEADER header{};
  GetEnhMetaFileHeader(metafile_.get(), sizeof header, &header);
  return header.rclBounds.bottom - header.rclBounds.top + 1;
}

void Picture::Draw(HDC dc, const RECT& dest, bool transparent) const {
  const int width = dest.right - dest.left;
  const int height = dest.bottom - dest.top;
  if (metafile_) {
    PlayEnhMetaFile(dc, metafile_.get(), &dest);
    return;
  }
  if (!bitmap_) return;
  const Surface& source = *bitmap_;
  if (transparent) {
    // The system's own form of the call: no library of its own to load for it.
    GdiTransparentBlt(dc, dest.left, dest.top, width, height, source.Dc(), 0, 0, source.Width(), source.Height(),
                      source.Pixel(0, source.Height() - 1));
  } else if (width == source.Width() && height == source.Height()) {
    BitBlt(dc, dest.left, dest.top, width, height, source.Dc(), 0, 0, SRCCOPY);
  } else {
    const int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, dest.left, dest.top, width, height, source.Dc(), 0, 0, source.Width(), source.Height(),
               SRCCOPY);
    SetStretchBltMode(dc, previousMode);
  }
}

}  // namespace zarvo::ui

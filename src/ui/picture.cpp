#include "ui/picture.h"

#include <cstdint>
#include <cstring>

namespace zarvo::ui {
namespace {

// Whether the DC draws into a 32-bit section (the window's buffers): asked of the bitmap selected
// into it, which the program keeps, rather than of the device (a round trip under Wine).
bool DrawsIntoTrueColourDib(HDC dc) {
  DIBSECTION section{};
  const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
  return bitmap != nullptr && GetObjectW(bitmap, sizeof section, &section) == sizeof section &&
         section.dsBm.bmBitsPixel == 32;
}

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
// The menu's screen resolution, at which a metafile's frame gives its size in pixels.
constexpr int kPixelsPerInch = 96;

}  // namespace

Picture Picture::FromSurface(Surface surface) {
  Picture picture;
  if (surface.Empty()) return picture;
  picture.bitmap_ = std::make_shared<const Surface>(std::move(surface));
  picture.keyed_ = std::make_shared<KeyedCache>();
  return picture;
}

Picture Picture::FromBitmapResource(HINSTANCE module, const wchar_t* name) {
  return FromSurface(Surface::FromResource(module, name));
}

// The metafile is kept as it is and played with its own coordinates mapped onto the destination:
// converted to an enhanced metafile it would be measured against the screen, and so drawn a little
// differently on every screen size.
Picture Picture::FromWindowsMetafile(const void* data, size_t size) {
  auto bytes = static_cast<const BYTE*>(data);
  Picture picture;
  PlaceableHeader header{};
  if (size > sizeof header) std::memcpy(&header, bytes, sizeof header);
  if (header.key == kPlaceableKey && header.unitsPerInch != 0) {
    picture.frame_ = RECT{header.left, header.top, header.right, header.bottom};
    picture.unitsPerInch_ = header.unitsPerInch;
    bytes += sizeof header;
    size -= sizeof header;
  }
  HMETAFILE metafile = SetMetaFileBitsEx(static_cast<UINT>(size), bytes);
  if (metafile != nullptr) picture.metafile_.reset(metafile, DeleteMetaFile);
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
  if (!metafile_ || unitsPerInch_ == 0) return 0;
  return (frame_.right - frame_.left) * kPixelsPerInch / unitsPerInch_;
}

int Picture::Height() const {
  if (bitmap_) return bitmap_->Height();
  if (!metafile_ || unitsPerInch_ == 0) return 0;
  return (frame_.bottom - frame_.top) * kPixelsPerInch / unitsPerInch_;
}

void Picture::Draw(HDC dc, const RECT& dest, bool transparent) const {
  const int width = dest.right - dest.left;
  const int height = dest.bottom - dest.top;
  if (metafile_) {
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    // Without a header, one unit is one pixel unless the metafile sets its own extents.
    if (unitsPerInch_ != 0) {
      SetWindowOrgEx(dc, frame_.left, frame_.top, nullptr);
      SetWindowExtEx(dc, frame_.right - frame_.left, frame_.bottom - frame_.top, nullptr);
    } else {
      SetWindowExtEx(dc, width, height, nullptr);
    }
    SetViewportOrgEx(dc, dest.left, dest.top, nullptr);
    SetViewportExtEx(dc, width, height, nullptr);
    PlayMetaFile(dc, metafile_.get());
    RestoreDC(dc, saved);
    return;
  }
  if (!bitmap_) return;
  const Surface& source = *bitmap_;
  if (transparent) {
    const COLORREF key = source.Pixel(0, source.Height() - 1);
    // Into the true-colour buffers the parts do what the system's call does; elsewhere, and
    // stretched, the call itself draws.
    if (width == source.Width() && height == source.Height() && DrawsIntoTrueColourDib(dc)) {
      DrawKeyed(dc, dest, key);
      return;
    }
    // The system's own form of the call: no library of its own to load for it.
    GdiTransparentBlt(dc, dest.left, dest.top, width, height, source.Dc(), 0, 0, source.Width(), source.Height(), key);
  } else if (width == source.Width() && height == source.Height()) {
    BitBlt(dc, dest.left, dest.top, width, height, source.Dc(), 0, 0, SRCCOPY);
  } else {
    const int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, dest.left, dest.top, width, height, source.Dc(), 0, 0, source.Width(), source.Height(),
               SRCCOPY);
    SetStretchBltMode(dc, previousMode);
  }
}

Picture::KeyedParts Picture::KeyedPartsOf(const Surface& source, COLORREF key) {
  KeyedParts parts{Surface(source.Width(), source.Height()), Surface(source.Width(), source.Height())};
  if (parts.mask.Empty() || parts.cut.Empty()) return parts;
  const std::uint32_t keyPixel = (GetRValue(key) << 16) | (GetGValue(key) << 8) | GetBValue(key);
  GdiFlush();  // the pixels as GDI left them
  for (int y = 0; y < source.Height(); ++y) {
    const std::uint32_t* from = source.Row(y);
    std::uint32_t* mask = parts.mask.Row(y);
    std::uint32_t* cut = parts.cut.Row(y);
    for (int x = 0; x < source.Width(); ++x) {
      const bool keyed = (from[x] & 0xFFFFFF) == keyPixel;
      mask[x] = keyed ? 0xFFFFFF : 0;
      cut[x] = keyed ? 0 : from[x];
    }
  }
  return parts;
}

// Only the part being repainted is worked through: a tall strip under a small moved piece costs
// as much as the piece.
void Picture::DrawKeyed(HDC dc, const RECT& dest, COLORREF key) const {
  RECT clip{}, part{};
  if (GetClipBox(dc, &clip) == ERROR) clip = dest;
  if (!IntersectRect(&part, &dest, &clip)) return;
  if (!keyed_->parts) keyed_->parts = KeyedPartsOf(*bitmap_, key);
  const KeyedParts& keyed = *keyed_->parts;
  if (keyed.mask.Empty() || keyed.cut.Empty()) return;
  const int width = part.right - part.left;
  const int height = part.bottom - part.top;
  const int fromX = part.left - dest.left;
  const int fromY = part.top - dest.top;
  BitBlt(dc, part.left, part.top, width, height, keyed.mask.Dc(), fromX, fromY, SRCAND);
  BitBlt(dc, part.left, part.top, width, height, keyed.cut.Dc(), fromX, fromY, SRCPAINT);
}

}  // namespace zarvo::ui

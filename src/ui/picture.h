#pragma once
// What an Image shows: nothing, a bitmap or a Windows metafile. Copies share the pixels or the
// metafile, which nobody changes once they are in a picture.
#include <windows.h>

#include <memory>
#include <optional>

#include "ui/surface.h"

namespace zarvo::ui {

class Picture {
 public:
  Picture() = default;

  static Picture FromSurface(Surface surface);
  static Picture FromBitmapResource(HINSTANCE module, const wchar_t* name);
  // A Windows metafile, with or without the placeable header that gives its frame.
  static Picture FromWindowsMetafile(const void* data, size_t size);
  static Picture FromMetafileResource(HINSTANCE module, const wchar_t* name, const wchar_t* type);

  bool Empty() const { return !bitmap_ && !metafile_; }
  bool IsMetafile() const { return metafile_ != nullptr; }
  // The bitmap, or nullptr for a metafile or an empty picture.
  const Surface* Bitmap() const { return bitmap_.get(); }
  int Width() const;
  int Height() const;

  // A bitmap is stretched to dest when the sizes differ; transparent bitmaps leave out the colour
  // of their bottom-left pixel. A metafile is always played into dest.
  void Draw(HDC dc, const RECT& dest, bool transparent) const;

 private:
  // A transparent bitmap drawn at its own size: its mask (white where the key colour is, black
  // elsewhere) and the bitmap with black for the key, made at the first such draw of any copy of
  // the picture. The system's call makes both anew at every draw, which costs more than drawing a
  // small picture.
  struct KeyedParts {
    Surface mask;
    Surface cut;
  };
  struct KeyedCache {
    std::optional<KeyedParts> parts;
  };
  static KeyedParts KeyedPartsOf(const Surface& source, COLORREF key);
  void DrawKeyed(HDC dc, const RECT& dest, COLORREF key) const;

  std::shared_ptr<const Surface> bitmap_;
  std::shared_ptr<KeyedCache> keyed_;
  std::shared_ptr<std::remove_pointer_t<HMETAFILE>> metafile_;
  // The placeable header's frame in the metafile's units; unitsPerInch_ is 0 without a header.
  RECT frame_{};
  int unitsPerInch_ = 0;
};

}  // namespace zarvo::ui

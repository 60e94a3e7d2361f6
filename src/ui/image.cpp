/*
 * Holds one picture and draws it clipped to the control's box. The setters store a value and ask
 * for a repaint; Paint then works out the target rectangle afresh through DestRect.
 */
#include "ui/image.h"

namespace zarvo::ui {

Image::Image(Form& owner) : Control(owner) { SetBounds(0, 0, 105, 105); }

void Image::SetPicture(ui::Picture picture) {
  picture_ = std::move(picture);
  Invalidate();
}

void Image::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  Invalidate();
}

void Image::SetCenter(bool center) {
  if (center == center_) return;
  center_ = center;
  Invalidate();
}

void Image::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Invalidate();
}

RECT Image::DestRect() const {
  RECT dest = BoundsRect();
  if (stretch_ || picture_.IsMetafile()) return dest;
  int left = dest.left;
  int top = dest.top;
  // Centring a 45 pixel wide picture in a width of 105 moves it right by (105 - 45) / 2 = 30. A
  // width of 205 gives -50, so both sides stick out and Paint's clip cuts them.
  if (center_) {
    left += (Width() - picture_.Width()) / 2;
    top += (Height() - picture_.Height()) / 2;
  }
  return RECT{left, top, left + picture_.Width(), top + picture_.Height()};
}

void Image::Paint(HDC dc) {
  if (picture_.Empty()) return;
  const RECT bounds = BoundsRect();
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
  picture_.Draw(dc, DestRect(), transparent_);
  RestoreDC(dc, saved);
}

}  // namespace zarvo::ui

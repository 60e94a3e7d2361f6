#pragma once
// A picture control. A bitmap is drawn at its own size from the top-left corner, centred when
// Center is on, or stretched over the whole control when Stretch is on; a metafile is always
// played into the whole control. Transparent bitmaps leave out their bottom-left pixel's colour.
#include "ui/control.h"
#include "ui/picture.h"

namespace zarvo::ui {

class Image : public Control {
 public:
  explicit Image(Form& owner);

  const ui::Picture& Picture() const { return picture_; }
  void SetPicture(ui::Picture picture);
  // Shows the same picture as another image (the copies share the pixels).
  void Assign(const Image& other) { SetPicture(other.Picture()); }

  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Center() const { return center_; }
  void SetCenter(bool center);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // Where the picture lands, in client pixels.
  RECT DestRect() const;

  void Paint(HDC dc) override;

 private:
  ui::Picture picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
};

}  // namespace zarvo::ui

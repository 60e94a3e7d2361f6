/*
 * Turns changes of a control's place and visibility into repaint requests to its form.
 */
#include "ui/control.h"

#include "ui/form.h"

namespace zarvo::ui {

Control::Control(Form& owner) : owner_(owner) { owner_.AddControl(*this); }

Control::~Control() {
  Invalidate();
  owner_.RemoveControl(*this);
}

void Control::SetBounds(int left, int top, int width, int height) {
  const RECT bounds{left, top, left + width, top + height};
  if (EqualRect(&bounds, &bounds_)) return;
  // The old area first, or the picture left there would stay.
  Invalidate();
  bounds_ = bounds;
  BoundsChanged();
  Invalidate();
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Asked of the form directly, because Invalidate skips a control that has just been hidden.
  owner_.Invalidate(PaintRect());
}

void Control::Invalidate() const {
  if (visible_) owner_.Invalidate(PaintRect());
}

void Control::Repaint() const {
  Invalidate();
  owner_.Update();
}

}  // namespace zarvo::ui

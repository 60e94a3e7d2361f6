/*
 * Passes its own canvas to OnPaint; without a handler, nothing is drawn.
 */
#include "ui/paint_box.h"

namespace zarvo::ui {

PaintBox::PaintBox(Form& owner) : Control(owner), canvas_(owner, *this) { SetBounds(0, 0, 105, 105); }

void PaintBox::Paint(HDC) {
  if (OnPaint) OnPaint(canvas_);
}

}  // namespace zarvo::ui

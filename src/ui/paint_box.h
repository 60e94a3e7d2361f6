#pragma once
// A paint surface: its OnPaint handler draws on its canvas whenever the form repaints a region
// that it covers, and the program may draw on the same canvas at any other time.
#include <functional>

#include "ui/canvas.h"
#include "ui/control.h"

namespace zarvo::ui {

class PaintBox : public Control {
 public:
  explicit PaintBox(Form& owner);

  ui::Canvas& Canvas() { return canvas_; }

  std::function<void(ui::Canvas& canvas)> OnPaint;

  void Paint(HDC dc) override;

 private:
  ui::Canvas canvas_;
};

}  // namespace zarvo::ui

#pragma once
// A windowless control drawn by its form: a rectangle in client pixels, visibility, hint and the
// mouse events. Controls register with their form on construction, in stacking order.
#include <windows.h>

#include <functional>
#include <string>

#include "ui/input.h"

namespace zarvo::ui {

class Form;

class Control {
 public:
  explicit Control(Form& owner);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& Owner() const { return owner_; }

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.right - bounds_.left; }
  int Height() const { return bounds_.bottom - bounds_.top; }
  RECT BoundsRect() const { return bounds_; }
  // What the control may paint: its bounds, unless it draws beyond them (a label's letters).
  virtual RECT PaintRect() const { return bounds_; }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  const std::wstring& Hint() const { return hint_; }
  void SetHint(std::wstring hint) { hint_ = std::move(hint); }
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show) { showHint_ = show; }
  // The hint the pointer resting on the control shows now; empty for none.
  virtual std::wstring ShownHint() const { return showHint_ ? hint_ : std::wstring(); }

  // Asks the form to repaint this control's area (recomposing what lies below and above it).
  void Invalidate() const;
  // The same, repainted at once.
  void Repaint() const;

  // Mouse coordinates are relative to the control's top-left corner.
  std::function<void()> OnClick;
  std::function<void()> OnRightClick;
  std::function<void(ShiftState shift, int x, int y)> OnMouseMove;
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> OnMouseDown;
  std::function<void(MouseButton button, ShiftState shift, int x, int y)> OnMouseUp;

  // Draws the control into the form's screen buffer; dc is clipped to the region being repainted.
  virtual void Paint(HDC dc) = 0;

 protected:
  // After the bounds changed, before the new area is repainted.
  virtual void BoundsChanged() {}

 private:
  Form& owner_;
  RECT bounds_{};
  bool visible_ = true;
  std::wstring hint_;
  bool showHint_ = false;
};

}  // namespace zarvo::ui

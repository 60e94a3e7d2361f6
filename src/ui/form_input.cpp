// The form's mouse and keys: each message goes to the topmost visible control under the pointer,
// or to the control that the pressed button holds.
#include "ui/form.h"

#include <utility>

#include "ui/control.h"
#include "ui/hint.h"

namespace zarvo::ui {
namespace {

// The message a form posts itself to look where the pointer is once a dialog over it has closed.
UINT PointerCheckMessage() {
  static const UINT message = RegisterWindowMessageW(L"ZarvoPointerCheck");
  return message;
}

// The buttons and keys held now, as a mouse message carries them.
WPARAM MouseKeysNow() {
  WPARAM keys = 0;
  for (const auto& [key, flag] :
       {std::pair{VK_LBUTTON, MK_LBUTTON}, std::pair{VK_RBUTTON, MK_RBUTTON}, std::pair{VK_MBUTTON, MK_MBUTTON},
        std::pair{VK_SHIFT, MK_SHIFT}, std::pair{VK_CONTROL, MK_CONTROL}})
    if (GetKeyState(key) < 0) keys |= flag;
  return keys;
}

bool Handles(const Control& control, MouseButton button) {
  if (control.OnMouseDown || control.OnMouseUp) return true;
  if (button == MouseButton::Left) return static_cast<bool>(control.OnClick);
  if (button == MouseButton::Right) return static_cast<bool>(control.OnRightClick);
  return false;
}

}  // namespace

Control* Form::ControlAt(POINT point, const std::function<bool(const Control&)>& handles) const {
  for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
    const RECT bounds = (*control)->BoundsRect();
    if ((*control)->Visible() && PtInRect(&bounds, point) && handles(**control)) return *control;
  }
  return nullptr;
}

void Form::MouseMoved(WPARAM keys, POINT point) {
  lastPointer_ = point;
  const ShiftState shift = MouseShiftState(keys);
  if (hint_ || ControlAt(point, [](const Control& c) { return !c.ShownHint().empty(); }) != nullptr) {
    if (!hint_) hint_ = std::make_unique<ui::Hint>(*this);
    hint_->Track(ControlAt(point, [](const Control&) { return true; }), point);
  }
  // The control on top takes the move even without a handler: what lies beneath it is covered.
  Control* target = pressed_ != nullptr ? pressed_ : ControlAt(point, [](const Control&) { return true; });
  if (target != nullptr) {
    if (auto handler = target->OnMouseMove) handler(shift, point.x - target->Left(), point.y - target->Top());
  } else if (auto handler = OnMouseMove) {
    handler(shift, point.x, point.y);
  }
}

void Form::ButtonPressed(MouseButton button, WPARAM keys, POINT point) {
  // As with moves, a press on a control without a handler for it reaches nothing beneath.
  Control* target = ControlAt(point, [](const Control&) { return true; });
  if (target != nullptr && !Handles(*target, button)) target = nullptr;
  pressed_ = target;
  pressedButton_ = button;
  if (target == nullptr) return;
  SetCapture(Handle());
  if (auto handler = target->OnMouseDown)
    handler(button, MouseShiftState(keys), point.x - target->Left(), point.y - target->Top());
}

void Form::ButtonReleased(MouseButton button, WPARAM keys, POINT point) {
  Control* target = pressed_;
  if (target == nullptr) {
    // The press lost the mouse to another window: the control under the pointer still hears the
    // release, though it makes no click.
    Control* under = ControlAt(point, [](const Control&) { return true; });
    if (under != nullptr && under->OnMouseUp)
      under->OnMouseUp(button, MouseShiftState(keys), point.x - under->Left(), point.y - under->Top());
    return;
  }
  if (button != pressedButton_) return;
  pressed_ = nullptr;
  ReleaseCapture();
  const RECT bounds = target->BoundsRect();
  const int x = point.x - target->Left();
  const int y = point.y - target->Top();
  auto up = target->OnMouseUp;  // a click handler may destroy the control
  if (PtInRect(&bounds, point)) {
    if (button == MouseButton::Left) {
      if (auto handler = target->OnClick) handler();
    } else if (button == MouseButton::Right) {
      if (auto handler = target->OnRightClick) handler();
    }
  }
  if (up) up(button, MouseShiftState(keys), x, y);
}

bool Form::KeyPressed(const std::function<void(WORD&, ShiftState)>& handler, WPARAM key) {
  if (!handler) return false;
  WORD code = static_cast<WORD>(key);
  auto call = handler;
  call(code, KeyboardShiftState());
  return code == 0;
}

void Form::CheckPointerAfterDialog() { PostMessageW(Handle(), PointerCheckMessage(), 0, 0); }

// A dialog or message box over the form has closed, and the pointer may rest elsewhere than where
// the form last saw it: the window system does not always send a move for that (under load it
// came late or not at all), so a hover frame would stay until the mouse moved. A pointer that
// stayed where it was makes no move, so a frame the keys put elsewhere meanwhile stays.
bool Form::PointerChecked(UINT message) {
  if (message != PointerCheckMessage()) return false;
  POINT screen{};
  if (!GetCursorPos(&screen) || WindowFromPoint(screen) != Handle()) return true;
  const POINT point = CursorPosition();
  if (point.x != lastPointer_.x || point.y != lastPointer_.y) MouseMoved(MouseKeysNow(), point);
  return true;
}

}  // namespace zarvo::ui

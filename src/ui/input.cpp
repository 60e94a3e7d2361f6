#include "ui/input.h"

namespace zarvo::ui {

ShiftState KeyboardShiftState() {
  int state = NoShift;
  if (GetKeyState(VK_SHIFT) < 0) state |= Shift;
  if (GetKeyState(VK_CONTROL) < 0) state |= Ctrl;
  if (GetKeyState(VK_MENU) < 0) state |= Alt;
  return static_cast<ShiftState>(state);
}

ShiftState MouseShiftState(WPARAM keys) {
  int state = NoShift;
  if (keys & MK_SHIFT) state |= Shift;
  if (keys & MK_CONTROL) state |= Ctrl;
  if (GetKeyState(VK_MENU) < 0) state |= Alt;
  if (keys & MK_LBUTTON) state |= LeftButton;
  if (keys & MK_RBUTTON) state |= RightButton;
  if (keys & MK_MBUTTON) state |= MiddleButton;
  return static_cast<ShiftState>(state);
}

}  // namespace zarvo::ui

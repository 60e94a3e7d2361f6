#include "ui/input.h"

namespace zarvo::ui {

// The thread's key state in one call, not one for each shift key: under Wine each is a round trip.
ShiftState KeyboardShiftState() {
  BYTE keys[256]{};
  if (!GetKeyboardState(keys)) return NoShift;
  const auto down = [&keys](int key) { return (keys[key] & 0x80) != 0; };
  int state = NoShift;
  if (down(VK_SHIFT)) state |= Shift;
  if (down(VK_CONTROL)) state |= Ctrl;
  if (down(VK_MENU)) state |= Alt;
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

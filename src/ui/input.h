#pragma once
// Mouse buttons and the state of the modifier keys and buttons, as the events pass them on.
#include <windows.h>

#include <cstdint>

namespace zarvo::ui {

enum class MouseButton { Left, Right, Middle };

enum ShiftState : std::uint8_t {
  NoShift = 0,
  Shift = 1,
  Ctrl = 2,
  Alt = 4,
  LeftButton = 8,
  RightButton = 16,
  MiddleButton = 32,
};

// The modifier keys as they are now, for keyboard messages.
ShiftState KeyboardShiftState();
// The wParam of a mouse message, plus Alt, which it does not carry.
ShiftState MouseShiftState(WPARAM keys);

}  // namespace zarvo::ui

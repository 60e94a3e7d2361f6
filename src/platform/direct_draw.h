#pragma once
// The DirectDraw calls that switch the screen to full-screen mode and back. ddraw.dll is loaded
// when the first object is made, so the program still starts on a machine that lacks it.
#include <windows.h>

#include <functional>
#include <memory>

namespace zarvo {

// Cooperation levels: exclusive full screen with Ctrl+Alt+Del allowed, and the desktop's normal one.
inline constexpr DWORD kFullScreenCooperation = 0x01 | 0x02 | 0x10;  // FULLSCREEN | ALLOWREBOOT | EXCLUSIVE
inline constexpr DWORD kNormalCooperation = 0x08;

// A DirectDraw object of the display driver; each call is true when DirectDraw accepted it.
class DirectDraw {
 public:
  virtual ~DirectDraw() = default;
  virtual bool SetCooperativeLevel(HWND window, DWORD flags) = 0;
  virtual bool SetDisplayMode(int width, int height, int bitsPerPixel) = 0;
  virtual bool RestoreDisplayMode() = 0;
};

// The object of the primary display driver, or nullptr when ddraw.dll or the object can't be had.
std::unique_ptr<DirectDraw> CreateDirectDraw();

using DirectDrawFactory = std::function<std::unique_ptr<DirectDraw>()>;

}  // namespace zarvo

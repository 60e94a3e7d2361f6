#include "ui/animation.h"

#include <commctrl.h>

#include "ui/common_controls.h"

namespace zarvo::ui {
namespace {

// The class must be registered before the base class creates the window.
const wchar_t* RegisteredAnimateClass() {
  static const bool registered = RegisterCommonControls(ICC_ANIMATE_CLASS);
  (void)registered;
  return ANIMATE_CLASSW;
}

}  // namespace

Animation::Animation(Form& owner) : NativeControl(owner, RegisteredAnimateClass(), ACS_CENTER) {}

bool Animation::Open(HINSTANCE module, const wchar_t* name) {
  Stop();
  open_ = SendMessageW(Handle(), ACM_OPENW, reinterpret_cast<WPARAM>(module), reinterpret_cast<LPARAM>(name)) != 0;
  return open_;
}

void Animation::Play() {
  if (!open_) return;
  // Frames count from 1 here and from 0 in the control; -1 repeats until stopped.
  active_ =
      SendMessageW(Handle(), ACM_PLAY, static_cast<WPARAM>(-1), MAKELPARAM(0, static_cast<WORD>(StopFrame - 1))) != 0;
}

void Animation::Stop() {
  if (!active_) return;
  SendMessageW(Handle(), ACM_STOP, 0, 0);
  active_ = false;
}

}  // namespace zarvo::ui

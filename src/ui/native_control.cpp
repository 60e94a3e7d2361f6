/*
 * Creates a system child window and ties it to its C++ object twice: a window property lets
 * FromHandle find the wrapper, and a subclass procedure sees the window's messages first. Keys go
 * to the handlers and then OwnKey before the system's control gets them. Detach undoes both ties,
 * whether the object or the window goes first.
 */
#include "ui/native_control.h"

#include <commctrl.h>

#include "ui/common_controls.h"
#include "ui/font.h"
#include "ui/form.h"
#include "ui/window_host.h"

namespace zarvo::ui {
namespace {

const wchar_t kWrapperProperty[] = L"ZarvoNativeControl";
constexpr UINT_PTR kSubclassId = 1;

}  // namespace

NativeControl::NativeControl(Form& owner, const wchar_t* className, DWORD style) : owner_(owner) {
  handle_ = CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, owner.Handle(),
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  SetPropW(handle_, kWrapperProperty, this);
  AttachSubclass(handle_, &NativeControl::Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  // Enlarged with the form; at scale 1 the control keeps the system's choice.
  if (owner.Scale() > 1)
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(ScaledControlFont(owner.Scale())), FALSE);
}

NativeControl::~NativeControl() {
  // Detach clears handle_, so the window is remembered here. Detaching comes first because
  // DestroyWindow sends messages, and the derived part of this object is already gone.
  HWND window = handle_;
  Detach();
  if (window != nullptr) DestroyWindow(window);
  if (brush_ != nullptr) DeleteObject(brush_);
}

// Also reached when the form's window goes first and takes its children with it.
void NativeControl::Detach() {
  // After WM_NCDESTROY has detached the control, the destructor's own call ends here and finds no
  // window left to destroy.
  if (handle_ == nullptr) return;
  DetachSubclass(handle_, &NativeControl::Subclass, kSubclassId);
  RemovePropW(handle_, kWrapperProperty);
  handle_ = nullptr;
}

NativeControl* NativeControl::FromHandle(HWND window) {
  if (window == nullptr) return nullptr;
  return static_cast<NativeControl*>(GetPropW(window, kWrapperProperty));
}

void NativeControl::SetBounds(int left, int top, int width, int height) {
  // bounds_ keeps the caller's numbers; only the window gets the converted ones, so Left and Width
  // read back what was set.
  bounds_ = RECT{left, top, left + width, top + height};
  const RECT window = owner_.WindowRect(bounds_);
  SetWindowPos(handle_, nullptr, window.left, window.top, window.right - window.left, window.bottom - window.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// IsWindowVisible would also answer false while a parent is hidden, so the style bit is read
// instead.
bool NativeControl::Visible() const { return (GetWindowLongW(handle_, GWL_STYLE) & WS_VISIBLE) != 0; }
void NativeControl::SetVisible(bool visible) { ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE); }
bool NativeControl::Enabled() const { return IsWindowEnabled(handle_) != FALSE; }
void NativeControl::SetEnabled(bool enabled) { EnableWindow(handle_, enabled ? TRUE : FALSE); }
bool NativeControl::Focused() const { return handle_ != nullptr && GetFocus() == handle_; }
void NativeControl::SetFocus() { ::SetFocus(handle_); }

void NativeControl::SetColor(COLORREF color) {
  if (color == color_) return;
  color_ = color;
  // The brush belongs to this object and changes together with color_; without one, ColorMessage
  // returns nullptr.
  if (brush_ != nullptr) DeleteObject(brush_);
  brush_ = color == CLR_INVALID ? nullptr : CreateSolidBrush(color);
  InvalidateRect(handle_, nullptr, TRUE);
}

HBRUSH NativeControl::ColorMessage(HDC dc) const {
  if (brush_ == nullptr) return nullptr;
  SetBkColor(dc, color_);
  return brush_;
}

bool NativeControl::Key(const std::function<void(WORD&, ShiftState)>& handler, WPARAM key) {
  if (!handler) return false;
  WORD code = static_cast<WORD>(key);
  auto call = handler;  // the handler may close the form and free this control
  call(code, KeyboardShiftState());
  // The handler gets code by reference, so a 0 it wrote there is what makes Subclass swallow the
  // message.
  return code == 0;
}

LRESULT CALLBACK NativeControl::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) {
  auto* control = reinterpret_cast<NativeControl*>(self);
  try {
    switch (message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        if (Key(control->OnKeyDown, wParam)) return 0;
        // Keys pressed with Alt come as WM_SYSKEYDOWN: OnKeyDown hears of them, OwnKey does not.
        if (message == WM_KEYDOWN && control->OwnKey(message, wParam)) return 0;
        break;
      case WM_CHAR:
        if (control->OwnKey(message, wParam)) return 0;
        break;
      case WM_KEYUP:
      case WM_SYSKEYUP:
        if (Key(control->OnKeyUp, wParam)) return 0;
        break;
      case WM_NCDESTROY:
        // This is the last message a window gets; it still goes on to the default procedure below.
        control->Detach();
        break;
      default:
        break;
    }
  } catch (...) {
    // An exception must not unwind through the system's code that called this procedure, so it is
    // reported here and the message counts as handled.
    ReportHandlerError(std::current_exception());
    return 0;
  }
  return DefaultSubclassProcedure(window, message, wParam, lParam);
}

}  // namespace zarvo::ui

#pragma once
// A native Win32 child window on a form, for the few places where a dialog needs a real control.
// Unlike the drawn controls it paints itself, lies above everything the form draws and can take
// the keyboard focus; so it reports the keys that reach it, as the form reports its own.
#include <windows.h>

#include <functional>

#include "ui/input.h"

namespace zarvo::ui {

class Form;

class NativeControl {
 public:
  NativeControl(Form& owner, const wchar_t* className, DWORD style);
  virtual ~NativeControl();
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  Form& Owner() const { return owner_; }
  HWND Handle() const { return handle_; }

  int Left() const { return bounds_.left; }
  int Top() const { return bounds_.top; }
  int Width() const { return bounds_.right - bounds_.left; }
  int Height() const { return bounds_.bottom - bounds_.top; }
  RECT BoundsRect() const { return bounds_; }
  void SetBounds(int left, int top, int width, int height);
  void SetPosition(int left, int top) { SetBounds(left, top, Width(), Height()); }

  // The control's own flag: a control stays Visible while its form is hidden.
  bool Visible() const;
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Focused() const;
  void SetFocus();

  // Background behind what the control draws; CLR_INVALID (the default) leaves it to the system.
  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color);

  // Set key to 0 to keep the key from the control.
  std::function<void(WORD& key, ShiftState shift)> OnKeyDown;
  std::function<void(WORD& key, ShiftState shift)> OnKeyUp;

  // For the form: the wrapper of one of its child windows, or nullptr.
  static NativeControl* FromHandle(HWND window);
  // A WM_COMMAND notification code from the control.
  virtual void Notified(WORD code) = 0;
  // WM_CTLCOLOR* from the control: the brush of its background, or nullptr for the system's.
  HBRUSH ColorMessage(HDC dc) const;

 protected:
  // A key (WM_KEYDOWN) or character (WM_CHAR) that the control handles in its own way, after
  // OnKeyDown had it; true keeps it from the system's control.
  virtual bool OwnKey(UINT /*message*/, WPARAM /*key*/) { return false; }

 private:
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR self);
  // Runs a key handler; true when it kept the key from the control.
  static bool Key(const std::function<void(WORD&, ShiftState)>& handler, WPARAM key);
  void Detach();

  Form& owner_;
  HWND handle_ = nullptr;
  RECT bounds_{};
  COLORREF color_ = CLR_INVALID;
  HBRUSH brush_ = nullptr;
};

}  // namespace zarvo::ui

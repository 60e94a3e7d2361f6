#pragma once
// The hint of the control under the mouse, shown by the system's tooltip control. Windowless
// controls are one tool whose rectangle and text follow the control under the pointer.
#include <windows.h>

#include <string>

namespace zarvo::ui {

class Control;
class Form;

class Hint {
 public:
  explicit Hint(Form& form);
  ~Hint();
  Hint(const Hint&) = delete;
  Hint& operator=(const Hint&) = delete;

  // On every mouse move: the topmost visible control under the pointer (or nullptr) and where.
  void Track(const Control* control, POINT point);
  // The control is going away.
  void Forget(const Control& control);

  HWND Handle() const { return tooltip_; }
  // The control whose hint the tooltip holds now, or nullptr.
  const Control* Current() const { return current_; }

 private:
  void SetTool(const RECT& rect, const std::wstring& text);

  Form& form_;
  HWND tooltip_ = nullptr;
  const Control* current_ = nullptr;
  std::wstring text_;  // what the tooltip holds for current_
};

}  // namespace zarvo::ui

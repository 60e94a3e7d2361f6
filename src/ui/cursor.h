#pragma once
// A mouse cursor: one of the system's, or one loaded from the program's resources (freed again).
#include <windows.h>

namespace zarvo::ui {

class Cursor {
 public:
  Cursor() = default;
  ~Cursor();
  Cursor(Cursor&& other) noexcept;
  Cursor& operator=(Cursor&& other) noexcept;
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  // A cursor resource by name; an empty cursor when it is missing.
  static Cursor FromResource(HINSTANCE module, const wchar_t* name);
  // IDC_ARROW, IDC_WAIT, ...: shared system cursors, never freed.
  static Cursor System(const wchar_t* id);

  bool Empty() const { return handle_ == nullptr; }
  HCURSOR Handle() const { return handle_; }

 private:
  Cursor(HCURSOR handle, bool owned) : handle_(handle), owned_(owned) {}
  void Release();

  HCURSOR handle_ = nullptr;
  bool owned_ = false;
};

}  // namespace zarvo::ui

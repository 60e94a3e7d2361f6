#pragma once
// Base of the objects that own a window of their own (the application window, forms): registers
// the class once, routes the window procedure to a member function and destroys the window.
#include <windows.h>

#include <exception>
#include <functional>

namespace zarvo::ui {

class WindowHost {
 public:
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  HWND Handle() const { return handle_; }

 protected:
  WindowHost() = default;
  virtual ~WindowHost();

  void CreateHostWindow(const wchar_t* className, DWORD exStyle, DWORD style, HWND owner);
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND handle_ = nullptr;
};

// Exceptions must not cross a window procedure: one that escapes a handler ends up here.
using HandlerErrorReport = std::function<void(const std::exception_ptr&)>;
// Returns the report it replaces, so that a test can put it back.
HandlerErrorReport SetHandlerErrorReport(HandlerErrorReport report);
// For window procedures of our own beside WindowHost's (subclassed native controls).
void ReportHandlerError(const std::exception_ptr& error);

}  // namespace zarvo::ui

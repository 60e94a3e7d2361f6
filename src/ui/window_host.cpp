/*
 * Ties a window to a C++ object: the object's address travels through window creation into the
 * window's user data, and the shared window procedure uses it to route messages to HandleMessage.
 * Exceptions thrown there end in the procedure and go to one program-wide error report.
 */
#include "ui/window_host.h"

#include <set>
#include <string>
#include <utility>

namespace zarvo::ui {
namespace {

HandlerErrorReport& ErrorReport() {
  static HandlerErrorReport report;
  return report;
}

}  // namespace

HandlerErrorReport SetHandlerErrorReport(HandlerErrorReport report) {
  // Returns the previous report, so a caller can put it back later.
  return std::exchange(ErrorReport(), std::move(report));
}

// Until the program installs its own report, a failing handler is noted for a debugger only.
void ReportHandlerError(const std::exception_ptr& error) {
  if (ErrorReport()) {
    ErrorReport()(error);
    return;
  }
  OutputDebugStringW(L"zarvo: an event handler failed\n");
}

WindowHost::~WindowHost() {
  if (handle_ != nullptr) {
    // Destroying the window sends it further messages; with the pointer cleared they get default
    // handling instead of reaching an object that is being destroyed.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
}

void WindowHost::CreateHostWindow(const wchar_t* className, DWORD exStyle, DWORD style, HWND owner) {
  static std::set<std::wstring> registered;
  // A class name is registered only at its first use; later windows share the class.
  if (registered.insert(className).second) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WindowHost::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
  }
  CreateWindowExW(exStyle, className, L"", style, 0, 0, 0, 0, owner, nullptr, GetModuleHandleW(nullptr),
                  this);
}

LRESULT WindowHost::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK WindowHost::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* host = static_cast<WindowHost*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    // Set here, before HandleMessage sees its first message, because CreateWindowExW sends
    // messages before it returns.
    host->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
  }
  auto* host = reinterpret_cast<WindowHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages come before WM_NCCREATE, when no object is attached yet.
  if (host == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  try {
    return host->HandleMessage(message, wParam, lParam);
  } catch (...) {
    ReportHandlerError(std::current_exception());
    return 0;
  }
}

}  // namespace zarvo::ui

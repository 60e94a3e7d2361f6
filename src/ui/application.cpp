#include "ui/application.h"

#include "ui/form.h"

namespace zarvo::ui {
namespace {

struct TopMostSearch {
  HWND application;
  std::vector<HWND>* found;
};

BOOL CALLBACK CollectTopMost(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<TopMostSearch*>(parameter);
  const bool topMost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  if (window != search->application && topMost && IsWindowVisible(window)) search->found->push_back(window);
  return TRUE;
}

}  // namespace

Application::Application() {
  // Zero size but visible, so that the task bar shows its caption while nothing of it is seen.
  CreateHostWindow(L"ZarvoApplication", 0,
                   WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, nullptr);
  const int left = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int top = GetSystemMetrics(SM_CYSCREEN) / 2;
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

std::wstring Application::Title() const {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

void Application::SetTitle(const std::wstring& title) { SetWindowTextW(Handle(), title.c_str()); }

void Application::Minimize() { ShowWindow(Handle(), SW_MINIMIZE); }

void Application::Restore() {
  if (IsIconic(Handle())) ShowWindow(Handle(), SW_RESTORE);
  if (HWND form = ActiveForm()) SetFocus(form);
}

void Application::BringToFront() {
  HWND form = ActiveForm();
  SetForegroundWindow(form != nullptr ? form : Handle());
}

void Application::NormalizeTopMosts() {
  if (topMostLevel_++ > 0) return;
  topMosts_.clear();
  TopMostSearch search{Handle(), &topMosts_};
  EnumThreadWindows(GetCurrentThreadId(), &CollectTopMost, reinterpret_cast<LPARAM>(&search));
  for (HWND window : topMosts_)
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Application::RestoreTopMosts() {
  if (topMostLevel_ == 0 || --topMostLevel_ > 0) return;
  for (HWND window : topMosts_) {
    if (IsWindow(window))
      SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  topMosts_.clear();
}

void Application::Dispatch(MSG& message) {
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void Application::ProcessMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      terminated_ = quitReceived_ = true;
      return;
    }
    Dispatch(message);
  }
}

bool Application::HandleNextMessage() {
  if (quitReceived_) return false;
  MSG message{};
  if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
    terminated_ = quitReceived_ = true;
    return false;
  }
  Dispatch(message);
  return true;
}

// Runs until the quit message itself, so that none is left behind for a later modal loop.
void Application::Run() {
  while (HandleNextMessage()) {
  }
}

void Application::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  PostQuitMessage(0);
}

void Application::SetCursor(HCURSOR cursor) {
  cursor_ = cursor;
  POINT point{};
  GetCursorPos(&point);
  // The pointer may be still: let the window under it choose its cursor now, not at the next move.
  HWND window = WindowFromPoint(point);
  if (window != nullptr && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void Application::FormActivated(const Form& form) { activeForm_ = form.Handle(); }

HWND Application::ActiveForm() const { return IsWindow(activeForm_) ? activeForm_ : nullptr; }

void Application::ActivationChanged(bool active) {
  // Every top-level window of the program hears of the change: report it once.
  if (active == active_) return;
  active_ = active;
  auto handler = active ? OnActivate : OnDeactivate;
  if (handler) handler();
}

LRESULT Application::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATEAPP:
      ActivationChanged(wParam != FALSE);
      return 0;
    case WM_SETFOCUS:
      // The zero-size window never keeps the keyboard: pass it to the form last active.
      if (HWND form = ActiveForm()) SetFocus(form);
      return 0;
    case WM_CLOSE:
      Terminate();
      return 0;
    default:
      return WindowHost::HandleMessage(message, wParam, lParam);
  }
}

}  // namespace zarvo::ui

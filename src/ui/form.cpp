// The form: its window, place and size, controls and timers, modal showing, and the messages it
// hands to its painting and input.
#include "ui/form.h"

#include <algorithm>
#include <cmath>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/flag_scope.h"
#include "ui/hint.h"
#include "ui/native_control.h"
#include "ui/scaling.h"
#include "ui/timer.h"

namespace zarvo::ui {
namespace {

// Disables the program's other visible forms for its lifetime, as a modal form needs; the
// application window stays enabled, so the task bar can still bring the program back.
class OtherFormsDisabled {
 public:
  OtherFormsDisabled(HWND modal, HWND application) : modal_(modal), application_(application) {
    EnumThreadWindows(GetCurrentThreadId(), &OtherFormsDisabled::Disable, reinterpret_cast<LPARAM>(this));
  }
  ~OtherFormsDisabled() {
    for (HWND window : disabled_) {
      if (IsWindow(window)) EnableWindow(window, TRUE);
    }
  }
  OtherFormsDisabled(const OtherFormsDisabled&) = delete;
  OtherFormsDisabled& operator=(const OtherFormsDisabled&) = delete;

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM parameter) {
    auto* self = reinterpret_cast<OtherFormsDisabled*>(parameter);
    if (window != self->modal_ && window != self->application_ && IsWindowVisible(window) &&
        IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      self->disabled_.push_back(window);
    }
    return TRUE;
  }

  HWND modal_;
  HWND application_;
  std::vector<HWND> disabled_;
};

bool IsTopMost(HWND window) {
  return window != nullptr && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

}  // namespace

Form::Form(Application& application) : application_(application), scale_(application.Scale()) {
  CreateHostWindow(L"ZarvoForm", 0, WS_POPUP | WS_CLIPCHILDREN, application.Handle());
  SetClientSize(640, 480);
}

Form::~Form() {
  for (auto& [id, timer] : timers_) KillTimer(Handle(), id);
}

std::wstring Form::Caption() const {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

void Form::SetCaption(const std::wstring& caption) { SetWindowTextW(Handle(), caption.c_str()); }

void Form::SetColor(COLORREF color) {
  if (color == color_) return;
  color_ = color;
  Invalidate();
}

int Form::Left() const {
  RECT window{};
  GetWindowRect(Handle(), &window);
  return window.left;
}

int Form::Top() const {
  RECT window{};
  GetWindowRect(Handle(), &window);
  return window.top;
}

void Form::SetClientSize(int width, int height) {
  setWidth_ = width;
  setHeight_ = height;
  // Borderless: the window is exactly its client area.
  SetWindowPos(Handle(), nullptr, 0, 0, width * scale_, height * scale_, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Resized(width, height);
}

void Form::SetScaled(bool scaled) { ApplyScale(scaled ? application_.Scale() : 1); }

void Form::ApplyScale(int scale) {
  if (scale == scale_) return;
  RECT window{};
  GetWindowRect(Handle(), &window);
  // The size the program gave, not what the buffer follows now: a screen that shrinks to 640x480
  // under the enlarged window (full screen) cuts the window, and the buffer with it, to a part.
  const int width = setWidth_ > 0 ? setWidth_ : ClientWidth();
  const int height = setHeight_ > 0 ? setHeight_ : ClientHeight();
  const int oldScale = scale_;
  scale_ = scale;
  if (scale == 1) enlarged_ = Surface();
  SetClientSize(width, height);
  // Halves of the growth rounded the same way on every change, so a change back returns exactly.
  const int left = window.left - width * (scale - oldScale) / 2;
  const int top = window.top - height * (scale - oldScale) / 2;
  SetPosition(left, top);
  Invalidate();
}

void Form::SetPosition(int left, int top) {
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::CenterOnScreen() {
  const double left = (GetSystemMetrics(SM_CXSCREEN) - ClientWidth() * scale_) / 2.0;
  const double top = (GetSystemMetrics(SM_CYSCREEN) - ClientHeight() * scale_) / 2.0;
  SetPosition(static_cast<int>(std::nearbyint(left)), static_cast<int>(std::nearbyint(top)));
}

void Form::PlaceOver(const Form& owner, int offsetLeft, int offsetTop) {
  SetPosition(owner.Left() + offsetLeft * owner.Scale(), owner.Top() + offsetTop * owner.Scale());
}

POINT Form::CursorPosition() const {
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(Handle(), &point);
  return ClientPointAt(point, scale_);
}

RECT Form::WindowRect(const RECT& client) const { return WindowRectOf(client, scale_); }

// Signed: with the mouse captured, positions left of or above the window are negative.
POINT Form::ClientPoint(LPARAM lParam) const {
  return ClientPointAt(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, scale_);
}

bool Form::Visible() const { return IsWindowVisible(Handle()) != FALSE; }
void Form::Show() { ShowWindow(Handle(), SW_SHOW); }
void Form::Hide() { ShowWindow(Handle(), SW_HIDE); }
void Form::Minimize() { ShowWindow(Handle(), SW_MINIMIZE); }
void Form::Maximize() { ShowWindow(Handle(), SW_MAXIMIZE); }
void Form::Restore() { ShowWindow(Handle(), SW_RESTORE); }
bool Form::Minimized() const { return IsIconic(Handle()) != FALSE; }

int Form::ShowModal() {
  modalResult_ = 0;
  FlagScope scope(modal_);
  if (auto hook = ModalHook) {
    hook(*this);
    return modalResult_;
  }
  RunModalLoop();
  return modalResult_;
}

void Form::RunModalLoop() {
  HWND previous = GetActiveWindow();
  // Above the window it was opened from, even when that one is topmost (full screen). It keeps
  // the topmost place once hidden: Wine refuses to take it back, and a hidden form covers nothing.
  const bool topMost = IsTopMost(previous);
  {
    OtherFormsDisabled others(Handle(), application_.Handle());
    SetWindowPos(Handle(), topMost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    while (modalResult_ == 0) {
      if (!application_.HandleNextMessage()) {
        modalResult_ = IDCANCEL;
        break;
      }
    }
  }
  // The others are enabled again before this one hides, so that the activation goes back to them.
  Hide();
  if (previous != nullptr && IsWindow(previous)) SetActiveWindow(previous);
}

void Form::Close() {
  if (auto handler = OnClose) {
    handler();
  } else if (!modal_) {
    Hide();
  }
  if (modal_ && modalResult_ == 0) modalResult_ = IDCANCEL;
}

void Form::AddControl(Control& control) { controls_.push_back(&control); }

void Form::RemoveControl(Control& control) {
  std::erase(controls_, &control);
  if (pressed_ == &control) pressed_ = nullptr;
  if (hint_) hint_->Forget(control);
}

UINT_PTR Form::AddTimer(Timer& timer) {
  const UINT_PTR id = nextTimerId_++;
  timers_[id] = &timer;
  return id;
}

void Form::RemoveTimer(UINT_PTR id) {
  KillTimer(Handle(), id);
  timers_.erase(id);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (RepaintPosted(message) || PointerChecked(message)) return 0;
  // A window shown is painted whole: the changes made meanwhile wait for that repaint.
  if (message == WM_WINDOWPOSCHANGED &&
      (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0)
    wholeOwed_ = true;
  if (OnMessage) {
    LRESULT result = 0;
    if (OnMessage(message, wParam, lParam, result)) return result;
  }
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the repaint covers every pixel
    case WM_SIZE:
      Resized(LOWORD(lParam) / scale_, HIWORD(lParam) / scale_);
      return 0;
    case WM_MOUSEMOVE:
      MouseMoved(wParam, ClientPoint(lParam));
      return 0;
    case WM_LBUTTONDOWN:
      ButtonPressed(MouseButton::Left, wParam, ClientPoint(lParam));
      return 0;
    case WM_RBUTTONDOWN:
      ButtonPressed(MouseButton::Right, wParam, ClientPoint(lParam));
      return 0;
    case WM_LBUTTONUP:
      ButtonReleased(MouseButton::Left, wParam, ClientPoint(lParam));
      return 0;
    case WM_RBUTTONUP:
      ButtonReleased(MouseButton::Right, wParam, ClientPoint(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != Handle()) pressed_ = nullptr;
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (KeyPressed(OnKeyDown, wParam)) return 0;
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (KeyPressed(OnKeyUp, wParam)) return 0;
      break;
    case WM_TIMER:
      if (auto timer = timers_.find(wParam); timer != timers_.end()) {
        timer->second->Fire();
        return 0;
      }
      break;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && application_.Cursor() != nullptr) {
        SetCursor(application_.Cursor());
        return TRUE;
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) application_.FormActivated(*this);
      break;
    case WM_ENABLE:
      // Enabled again: the modal dialog or message box over the form has closed.
      if (wParam != FALSE) CheckPointerAfterDialog();
      break;
    case WM_ACTIVATEAPP:
      application_.ActivationChanged(wParam != FALSE);
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_COMMAND:
      if (NativeControl* control = NativeControl::FromHandle(reinterpret_cast<HWND>(lParam))) {
        control->Notified(HIWORD(wParam));
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (NativeControl* control = NativeControl::FromHandle(reinterpret_cast<HWND>(lParam))) {
        if (HBRUSH brush = control->ColorMessage(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      }
      break;
    default:
      break;
  }
  return WindowHost::HandleMessage(message, wParam, lParam);
}

}  // namespace zarvo::ui

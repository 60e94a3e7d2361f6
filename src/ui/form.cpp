#include "ui/form.h"

#include <algorithm>
#include <cmath>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/hint.h"
#include "ui/native_control.h"
#include "ui/scaling.h"
#include "ui/timer.h"

namespace zarvo::ui {
namespace {

bool Handles(const Control& control, MouseButton button) {
  if (control.OnMouseDown || control.OnMouseUp) return true;
  if (button == MouseButton::Left) return static_cast<bool>(control.OnClick);
  if (button == MouseButton::Right) return static_cast<bool>(control.OnRightClick);
  return false;
}

// Sets a flag (painting, modal) for a scope and clears it however the handlers inside end.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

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

// The message a form posts itself to repaint what changed.
UINT RepaintMessage() {
  static const UINT message = RegisterWindowMessageW(L"ZarvoRepaintChanges");
  return message;
}

// One region of a list of rectangles, made in the program (regions are the program's own objects).
HRGN RegionOf(const std::vector<RECT>& rects) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  HRGN part = CreateRectRgn(0, 0, 0, 0);
  for (const RECT& rect : rects) {
    SetRectRgn(part, rect.left, rect.top, rect.right, rect.bottom);
    CombineRgn(region, region, part, RGN_OR);
  }
  DeleteObject(part);
  return region;
}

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

// A hidden window is painted whole when it is shown: marking its parts changed buys nothing, and
// under Wine each mark is a round trip to the server (the controls of a new window, laid out
// before it is shown, would ask for hundreds of them).
void Form::Invalidate() {
  if (!Visible()) return;
  InvalidateRect(Handle(), nullptr, FALSE);
  wholeOwed_ = true;
}

void Form::Invalidate(const RECT& rect) {
  if (Visible()) Gather(pendingComposes_, rect);
}

void Form::ShowBuffer(const RECT& rect) {
  if (Visible()) Gather(pendingShows_, rect);
}

void Form::RepaintInkOver(std::span<const RECT> rects) {
  if (!Visible()) return;
  bool crossed = false;
  for (const Control* control : controls_) {
    const RECT paint = control->PaintRect();
    const RECT bounds = control->BoundsRect();
    if (!control->Visible() || EqualRect(&paint, &bounds)) continue;
    for (const RECT& rect : rects) {
      RECT part{};
      if (!IntersectRect(&part, &paint, &rect)) continue;
      Gather(pendingComposes_, part);
      crossed = true;
    }
  }
  if (crossed) Update();
}

void Form::Gather(std::vector<RECT>& gathered, const RECT& rect) {
  if (IsRectEmpty(&rect)) return;
  // A box marked twice in a row (a label's old and new place, when it stays) is one.
  if (!gathered.empty() && EqualRect(&gathered.back(), &rect)) return;
  gathered.push_back(rect);
  if (repaintPosted_) return;
  repaintPosted_ = PostMessageW(Handle(), RepaintMessage(), 0, 0) != FALSE;
  if (!repaintPosted_) Invalidate();  // a full queue: the whole window, through the window system
}

// The window system is asked only when the whole window is owed, and then paints the gathered
// changes with it: asking it whether anything else is owed costs a round trip, and what it owes
// (an exposure) the loop paints next.
void Form::Update() {
  if (wholeOwed_) UpdateWindow(Handle());
  // Still owed: the window system had nothing to repaint after all (a window out of sight).
  wholeOwed_ = false;
  PaintChanges(nullptr);
}

void Form::Repaint() {
  Invalidate();
  Update();
}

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

void Form::Resized(int width, int height) {
  if (width <= 0 || height <= 0) return;  // minimised: keep what the buffer shows
  if (width == buffer_.Width() && height == buffer_.Height()) return;
  buffer_ = Surface(width, height);
  buffer_.Fill(color_);
  Invalidate();
}

void Form::Paint() {
  wholeOwed_ = false;
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(Handle(), update, FALSE);
  // Validated first, as BeginPaint does: a change marked while the controls paint is repainted
  // next. Any pending internal repaint goes with it, or the loop would be sent repaints forever.
  RedrawWindow(Handle(), nullptr, update, RDW_VALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_NOFRAME);
  HRGN client = ClientRegionOver(update, scale_);
  PaintChanges(client);
  DeleteObject(client);
  DeleteObject(update);
}

// Through a DC of the window, not BeginPaint: the window has no frame, caret or background to
// erase, and under Wine BeginPaint and EndPaint cost more than the labels of a list step.
void Form::PaintChanges(HRGN region) {
  HRGN composed = RegionOf(pendingComposes_);
  HRGN shown = RegionOf(pendingShows_);
  pendingComposes_.clear();
  pendingShows_.clear();
  if (region != nullptr) CombineRgn(composed, composed, region, RGN_OR);
  CombineRgn(shown, shown, composed, RGN_OR);
  RECT box{};
  if (GetRgnBox(shown, &box) != NULLREGION) {
    // What was drawn into the buffer is there already: only what changed is recomposed.
    Compose(composed);
    HRGN window = WindowRegionOf(shown, scale_);
    HDC dc = GetDC(Handle());
    SelectClipRgn(dc, window);
    BlitScaled(dc, buffer_, box, scale_, enlarged_);
    ReleaseDC(Handle(), dc);
    DeleteObject(window);
  }
  DeleteObject(composed);
  DeleteObject(shown);
}

void Form::Compose(HRGN region) {
  HDC dc = buffer_.Dc();
  if (dc == nullptr) return;
  if (GetRgnBox(region, &paintBounds_) == NULLREGION) return;
  FlagScope scope(painting_);
  SelectClipRgn(dc, region);
  HBRUSH background = CreateSolidBrush(color_);
  FillRgn(dc, region, background);
  DeleteObject(background);
  // A handler may hide or show controls while the repaint runs: walk a copy.
  const std::vector<Control*> controls = controls_;
  for (Control* control : controls) {
    const RECT area = control->PaintRect();
    if (!control->Visible() || !RectInRegion(region, &area)) continue;
    const int saved = SaveDC(dc);
    control->Paint(dc);
    RestoreDC(dc, saved);
  }
  SelectClipRgn(dc, nullptr);
}

Control* Form::ControlAt(POINT point, const std::function<bool(const Control&)>& handles) const {
  for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
    const RECT bounds = (*control)->BoundsRect();
    if ((*control)->Visible() && PtInRect(&bounds, point) && handles(**control)) return *control;
  }
  return nullptr;
}

void Form::MouseMoved(WPARAM keys, POINT point) {
  const ShiftState shift = MouseShiftState(keys);
  if (hint_ || ControlAt(point, [](const Control& c) { return !c.ShownHint().empty(); }) != nullptr) {
    if (!hint_) hint_ = std::make_unique<ui::Hint>(*this);
    hint_->Track(ControlAt(point, [](const Control&) { return true; }), point);
  }
  // The control on top takes the move even without a handler: what lies beneath it is covered.
  Control* target = pressed_ != nullptr ? pressed_ : ControlAt(point, [](const Control&) { return true; });
  if (target != nullptr) {
    if (auto handler = target->OnMouseMove) handler(shift, point.x - target->Left(), point.y - target->Top());
  } else if (auto handler = OnMouseMove) {
    handler(shift, point.x, point.y);
  }
}

void Form::ButtonPressed(MouseButton button, WPARAM keys, POINT point) {
  // As with moves, a press on a control without a handler for it reaches nothing beneath.
  Control* target = ControlAt(point, [](const Control&) { return true; });
  if (target != nullptr && !Handles(*target, button)) target = nullptr;
  pressed_ = target;
  pressedButton_ = button;
  if (target == nullptr) return;
  SetCapture(Handle());
  if (auto handler = target->OnMouseDown)
    handler(button, MouseShiftState(keys), point.x - target->Left(), point.y - target->Top());
}

void Form::ButtonReleased(MouseButton button, WPARAM keys, POINT point) {
  Control* target = pressed_;
  if (target == nullptr) {
    // The press lost the mouse to another window: the control under the pointer still hears the
    // release, though it makes no click.
    Control* under = ControlAt(point, [](const Control&) { return true; });
    if (under != nullptr && under->OnMouseUp)
      under->OnMouseUp(button, MouseShiftState(keys), point.x - under->Left(), point.y - under->Top());
    return;
  }
  if (button != pressedButton_) return;
  pressed_ = nullptr;
  ReleaseCapture();
  const RECT bounds = target->BoundsRect();
  const int x = point.x - target->Left();
  const int y = point.y - target->Top();
  auto up = target->OnMouseUp;  // a click handler may destroy the control
  if (PtInRect(&bounds, point)) {
    if (button == MouseButton::Left) {
      if (auto handler = target->OnClick) handler();
    } else if (button == MouseButton::Right) {
      if (auto handler = target->OnRightClick) handler();
    }
  }
  if (up) up(button, MouseShiftState(keys), x, y);
}

bool Form::KeyPressed(const std::function<void(WORD&, ShiftState)>& handler, WPARAM key) {
  if (!handler) return false;
  WORD code = static_cast<WORD>(key);
  auto call = handler;
  call(code, KeyboardShiftState());
  return code == 0;
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == RepaintMessage()) {
    repaintPosted_ = false;
    // The whole repaint on its way takes the changes with it, if one is on its way.
    if (wholeOwed_ && GetUpdateRect(Handle(), nullptr, FALSE)) return 0;
    wholeOwed_ = false;
    PaintChanges(nullptr);
    return 0;
  }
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

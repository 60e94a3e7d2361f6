#include "ui/hint.h"

#include <commctrl.h>

#include <utility>

#include "ui/common_controls.h"
#include "ui/control.h"
#include "ui/form.h"

namespace zarvo::ui {
namespace {

constexpr UINT_PTR kToolId = 1;

TTTOOLINFOW ToolInfo(HWND owner) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every comctl32 version
  tool.hwnd = owner;
  tool.uId = kToolId;
  // The tip may open under the pointer: it passes the mouse to the window beneath, so a click or
  // move meant for the menu never lands on the tip instead.
  tool.uFlags = TTF_TRANSPARENT;
  return tool;
}

}  // namespace

Hint::Hint(Form& form) : form_(form) {
  RegisterCommonControls(ICC_WIN95_CLASSES);
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form.Handle(),
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  TTTOOLINFOW tool = ToolInfo(form.Handle());
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

Hint::~Hint() {
  if (tooltip_ != nullptr) DestroyWindow(tooltip_);
}

void Hint::SetTool(const RECT& rect, const std::wstring& text) {
  TTTOOLINFOW tool = ToolInfo(form_.Handle());
  tool.rect = rect;
  SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Hint::Track(const Control* control, POINT point) {
  // Only the topmost control counts: a control below it does not show its hint through it.
  std::wstring text = control != nullptr ? control->ShownHint() : std::wstring();
  if (text.empty()) control = nullptr;
  // The same control may now hint at something else (a list row's name after a scroll).
  if (control != current_ || text != text_) {
    SendMessageW(tooltip_, TTM_POP, 0, 0);
    SetTool(control != nullptr ? form_.WindowRect(control->BoundsRect()) : RECT{}, text);
    current_ = control;
    text_ = std::move(text);
  }
  MSG message{form_.Handle(),
              WM_MOUSEMOVE,
              0,
              MAKELPARAM(point.x * form_.Scale(), point.y * form_.Scale()),
              static_cast<DWORD>(GetMessageTime()),
              {}};
  GetCursorPos(&message.pt);
  SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

void Hint::Forget(const Control& control) {
  if (current_ != &control) return;
  SendMessageW(tooltip_, TTM_POP, 0, 0);
  SetTool(RECT{}, L"");
  current_ = nullptr;
  text_.clear();
}

}  // namespace zarvo::ui

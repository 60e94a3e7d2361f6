/*
 * Asks which version to start by showing a modal window made without a dialog template.
 * ShowVersionDialog measures the font and the question, has the layout computed from those
 * numbers, creates the window and its controls, then runs its own message loop until a result is
 * set. The window procedure and that loop share one DialogState through the window's user data:
 * the procedure only records the result, and the function does the closing.
 */
#include "platform/version_dialog.h"

#include "core/version_choice.h"

namespace zarvo {
namespace {

const wchar_t kClassName[] = L"ZarvoVersionChoice";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

struct DialogState {
  int modalResult = 0;  // 0 while open; the button's identifier once pressed
};

LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until ShowVersionDialog stores the pointer, so messages sent while the window is being
  // created get the default handling.
  auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_COMMAND && state) {
    int id = LOWORD(wParam);
    // With no focused control this gives 0, which matches neither test below, so the dialog stays
    // open.
    if (id == IDOK) id = GetDlgCtrlID(GetFocus());  // Enter presses the button that has the focus
    if (id == IDCANCEL) {
      state->modalResult = IDCANCEL;
    } else if (id >= kFirstVersionButton) {
      state->modalResult = id;
    }
    return 0;
  }
  if (message == WM_CLOSE && state) {
    // Only records the answer: the default handling would destroy the window here, before the
    // owner is enabled again.
    state->modalResult = IDCANCEL;
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterOnce() {
  static const bool registered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DialogProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    return RegisterClassW(&windowClass) != 0;
  }();
  (void)registered;
}

VersionDialogMetrics Measure(HFONT font, const std::wstring& question, int buttons) {
  VersionDialogMetrics m;
  m.screenWidth = GetSystemMetrics(SM_CXSCREEN);
  m.screenHeight = GetSystemMetrics(SM_CYSCREEN);
  m.buttonCount = buttons;
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE size{};
  GetTextExtentPoint32W(dc, letters, 52, &size);
  // The average letter width, rounded down: 52 letters measuring 330 pixels give 6.
  m.charWidth = size.cx / 52;
  m.charHeight = size.cy;
  // DT_CALCRECT draws nothing and only sets the rectangle to the wrapped question's size, with
  // lines broken at half the screen width.
  RECT text{0, 0, m.screenWidth / 2, 0};
  DrawTextW(dc, question.c_str(), static_cast<int>(question.size()), &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  m.questionWidth = text.right;
  m.questionHeight = text.bottom;
  SelectObject(dc, previous);
  DeleteDC(dc);
  // Around an empty client area only the frame and caption remain, so the rectangle's size is what
  // they add.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  m.frameWidth = frame.right - frame.left;
  m.frameHeight = frame.bottom - frame.top;
  return m;
}

HWND Child(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style, const Box& box, int id,
           HFONT font) {
  HWND child = CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, box.left, box.top, box.width,
                               box.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

}  // namespace

int ShowVersionDialog(HWND owner, const std::wstring& title, const std::wstring& question,
                      const std::vector<std::wstring>& captions) {
  RegisterOnce();
  const auto font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  const VersionDialogLayout layout = LayOutVersionDialog(Measure(font, question, static_cast<int>(captions.size())));
  RECT outer{0, 0, layout.clientWidth, layout.clientHeight};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  HWND dialog = CreateWindowExW(kExStyle, kClassName, title.c_str(), kStyle, layout.left, layout.top,
                                outer.right - outer.left, outer.bottom - outer.top, owner, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!dialog) return 0;
  DialogState state;
  // The state lives on this function's stack, which holds because the window is destroyed before
  // the function returns.
  SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
  // The question's label, named "Message" after the part it plays.
  Child(dialog, L"STATIC", question, SS_LEFT | SS_NOPREFIX, layout.message, kVersionMessageId, font);
  for (size_t k = 0; k < captions.size(); ++k)
    Child(dialog, L"BUTTON", captions[k], WS_TABSTOP | (k == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), layout.buttons[k],
          kFirstVersionButton + static_cast<int>(k), font);

  // Above the window it was asked from, also when that one is topmost in full screen.
  const bool topMost = owner && (GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOPMOST);
  if (owner) EnableWindow(owner, FALSE);
  SetWindowPos(dialog, topMost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(dialog);
  if (HWND first = GetDlgItem(dialog, kFirstVersionButton)) SetFocus(first);
  MSG message{};
  while (state.modalResult == 0) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the application's own loop
      state.modalResult = IDCANCEL;
      break;
    }
    // Handles Tab, the arrows, Enter and Esc; Esc reaches DialogProc as IDCANCEL.
    if (IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Enabled before the dialog is destroyed: with the owner still disabled, Windows would activate
  // some other window.
  if (owner) EnableWindow(owner, TRUE);
  DestroyWindow(dialog);
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  // The first button, 11, gives 1 and the second gives 2; IDCANCEL, which is 2, gives -8, outside
  // the range of the captions.
  return state.modalResult - 10;
}

}  // namespace zarvo

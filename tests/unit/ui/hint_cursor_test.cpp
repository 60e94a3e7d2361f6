#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>  // needs windows.h first

#include <string>

#include "ui/cursor.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui_fixture.h"

namespace zarvo::ui::testing {
namespace {

BOOL CALLBACK FindTooltip(HWND window, LPARAM found) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (std::wstring(name) == TOOLTIPS_CLASSW) *reinterpret_cast<HWND*>(found) = window;
  return TRUE;
}

class HintTest : public FormTest {
 protected:
  HintTest() {
    picture.SetBounds(0, 0, 300, 300);
    picture.SetHint(L"Picture");
    flag.SetBounds(100, 100, 50, 15);
    flag.SetHint(L"Network play");
    flag.SetShowHint(true);
  }

  void MoveTo(int x, int y) { SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

  // The text of the form's tooltip tool as it stands now.
  std::wstring TipText() {
    HWND tooltip = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(&tooltip));
    if (tooltip == nullptr) return L"<no tooltip>";
    wchar_t text[80] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = form.Handle();
    tool.uId = 1;
    tool.lpszText = text;
    SendMessageW(tooltip, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    return text;
  }

  Image picture{form};
  Label flag{form};
};

TEST_F(HintTest, TooltipFollowsTheTopmostControlThatShowsItsHint) {
  MoveTo(120, 105);
  EXPECT_EQ(TipText(), L"Network play");
  MoveTo(20, 20);  // the picture's hint is switched off
  EXPECT_EQ(TipText(), L"");
  flag.SetShowHint(false);
  MoveTo(120, 105);
  EXPECT_EQ(TipText(), L"");
}

TEST_F(FormTest, ApplicationCursorOverridesTheWindowsOwn) {
  const Cursor wait = Cursor::System(IDC_WAIT);
  ASSERT_FALSE(wait.Empty());
  app.SetCursor(wait.Handle());
  SendMessageW(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), wait.Handle());
  app.SetCursor(nullptr);
  SendMessageW(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_NE(GetCursor(), wait.Handle());
}

}  // namespace
}  // namespace zarvo::ui::testing

/*
 * Sends mouse-move and cursor messages straight to the form's window and checks what Windows holds
 * afterwards, so the real pointer plays no part. The hint tests set up overlapping controls, send
 * a move, then read the tip text back from the tooltip window found among the thread's windows. A
 * move has to come before the read, because it is what makes the form choose a new tip. The cursor
 * test compares the current cursor's handle in the same send-then-look way.
 */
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

// Writes the handle of a tooltip window through found. It goes on after a match, so the last
// tooltip enumerated wins; with none, the caller's value stays.
BOOL CALLBACK FindTooltip(HWND window, LPARAM found) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (std::wstring(name) == TOOLTIPS_CLASSW) *reinterpret_cast<HWND*>(found) = window;
  return TRUE;
}

class HintTest : public FormTest {
 protected:
  // The label lies inside the picture, so (120, 105) hits both and (20, 20) the picture alone.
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
    // The size without the trailing lpReserved member, which older common controls accept too;
    // they refuse the full structure.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // Window and id together name the tool, so both must match what the form registered.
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

// A name cut with "..." is read whole in the hint; one that fits shows none, or its own hint.
TEST_F(HintTest, ACutCaptionIsTheHintOfALabelThatAsksForIt) {
  Label name{form};
  name.SetAutoSize(false);
  name.SetBounds(0, 200, 80, 15);
  name.SetHintWhenCut(true);
  // The own hint counts only when the caption fits: the fourth case has both and expects the
  // caption, the fifth expects "Developer". A doubled ampersand comes out single in the tip.
  const struct {
    const wchar_t* caption;
    const wchar_t* ownHint;
    bool showOwnHint;
    const wchar_t* tip;
  } cases[] = {
      {L"Rally Fever 2000: Mistrovství", L"", false, L"Rally Fever 2000: Mistrovství"},
      {L"Rally", L"", false, L""},
      {L"Pixelwerk && Brno Interactive", L"", false, L"Pixelwerk & Brno Interactive"},
      {L"Pixelwerk / Brno Interactive", L"Developer", true, L"Pixelwerk / Brno Interactive"},
      {L"Pixelwerk", L"Developer", true, L"Developer"},
  };
  for (const auto& c : cases) {
    name.SetCaption(c.caption);
    name.SetHint(c.ownHint);
    name.SetShowHint(c.showOwnHint);
    // Inside the label's box (0..80 by 200..215) but also over the picture, whose hint is off, so
    // a tip here must come from the label.
    MoveTo(10, 205);
    EXPECT_EQ(TipText(), c.tip) << ::testing::PrintToString(std::wstring(c.caption));
  }
  name.SetCaption(L"Rally Fever 2000: Mistrovství");
  name.SetShowHint(false);
  name.SetClipped(false);
  MoveTo(11, 205);
  EXPECT_EQ(TipText(), L"") << "drawn whole, past its box";
}

TEST_F(FormTest, ApplicationCursorOverridesTheWindowsOwn) {
  const Cursor wait = Cursor::System(IDC_WAIT);
  ASSERT_FALSE(wait.Empty());
  app.SetCursor(wait.Handle());
  SendMessageW(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), wait.Handle());
  // A null handle lifts the override, so the next WM_SETCURSOR must pick another cursor.
  app.SetCursor(nullptr);
  SendMessageW(form.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form.Handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_NE(GetCursor(), wait.Handle());
}

}  // namespace
}  // namespace zarvo::ui::testing

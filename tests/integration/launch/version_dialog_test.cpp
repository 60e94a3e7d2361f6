// The version question as the user sees it: a real dialog above the main window, one button per
// version in a centred row below the question, the chosen button's number as the answer.
#include <gtest/gtest.h>

#include <cwchar>
#include <functional>

#include "launch_fixture.h"
#include "platform/version_dialog.h"

namespace zarvo {
namespace {

// What the test does with the dialog once it is up, from a timer of the dialog's own loop.
std::function<void(HWND dialog)> onDialog;

// This thread's own dialog: tests run side by side under one wineserver, so a search of the whole
// desktop can meet another test's question and answer it instead of ours.
BOOL CALLBACK FindOwnDialog(HWND window, LPARAM found) {
  wchar_t name[64];
  if (!GetClassNameW(window, name, 64) || wcscmp(name, L"ZarvoVersionChoice") != 0) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

void CALLBACK WhenDialogIsUp(HWND, UINT, UINT_PTR id, DWORD) {
  HWND dialog = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &FindOwnDialog, reinterpret_cast<LPARAM>(&dialog));
  if (!dialog || !IsWindowVisible(dialog)) return;
  KillTimer(nullptr, id);
  onDialog(dialog);
}

RECT ClientRectOf(HWND child, HWND dialog) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::wstring TextOf(HWND window) {
  wchar_t text[256];
  return std::wstring(text, static_cast<size_t>(GetWindowTextW(window, text, 256)));
}

class VersionDialogTest : public testing::LaunchTest {
 protected:
  int Ask(std::function<void(HWND)> what, const std::vector<std::wstring>& captions) {
    onDialog = std::move(what);
    SetTimer(nullptr, 0, 20, WhenDialogIsUp);
    return ShowVersionDialog(form.Handle(), L"Zarvo CD 7-2000", L"Which version of game do you want to run?",
                             captions);
  }
};

TEST_F(VersionDialogTest, ButtonsSitInACentredRowBelowTheQuestionAndAnswerTheirNumber) {
  const std::vector<std::wstring> captions{L"Software", L"3Dfx", L"Direct3D"};
  RECT client{}, message{};
  std::vector<RECT> buttons;
  std::vector<std::wstring> labels;
  std::wstring title, question;
  const int answer = Ask(
      [&](HWND dialog) {
        GetClientRect(dialog, &client);
        title = TextOf(dialog);
        question = TextOf(GetDlgItem(dialog, kVersionMessageId));
        message = ClientRectOf(GetDlgItem(dialog, kVersionMessageId), dialog);
        for (int k = 0; k < 3; ++k) {
          HWND button = GetDlgItem(dialog, kFirstVersionButton + k);
          buttons.push_back(ClientRectOf(button, dialog));
          labels.push_back(TextOf(button));
        }
        EXPECT_FALSE(IsWindowEnabled(form.Handle())) << "the question is modal";
        SendMessageW(GetDlgItem(dialog, kFirstVersionButton + 1), BM_CLICK, 0, 0);
      },
      captions);
  EXPECT_EQ(answer, 2);
  EXPECT_TRUE(IsWindowEnabled(form.Handle()));
  EXPECT_EQ(title, L"Zarvo CD 7-2000");
  EXPECT_EQ(question, L"Which version of game do you want to run?");
  EXPECT_EQ(labels, captions);
  ASSERT_EQ(buttons.size(), 3u);
  const int width = buttons[0].right - buttons[0].left;
  for (const RECT& b : buttons) {
    EXPECT_EQ(b.right - b.left, width);
    EXPECT_EQ(b.top, buttons[0].top);
    EXPECT_GT(b.top, message.bottom) << "buttons below the question";
  }
  EXPECT_LT(buttons[0].right, buttons[1].left);
  // Centred: as much room left of the row as right of it (within the integer halving).
  EXPECT_LE(std::abs(buttons[0].left - (client.right - buttons[2].right)), 1);
  // The question and the row share the margins: the wider of them fills the client width.
  const int margin = message.left;
  EXPECT_GT(margin, 0);
  EXPECT_EQ(client.right, std::max(message.right - message.left, buttons[2].right - buttons[0].left) + 2 * margin);
}

TEST_F(VersionDialogTest, ClosingOrEscapeAnswersNoButton) {
  const std::vector<std::wstring> captions{L"Software", L"3Dfx"};
  for (const bool escape : {false, true}) {
    const int answer = Ask(
        [&](HWND dialog) {
          if (escape) {
            SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
          } else {
            PostMessageW(dialog, WM_CLOSE, 0, 0);
          }
        },
        captions);
    EXPECT_TRUE(answer < 1 || answer > 2) << answer;
  }
}

TEST_F(VersionDialogTest, TheWindowsPromptsShowTheRealDialog) {
  MessageBoxPrompts real([] { return std::wstring(L"Zarvo"); });
  onDialog = [](HWND dialog) { SendMessageW(GetDlgItem(dialog, kFirstVersionButton), BM_CLICK, 0, 0); };
  SetTimer(nullptr, 0, 20, WhenDialogIsUp);
  EXPECT_EQ(real.ChooseVersion(L"Which?", {L"A", L"B"}), 1);
}

}  // namespace
}  // namespace zarvo

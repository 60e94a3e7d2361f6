/*
 * Runs real modal loops and checks their result, the order of events and which windows are enabled
 * during and after them. ShowModal blocks until the loop ends, so a test stores its step in action
 * beforehand and a timer performs it from within the loop. What the timer saw is kept in the
 * fixture and judged once RunModal has returned. Other tests replace the loop by a hook or close a
 * form that was never modal.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/timer.h"
#include "ui_fixture.h"

namespace zarvo::ui::testing {
namespace {

// The shown fixture form opens a second form modally; a timer of the modal form acts from inside
// the nested loop, and a watchdog ends a loop that would otherwise never end.
class ModalTest : public FormTest {
 protected:
  ModalTest() {
    dialog.SetClientSize(100, 80);
    dialog.SetPosition(50, 50);
    dialog.OnClose = [this] { events += "close;"; };
    inside.SetInterval(30);
    inside.OnTimer = [this] {
      // Switched off first so that the action runs once per RunModal, even if the loop goes on for
      // longer than another 30 ms.
      inside.SetEnabled(false);
      // Both states are noted before the action, which may close the dialog and so change them.
      ownerEnabledInside = IsWindowEnabled(form.Handle()) != FALSE;
      dialogShownInside = dialog.Visible();
      if (action) action();
    };
    watchdog.SetInterval(5000);
    // The result -1 is one that no test expects, so a stuck loop shows up as a failure after 5
    // seconds.
    watchdog.OnTimer = [this] { dialog.SetModalResult(-1); };
  }
  // The hook is static and outlives the test, while a hook set by a test may refer to its local
  // variables.
  ~ModalTest() override { Form::ModalHook = nullptr; }

  int RunModal() {
    inside.SetEnabled(true);
    watchdog.SetEnabled(true);
    const int result = dialog.ShowModal();
    watchdog.SetEnabled(false);
    return result;
  }

  // Declared before its timers, so it is built before them and destroyed after them.
  Form dialog{app};
  Timer inside{dialog};
  Timer watchdog{dialog};
  std::function<void()> action;
  std::string events;
  // This and the next flag start at the opposite of what is expected, so a timer that never fired
  // cannot pass unnoticed.
  bool ownerEnabledInside = true;
  bool dialogShownInside = false;
};

TEST_F(ModalTest, CloseOrTheCloseRequestEndsTheLoopWithTheOwnerDisabledMeanwhile) {
  const struct {
    const char* name;
    std::function<void(Form&)> close;
  } cases[] = {
      {"Close", [](Form& f) { f.Close(); }},
      {"WM_CLOSE", [](Form& f) { SendMessageW(f.Handle(), WM_CLOSE, 0, 0); }},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so what the previous one left behind is reset.
    events.clear();
    ownerEnabledInside = true;
    action = [&] { c.close(dialog); };
    EXPECT_EQ(RunModal(), IDCANCEL) << c.name;
    EXPECT_EQ(events, "close;") << c.name;
    EXPECT_FALSE(ownerEnabledInside) << c.name;
    EXPECT_TRUE(dialogShownInside) << c.name;
    EXPECT_TRUE(IsWindowEnabled(form.Handle())) << c.name;
    EXPECT_FALSE(dialog.Visible()) << c.name;
    EXPECT_TRUE(IsWindowEnabled(app.Handle())) << c.name;
  }
}

TEST_F(ModalTest, AResultEndsTheLoopWithoutTheCloseHandler) {
  action = [&] { dialog.SetModalResult(IDOK); };
  EXPECT_EQ(RunModal(), IDOK);
  EXPECT_EQ(events, "");
  EXPECT_TRUE(IsWindowEnabled(form.Handle()));
}

TEST_F(ModalTest, AFormAlreadyDisabledStaysDisabled) {
  Form other{app};
  other.SetClientSize(20, 20);
  other.Show();
  // Disabled before the loop starts: ending the loop must re-enable just the windows that the loop
  // itself disabled.
  EnableWindow(other.Handle(), FALSE);
  action = [&] { dialog.Close(); };
  RunModal();
  EXPECT_TRUE(IsWindowEnabled(form.Handle()));
  EXPECT_FALSE(IsWindowEnabled(other.Handle()));
}

TEST_F(ModalTest, AboveATopmostOwner) {
  const auto topMost = [](const Form& f) {
    return (GetWindowLongW(f.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  };
  // Without the topmost style on the dialog as well, it would open beneath its owner.
  SetWindowPos(form.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetActiveWindow(form.Handle());
  bool topMostInside = false;
  action = [&] {
    topMostInside = topMost(dialog);
    dialog.Close();
  };
  RunModal();
  EXPECT_TRUE(topMostInside);
  EXPECT_EQ(GetActiveWindow(), form.Handle()) << "the activation goes back";
}

TEST_F(ModalTest, TheQuitMessageEndsTheLoopAndIsNotLost) {
  action = [&] { app.Terminate(); };
  EXPECT_EQ(RunModal(), IDCANCEL);
  EXPECT_TRUE(app.Terminated());
  EXPECT_TRUE(IsWindowEnabled(form.Handle()));
  Timer rescue(form);  // app.Run() must return at once, not wait for this
  rescue.SetInterval(3000);
  rescue.OnTimer = [&] {
    events += "rescue;";
    PostQuitMessage(0);
  };
  rescue.SetEnabled(true);
  // Had the modal loop swallowed the quit, Run would go on until the rescue timer fires after 3
  // seconds and leaves its mark in events.
  app.Run();
  EXPECT_EQ(events, "");
}

TEST_F(ModalTest, TheTestHookReplacesTheLoop) {
  bool ownerEnabledInHook = false;
  Form* hooked = nullptr;
  Form::ModalHook = [&](Form& f) {
    hooked = &f;
    ownerEnabledInHook = IsWindowEnabled(form.Handle()) != FALSE;
    f.Close();
  };
  EXPECT_EQ(dialog.ShowModal(), IDCANCEL);
  EXPECT_EQ(hooked, &dialog);
  EXPECT_EQ(events, "close;");
  // With a hook in place the owner is not disabled, yet Close still yields IDCANCEL and calls the
  // close handler.
  EXPECT_TRUE(ownerEnabledInHook);
  EXPECT_FALSE(dialog.Visible()) << "the hook alone decides what is shown";

  // A hook that does nothing leaves the result at 0, even though the call before ended with
  // IDCANCEL.
  Form::ModalHook = [](Form&) {};
  EXPECT_EQ(dialog.ShowModal(), 0) << "neither closed nor given a result";
}

TEST_F(FormTest, CloseOfAFormThatIsNotModal) {
  Form other{app};
  other.Show();
  other.Close();
  EXPECT_FALSE(other.Visible()) << "without a handler it hides";
  int closes = 0;
  other.OnClose = [&] { ++closes; };
  other.Show();
  other.Close();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(other.Visible()) << "the handler decides";
  EXPECT_EQ(other.ModalResult(), 0);
}

}  // namespace
}  // namespace zarvo::ui::testing

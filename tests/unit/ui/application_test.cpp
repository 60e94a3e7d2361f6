#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "ui/timer.h"
#include "ui_fixture.h"

namespace zarvo::ui::testing {
namespace {

TEST_F(FormTest, TimerFiresThroughTheMessageLoopUntilDisabled) {
  Timer poll(form);
  Timer watchdog(form);
  int ticks = 0;
  poll.SetInterval(30);
  poll.OnTimer = [&] {
    if (++ticks == 3) {
      poll.SetEnabled(false);
      app.Terminate();
    }
  };
  watchdog.SetInterval(5000);
  watchdog.OnTimer = [&] { app.Terminate(); };
  const auto start = std::chrono::steady_clock::now();
  poll.SetEnabled(true);
  watchdog.SetEnabled(true);
  app.Run();
  const auto elapsed = std::chrono::steady_clock::now() - start;

  EXPECT_EQ(ticks, 3);
  EXPECT_GE(elapsed, std::chrono::milliseconds(60));
  EXPECT_LT(elapsed, std::chrono::milliseconds(4000));
  app.ProcessMessages();
  EXPECT_EQ(ticks, 3);
}

TEST_F(FormTest, DisabledTimerNeverFires) {
  Timer timer(form);
  Timer stop(form);
  int ticks = 0;
  timer.SetInterval(10);
  timer.OnTimer = [&] { ++ticks; };
  stop.SetInterval(200);
  stop.OnTimer = [&] { app.Terminate(); };
  stop.SetEnabled(true);
  app.Run();
  EXPECT_EQ(ticks, 0);
}

TEST_F(FormTest, ActivationIsReportedOncePerChange) {
  std::string events;
  app.OnActivate = [&] { events += "on;"; };
  app.OnDeactivate = [&] { events += "off;"; };
  // Every top-level window of the program hears WM_ACTIVATEAPP. Whatever the state at the start
  // (the shown form may be active), after the first round the program is inactive.
  for (HWND window : {form.Handle(), app.Handle()}) SendMessageW(window, WM_ACTIVATEAPP, FALSE, 0);
  events.clear();
  for (HWND window : {form.Handle(), app.Handle()}) SendMessageW(window, WM_ACTIVATEAPP, TRUE, 0);
  EXPECT_TRUE(app.Active());
  for (HWND window : {app.Handle(), form.Handle()}) SendMessageW(window, WM_ACTIVATEAPP, FALSE, 0);
  EXPECT_EQ(events, "on;off;");
  EXPECT_FALSE(app.Active());
}

TEST_F(FormTest, TitleIsTheApplicationWindowsCaption) {
  app.SetTitle(L"Zarvo CD 12/97");
  EXPECT_EQ(app.Title(), L"Zarvo CD 12/97");
  wchar_t caption[64] = {};
  GetWindowTextW(app.Handle(), caption, 64);
  EXPECT_STREQ(caption, L"Zarvo CD 12/97");
  EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), app.Handle());
}

// A handler's exception stops at the window procedure; in a test it must fail the test, or a test
// would pass on what was set before the throw.
TEST_F(FormTest, AThrowingMessageHandlerFailsTheRunningTest) {
  Timer timer(form);
  timer.SetInterval(10);
  timer.OnTimer = [&] {
    timer.SetEnabled(false);
    app.Terminate();
    throw std::runtime_error("lost in a handler");
  };
  timer.SetEnabled(true);
  EXPECT_NONFATAL_FAILURE(app.Run(), "a message handler threw: lost in a handler");
}

}  // namespace
}  // namespace zarvo::ui::testing

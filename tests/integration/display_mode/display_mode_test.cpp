/*
 * Checks how the main window takes, suspends and gives back the 640x480 screen by comparing the
 * exact order of the DirectDraw calls it makes. The fixture's factory logs "create" and hands the
 * form an object that logs its calls and fails those whose logged text is in log.refused, so a
 * test scripts a refusal by that text. The object lives in form->DirectDrawObject: a log without
 * "create" means it was reused, and "release" means it was destroyed. TakeCalls empties the log,
 * so later expectations see just the calls since then. The last test uses the real DirectDraw
 * instead.
 */
#include "display_fixture.h"

namespace zarvo::testing {
namespace {

TEST_F(DisplayModeTest, SetFullScreenTakesTheScreenForTheMainWindow) {
  form->SetPosition(192, 144);
  form->SetFullScreen();
  EXPECT_EQ(log.calls, (Calls{"create", "level 19", "mode 640x480x16"}));
  EXPECT_EQ(log.levelWindows, std::vector<HWND>{form->Handle()});
  EXPECT_TRUE(form->FullScreen);
  EXPECT_NE(form->DirectDrawObject, nullptr);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(form->Left(), 0);
  EXPECT_EQ(form->Top(), 0);
}

TEST_F(DisplayModeTest, ModeKeepsTheDesktopsColourDepth) {
  for (uint8_t bits : {8, 24, 32}) {
    form->ColorBits = bits;
    // Dropping the object makes each depth start from a fresh "create". Its destructor logs
    // "release", which the next line clears away.
    form->DirectDrawObject.reset();
    TakeCalls();
    form->SetFullScreen();
    EXPECT_EQ(TakeCalls().back(), "mode 640x480x" + std::to_string(bits));
  }
}

TEST_F(DisplayModeTest, EachRefusedStepReportsAndStaysWindowed) {
  const struct {
    const char* refused;
    Calls calls;
    bool objectKept;
  } cases[] = {
      {"create", {"create"}, false},
      {"level 19", {"create", "level 19"}, true},
      // exclusive access granted, then given back
      {"mode 640x480x16", {"create", "level 19", "mode 640x480x16", "level 8"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    // The third case finds the object kept by the second, and destroying it logs "release". The
    // log therefore has to be emptied after the reset, or that entry would precede the expected
    // "create".
    form->DirectDrawObject.reset();
    TakeCalls();
    prompts.shown.clear();
    // Assigning replaces the whole set, so exactly one call fails in each round and the steps
    // before it succeed.
    log.refused = {c.refused};
    form->FullScreen = true;  // as read from the settings at start
    form->SetFullScreen();
    EXPECT_EQ(log.calls, c.calls);
    EXPECT_EQ(prompts.shown, Errors(kMainFailure));
    EXPECT_FALSE(form->FullScreen);
    // Only a refused "create" leaves no object; when a later step fails the object already made
    // stays with the form.
    EXPECT_EQ(form->DirectDrawObject != nullptr, c.objectKept);
  }
}

TEST_F(DisplayModeTest, ObjectKeptAfterAFailureServesTheNextAttempt) {
  log.refused = {"mode 640x480x16"};
  form->SetFullScreen();
  ASSERT_FALSE(form->FullScreen);
  TakeCalls();
  // TakeCalls leaves the refusals in place, so they must be lifted separately before the second
  // attempt can succeed.
  log.refused.clear();
  form->SetFullScreen();
  EXPECT_EQ(log.calls, (Calls{"level 19", "mode 640x480x16"}));
  EXPECT_TRUE(form->FullScreen);
}

TEST_F(DisplayModeTest, NotOfferedWithoutDirectDrawOrBelow256Colours) {
  const struct {
    bool hasDirectDraw;
    // The first case has enough colours and lacks only DirectDraw; the other two have DirectDraw
    // but 4 and 1 bits, which is 16 and 2 colours against the 256 of 8 bits.
    uint8_t bits;
  } cases[] = {{false, 16}, {true, 4}, {true, 1}};
  for (const auto& c : cases) {
    form->HasDirectDraw = c.hasDirectDraw;
    form->ColorBits = c.bits;
    // Starts as true to tell this case from a refused call: a refusal clears the flag and shows an
    // error, while here the flag survives and nothing is shown.
    form->FullScreen = true;
    form->SetFullScreen();
    EXPECT_TRUE(log.calls.empty()) << c.bits;
    EXPECT_TRUE(prompts.shown.empty()) << c.bits;
    EXPECT_TRUE(form->FullScreen) << "the setting stays for a machine that can";
    EXPECT_EQ(form->DirectDrawObject, nullptr);
  }
}

TEST_F(DisplayModeTest, ReenteringFullScreenSetsTheModeAgainWithTheSameObject) {
  EnterFullScreen();
  const DirectDraw* object = form->DirectDrawObject.get();
  form->SetFullScreen();
  EXPECT_EQ(log.calls, (Calls{"level 19", "mode 640x480x16"}));
  EXPECT_EQ(form->DirectDrawObject.get(), object);
}

TEST_F(DisplayModeTest, MinimalizeScreenSuspendsAndKeepsTheMode) {
  EnterFullScreen();
  form->MinimalizeScreen();
  // Exclusive access is given back before the desktop mode is restored. There is no "release", and
  // FullScreen stays true, so SetFullScreen can later resume with the same object.
  EXPECT_EQ(log.calls, (Calls{"level 8", "restore"}));
  EXPECT_EQ(log.levelWindows, std::vector<HWND>{form->Handle()});
  EXPECT_TRUE(form->Minimized());
  EXPECT_TRUE(form->FullScreen);
  EXPECT_NE(form->DirectDrawObject, nullptr);
}

TEST_F(DisplayModeTest, MinimalizeScreenDoesNothingUnlessTheScreenIsTaken) {
  form->MinimalizeScreen();  // windowed
  form->FullScreen = true;   // the setting alone, the screen never switched
  form->MinimalizeScreen();
  EXPECT_TRUE(log.calls.empty());
  EXPECT_FALSE(form->Minimized());
}

TEST_F(DisplayModeTest, SetFullScreenBringsASuspendedWindowBackMaximised) {
  EnterFullScreen();
  form->MinimalizeScreen();
  ASSERT_TRUE(form->Minimized());
  TakeCalls();
  form->SetFullScreen();
  EXPECT_EQ(log.calls, (Calls{"level 19", "mode 640x480x16"}));
  EXPECT_FALSE(form->Minimized());
  EXPECT_TRUE(IsZoomed(form->Handle()));
}

TEST_F(DisplayModeTest, RestoreScreenReleasesTheObjectAndCentresTheWindow) {
  // The expected position depends on this size: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144.
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024) << "the test display is 1024x768";
  EnterFullScreen();
  form->RestoreScreen();
  EXPECT_EQ(log.calls, (Calls{"level 8", "restore", "release"}));
  EXPECT_EQ(form->DirectDrawObject, nullptr);
  EXPECT_FALSE(form->FullScreen);
  EXPECT_EQ(form->ui::Form::ClientWidth(), 640);
  EXPECT_EQ(form->ui::Form::ClientHeight(), 480);
  EXPECT_EQ(form->Left(), 192);
  EXPECT_EQ(form->Top(), 144);
}

TEST_F(DisplayModeTest, RestoreScreenOfASuspendedModeLeavesItForGood) {
  EnterFullScreen();
  form->MinimalizeScreen();
  // Discards the "level 8" and "restore" of the suspension, so the same two calls expected below
  // come from RestoreScreen itself, which makes them again for a mode already suspended.
  TakeCalls();
  form->RestoreScreen();
  EXPECT_EQ(log.calls, (Calls{"level 8", "restore", "release"}));
  EXPECT_FALSE(form->FullScreen);
}

TEST_F(DisplayModeTest, RestoreScreenWithoutAnObjectDoesNothing) {
  form->FullScreen = true;
  // A position other than the centred 192, 144, so that a move by RestoreScreen would show.
  form->SetPosition(10, 20);
  form->RestoreScreen();
  EXPECT_TRUE(log.calls.empty());
  EXPECT_TRUE(form->FullScreen);
  EXPECT_EQ(form->Left(), 10);
}

// The real DirectDraw of the test display (1024x768 at 24 bits), where 640x480 can't be set. The
// window is not started: wined3d finds no display adapter while the registry is redirected.
TEST(RealDirectDrawTest, RefusedModeIsReportedAndTheWindowStaysWhereItWas) {
  if (GetSystemMetrics(SM_CXSCREEN) == 640) GTEST_SKIP() << "a 640-wide display accepts the mode";
  ui::Application app;
  ScriptedPrompts prompts;
  TForm1 form(app, Environment{}, prompts);
  // Set by hand because FormCreate is not called here. CreateDirectDrawObject keeps its own
  // default, which is what brings in the real library.
  form.HasDirectDraw = true;
  const HDC screen = GetDC(nullptr);
  // Asking for the depth the desktop already has leaves the 640x480 size as the reason for the
  // refusal.
  form.ColorBits = static_cast<uint8_t>(GetDeviceCaps(screen, BITSPIXEL));
  ReleaseDC(nullptr, screen);
  form.SetPosition(192, 144);
  form.SetFullScreen();
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"error", kMainFailure}}));
  EXPECT_FALSE(form.FullScreen);
  EXPECT_NE(form.DirectDrawObject, nullptr) << "ddraw.dll of the prefix makes the object";
  EXPECT_EQ(form.Left(), 192);
  EXPECT_EQ(form.Top(), 144);
  RECT window{};
  GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(window.right - window.left, 640);
  EXPECT_EQ(window.bottom - window.top, 480);
  // A topmost style left behind by the failed attempt would keep the window above the others on
  // the desktop.
  EXPECT_EQ(GetWindowLongW(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  // FullScreen is already false here, yet the kept object is still released: RestoreScreen goes by
  // the object, not by the flag.
  form.RestoreScreen();
  EXPECT_EQ(form.DirectDrawObject, nullptr);
}

}  // namespace
}  // namespace zarvo::testing

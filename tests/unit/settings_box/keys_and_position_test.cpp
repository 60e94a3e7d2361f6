/*
 * Checks that releasing Enter closes the settings box and that the box opens at the right place.
 * The key cases run with a hook in place of the modal loop; one test runs the real loop, with a
 * timer as the way out.
 */
#include <gtest/gtest.h>

#include "settings_box_fixture.h"
#include "ui/timer.h"

namespace zarvo::testing {
namespace {

TEST_F(SettingsBoxTest, ReleasingEnterClosesWhereverTheFocusIs) {
  const struct {
    const char* name;
    HWND (*focus)(TForm4&);
    WPARAM key;
    bool closes;
  } cases[] = {
      {"box", [](TForm4& b) { return b.Handle(); }, VK_RETURN, true},
      {"radio button", [](TForm4& b) { return b.SetupRad2.Handle(); }, VK_RETURN, true},
      {"check box", [](TForm4& b) { return b.SetupCheck1.Handle(); }, VK_RETURN, true},
      {"box, other key", [](TForm4& b) { return b.Handle(); }, 'A', false},
      {"radio button, other key", [](TForm4& b) { return b.SetupRad2.Handle(); }, VK_ESCAPE, false},
  };
  for (const auto& c : cases) {
    // Reset for each case, because a closing case leaves 0 here.
    main.DisplayLanguage = 1;
    auto box = Open();
    SCOPED_TRACE(c.name);
    box->SetupRad2.SetChecked(true);
    int result = -1;
    ui::Form::ModalHook = [&](ui::Form&) {
      const HWND focus = c.focus(*box);
      SetFocus(focus);
      // A failed assertion leaves only this lambda: the key is not sent, and the checks after
      // ShowModal still run.
      ASSERT_EQ(GetFocus(), focus);
      KeyUp(focus, c.key);
    };
    result = box->ShowModal();
    EXPECT_EQ(result != 0, c.closes);
    EXPECT_EQ(main.DisplayLanguage, c.closes ? 0 : 1) << "the close handler ran";
  }
}

TEST_F(SettingsBoxTest, EnterAtAButtonEndsTheRealModalLoop) {
  auto box = Open();
  ui::Timer watchdog(*box);
  watchdog.SetInterval(5000);
  // -1 differs from IDCANCEL, so the result tells which of the two ended the loop.
  watchdog.OnTimer = [&] { box->SetModalResult(-1); };
  watchdog.SetEnabled(true);
  box->SetupRad2.SetChecked(true);
  // Posted, not sent: the message waits in the queue until the modal loop fetches it.
  PostMessageW(box->SetupRad2.Handle(), WM_KEYUP, VK_RETURN, 0xC0000001);
  EXPECT_TRUE(ShowSettingsBox(*box));
  EXPECT_EQ(box->ModalResult(), IDCANCEL) << "closed, not ended by the watchdog";
  EXPECT_EQ(main.DisplayLanguage, 0);
  EXPECT_FALSE(box->Visible());
  EXPECT_TRUE(IsWindowEnabled(main.Handle()));
}

TEST_F(SettingsBoxTest, TheBoxSitsBesideTheMainWindowOrAtTheScreensCorner) {
  const struct {
    bool fullScreen;
    POINT main, box;
  } cases[] = {
      {false, {100, 50}, {340, 129}},
      {false, {0, 0}, {240, 79}},
      {true, {100, 50}, {240, 79}},
  };
  for (const auto& c : cases) {
    main.FullScreen = c.fullScreen;
    main.SetPosition(c.main.x, c.main.y);
    // The constructor places the box, so the main window's state must be set first. Windowed, the
    // offset is (240, 79): 100 + 240 = 340, 50 + 79 = 129.
    TForm4 box(main, display);
    EXPECT_EQ(box.Left(), c.box.x) << c.fullScreen << " " << c.main.x;
    EXPECT_EQ(box.Top(), c.box.y) << c.fullScreen << " " << c.main.x;
  }
}

}  // namespace
}  // namespace zarvo::testing

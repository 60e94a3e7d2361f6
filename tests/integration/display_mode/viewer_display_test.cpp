// The picture viewer switches the display for its own window, sharing the main window's object.
#include "browser/pages.h"
#include "browser/unit2.h"
#include "display_fixture.h"

namespace zarvo::testing {
namespace {

class ViewerDisplayTest : public DisplayModeTest {
 protected:
  void SetUp() override {
    // Must come first, since it creates the form that the viewer is built on.
    DisplayModeTest::SetUp();
    form->CurrentPage = kDemosPage;
    form->DemoTable[0].Picture = L"NUL";  // the display mode needs no picture
    viewer = std::make_unique<TForm2>(*form);
    viewer->SetPosition(192, 144);
  }
  void AltEnter() {
    WORD key = VK_RETURN;
    viewer->FormKeyUp(key, ui::Alt);
  }
  // Declared in the derived class, so it is destroyed before the form it refers to.
  std::unique_ptr<TForm2> viewer;
};

TEST_F(ViewerDisplayTest, AltEnterTakesTheScreenForTheViewersWindow) {
  // Moves the main window off the corner, so that 0, 0 below proves that both windows were moved
  // and not just the viewer.
  form->SetPosition(192, 144);
  AltEnter();
  EXPECT_EQ(log.calls, (Calls{"create", "level 19", "mode 640x480x16"}));
  // The cooperation level is set for the viewer's window, although the object is stored in the
  // main form.
  EXPECT_EQ(log.levelWindows, std::vector<HWND>{viewer->Handle()});
  EXPECT_TRUE(form->FullScreen);
  EXPECT_TRUE(viewer->HoldsDisplay);
  for (const ui::Form* window : {static_cast<ui::Form*>(form.get()), static_cast<ui::Form*>(viewer.get())}) {
    EXPECT_EQ(window->Left(), 0);
    EXPECT_EQ(window->Top(), 0);
  }
}

TEST_F(ViewerDisplayTest, AltEnterInFullScreenLeavesItAndCentresBothWindows) {
  EnterFullScreen();  // entered on the main window before the viewer opened
  AltEnter();
  EXPECT_EQ(log.calls, (Calls{"level 8", "restore", "release"}));
  // Exclusive access is given back through the viewer's window even though the main window took
  // it. EnterFullScreen cleared the earlier window entries, so this one belongs to the key press.
  EXPECT_EQ(log.levelWindows, std::vector<HWND>{viewer->Handle()});
  EXPECT_FALSE(form->FullScreen);
  EXPECT_EQ(form->DirectDrawObject, nullptr);
  for (const ui::Form* window : {static_cast<ui::Form*>(form.get()), static_cast<ui::Form*>(viewer.get())}) {
    EXPECT_EQ(window->ClientWidth(), 640);
    EXPECT_EQ(window->ClientHeight(), 480);
    EXPECT_EQ(window->Left(), 192);
    EXPECT_EQ(window->Top(), 144);
  }
}

TEST_F(ViewerDisplayTest, RefusedModeIsReportedAndTheViewerStaysWindowed) {
  log.refused = {"level 19"};
  AltEnter();
  // The viewer reports a shorter text than the main window's kMainFailure.
  EXPECT_EQ(prompts.shown, Errors(L"DirectX Init Failed"));
  EXPECT_FALSE(form->FullScreen);
  EXPECT_FALSE(viewer->HoldsDisplay);
  EXPECT_EQ(viewer->Left(), 192);
  EXPECT_NE(form->DirectDrawObject, nullptr) << "kept for a later attempt";
}

TEST_F(ViewerDisplayTest, NotOfferedBelow256Colours) {
  // The highest depth below the limit: 7 bits give 128 colours, 8 bits give 256.
  form->ColorBits = 7;
  AltEnter();
  EXPECT_TRUE(log.calls.empty());
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_FALSE(form->FullScreen);
}

TEST_F(ViewerDisplayTest, ClosingTheViewerHandsTheScreenBackToTheMainWindow) {
  AltEnter();
  ASSERT_TRUE(viewer->HoldsDisplay);
  TakeCalls();
  viewer->Close();
  viewer->ShowModal();  // closed already: returns at once, as after the user closed it
  // With neither "create" nor "release" in the log, the shared object lives on and full screen
  // continues, now with the main window at the cooperation level.
  EXPECT_EQ(log.calls, (Calls{"level 19", "mode 640x480x16"}));
  EXPECT_EQ(log.levelWindows, std::vector<HWND>{form->Handle()});
}

}  // namespace
}  // namespace zarvo::testing

/*
 * Drives the full-size viewer over a main window and checks its picture, cursors, sounds and
 * closing. The two share form.PictureIndex: the viewer opens at it, steps change it, and on
 * closing the main window shows the small picture for the index that is left. After a load a pause
 * runs until the timer fires, and a step asked for meanwhile is dropped, so tests call Pause
 * before a step; closing does not wait for it. Stepping past an end with the strips plays a sound
 * and moves nothing.
 */
#include "browser/unit2.h"

#include "picture_fixture.h"

namespace zarvo::testing {
namespace {

class ViewerTest : public PictureTest {
 protected:
  ViewerTest() {
    // Eleven pictures give a first, a last and a change from one digit to two. The colours stay
    // distinct, as 11 * 20 = 220 still fits a byte.
    WriteSeries(L"LONG", 11);
    form.DemoTable[0].Picture = L"LONG";
  }

  // A viewer opened at picture `index` of the series, whose sounds are noted instead of played.
  std::unique_ptr<TForm2> Open(int index) {
    // Set before the viewer is built, because construction loads the picture at this index.
    form.PictureIndex = index;
    auto viewer = std::make_unique<TForm2>(form);
    // The lambda holds the fixture, which outlives the viewers since they are locals of a test.
    // All viewers of one test write to the same list.
    viewer->PlaySound = [this](const std::wstring& name) { sounds.push_back(name); };
    return viewer;
  }
  // The load pause as if 250 ms had passed.
  static void Pause(TForm2& viewer) { viewer.Timer1Timer(); }

  // Reads the loaded bitmap, not the screen, so the viewer need not be shown.
  static std::uint32_t BigColour(const TForm2& viewer) {
    return Rgb(viewer.BigImage.Picture().Bitmap()->Pixel(10, 10));
  }

  std::vector<std::wstring> sounds;
};

TEST_F(ViewerTest, OpensOnTheCurrentPictureAtFullSize) {
  auto viewer = Open(1);
  EXPECT_EQ(viewer->PictureName, L"LONG");
  // 64 pixels is the width of the file itself; the small picture of the same file would be decoded
  // to 32.
  EXPECT_EQ(viewer->BigImage.Picture().Width(), 64);
  EXPECT_TRUE(NearColour(BigColour(*viewer), SeriesColour(1)));
  EXPECT_FALSE(viewer->ViewerReady) << "the load pause runs";
  EXPECT_TRUE(viewer->Timer1.Enabled());
  EXPECT_EQ(viewer->Timer1.Interval(), 250u);
  EXPECT_EQ(viewer->ClientWidth(), 640);
  EXPECT_EQ(viewer->ClientHeight(), 480);
  EXPECT_EQ(viewer->CursorOf(viewer->Image1), kCursorClose);
  EXPECT_EQ(viewer->CursorOf(viewer->Image2), kCursorNoPrevious);
  EXPECT_EQ(viewer->CursorOf(viewer->Image3), kCursorNext);
  EXPECT_EQ(viewer->CursorOf(viewer->BigImage), kDefaultCursor);
  for (ViewerCursor slot : {kCursorPrevious, kCursorNoPrevious, kCursorNext, kCursorNoNext, kCursorClose})
    EXPECT_NE(viewer->SlotCursor(slot), nullptr) << "cursor slot " << slot;
  EXPECT_EQ(app.Cursor(), nullptr) << "the hourglass is down again";
}

TEST_F(ViewerTest, OpenedOnTheLastPictureOffersOnlyClosing) {
  auto viewer = Open(11);
  EXPECT_EQ(viewer->CursorOf(viewer->Image2), kCursorPrevious);
  EXPECT_EQ(viewer->CursorOf(viewer->Image3), kCursorNoNext);
  // Inside the series the picture has the default cursor; on the last one a click on it closes the
  // viewer, and the cursor says so.
  EXPECT_EQ(viewer->CursorOf(viewer->BigImage), kCursorClose);
}

TEST_F(ViewerTest, TwoQuickClicksAdvanceByOnePicture) {
  auto viewer = Open(1);
  Pause(*viewer);
  viewer->Image3Click();
  // The first click loaded picture 2 and started the pause again, so this one is dropped: the
  // index stays 2 and no sound is played.
  viewer->Image3Click();
  EXPECT_EQ(form.PictureIndex, 2);
  EXPECT_TRUE(NearColour(BigColour(*viewer), SeriesColour(2)));
  EXPECT_EQ(viewer->CursorOf(viewer->Image2), kCursorPrevious);
  Pause(*viewer);
  viewer->Image3Click();
  EXPECT_EQ(form.PictureIndex, 3);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(ViewerTest, TheRealTimerEndsThePause) {
  auto viewer = Open(1);
  const DWORD start = GetTickCount();
  // The timer's message arrives only while messages are processed, so the loop waits at most 50 ms
  // at a time and then pumps them. The limit of 5000 ms ends the test if the timer does not fire.
  while (!viewer->ViewerReady && GetTickCount() - start < 5000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    app.ProcessMessages();
  }
  EXPECT_TRUE(viewer->ViewerReady);
  // 200 instead of 250 leaves room for the coarse steps of GetTickCount and for a start that is
  // read after the timer was set.
  EXPECT_GE(GetTickCount() - start, 200u);
  EXPECT_FALSE(viewer->Timer1.Enabled());
}

TEST_F(ViewerTest, PagesBackAndForthAcrossNineAndTen) {
  auto viewer = Open(9);
  Pause(*viewer);
  viewer->Image3Click();
  EXPECT_EQ(form.PictureIndex, 10);
  EXPECT_TRUE(NearColour(BigColour(*viewer), SeriesColour(10)));
  Pause(*viewer);
  viewer->Image2Click();
  EXPECT_EQ(form.PictureIndex, 9);
  EXPECT_TRUE(NearColour(BigColour(*viewer), SeriesColour(9)));
  EXPECT_EQ(viewer->CursorOf(viewer->Image3), kCursorNext);
}

TEST_F(ViewerTest, BeyondEitherEndSaysNo) {
  auto viewer = Open(1);
  Pause(*viewer);
  viewer->Image2Click();
  EXPECT_EQ(form.PictureIndex, 1);
  EXPECT_EQ(sounds, std::vector<std::wstring>{L"NO"});

  auto last = Open(11);
  Pause(*last);
  // Drops the NO of the first viewer, which would otherwise be counted with this one's.
  sounds.clear();
  last->Image3Click();
  EXPECT_EQ(form.PictureIndex, 11);
  EXPECT_EQ(sounds, std::vector<std::wstring>{L"NO"});
  EXPECT_EQ(last->CursorOf(last->BigImage), kCursorClose);
}

TEST_F(ViewerTest, StepsToTheLastPictureShowTheEndCursors) {
  auto viewer = Open(10);
  Pause(*viewer);
  // While a next picture exists, a left click on the picture steps like the right strip. Arriving
  // at 11 changes the cursors but does not close; that takes another click.
  viewer->BigImageMouseUp(ui::MouseButton::Left);
  EXPECT_EQ(form.PictureIndex, 11);
  EXPECT_EQ(viewer->CursorOf(viewer->Image3), kCursorNoNext);
  EXPECT_EQ(viewer->CursorOf(viewer->BigImage), kCursorClose);
  EXPECT_FALSE(viewer->Closed());
}

TEST_F(ViewerTest, ClickOnTheLastPictureClosesAndStartsTheSeriesOver) {
  auto viewer = Open(11);
  viewer->BigImageMouseUp(ui::MouseButton::Left);
  EXPECT_TRUE(viewer->Closed());
  EXPECT_EQ(form.PictureIndex, 1);
  EXPECT_TRUE(NearColour(SmallPictureColour(), SeriesColour(1))) << "the main window shows picture 1";
  EXPECT_FALSE(form.LeftSpot.Visible());
  EXPECT_TRUE(form.RightSpot.Visible());
  EXPECT_EQ(viewer->SlotCursor(kCursorClose), nullptr) << "the cursor slots are released";
}

TEST_F(ViewerTest, RightClickClosesAtTheCurrentPicture) {
  auto viewer = Open(5);
  viewer->BigImageMouseUp(ui::MouseButton::Right);
  EXPECT_TRUE(viewer->Closed());
  // The index is kept, unlike after a left click on the last picture. Picture 5 has neighbours on
  // both sides, so both arrows show.
  EXPECT_EQ(form.PictureIndex, 5);
  EXPECT_TRUE(NearColour(SmallPictureColour(), SeriesColour(5)));
  EXPECT_TRUE(form.LeftSpot.Visible());
  EXPECT_TRUE(form.RightSpot.Visible());
}

TEST_F(ViewerTest, BelowSixteenBitsClosingGoesBackToTheFirstPicture) {
  // At 32 bits a viewer closed at 5 leaves the index at 5; at 8 bits it goes back to 1, and the
  // right arrow stays hidden although picture 2 exists.
  form.ColorBits = 8;
  auto viewer = Open(5);
  EXPECT_TRUE(viewer->BigImage.Visible());
  viewer->Image1Click();
  EXPECT_TRUE(viewer->Closed());
  EXPECT_EQ(form.PictureIndex, 1);
  EXPECT_FALSE(form.RightSpot.Visible());
}

TEST_F(ViewerTest, Keys) {
  auto viewer = Open(3);
  Pause(*viewer);
  WORD key = VK_RIGHT;
  viewer->FormKeyUp(key, ui::NoShift);
  EXPECT_EQ(form.PictureIndex, 4);
  Pause(*viewer);
  key = VK_LEFT;
  viewer->FormKeyUp(key, ui::NoShift);
  EXPECT_EQ(form.PictureIndex, 3);
  key = VK_RETURN;
  // Alt+Enter switches the display mode (with DirectDraw of the test's own in the display-mode
  // tests); it is no closing key.
  viewer->FormKeyUp(key, ui::Alt);
  EXPECT_FALSE(viewer->Closed());
  for (WORD closing : {VK_ESCAPE, VK_UP}) {
    // A closed viewer is of no more use, so both keys get a fresh one, and Open puts the index
    // back to 2.
    auto another = Open(2);
    key = closing;
    another->FormKeyUp(key, ui::NoShift);
    EXPECT_TRUE(another->Closed()) << closing;
    EXPECT_EQ(form.PictureIndex, 2);
  }
}

TEST_F(ViewerTest, MouseOnTheStripsThroughTheWindow) {
  auto viewer = Open(4);
  viewer->SetPosition(0, 0);
  viewer->Show();
  // The points are in the client area of 640 by 480, so that x alone decides between the strips
  // and the picture. Sending to the window tests the way from message to control, which the direct
  // calls in the other tests skip.
  const auto click = [&viewer](UINT down, UINT up, int x, int y) {
    SendMessageW(viewer->Handle(), down, 0, MAKELPARAM(x, y));
    SendMessageW(viewer->Handle(), up, 0, MAKELPARAM(x, y));
  };
  Pause(*viewer);
  click(WM_LBUTTONDOWN, WM_LBUTTONUP, 600, 300);  // right strip
  EXPECT_EQ(form.PictureIndex, 5);
  Pause(*viewer);
  click(WM_LBUTTONDOWN, WM_LBUTTONUP, 20, 300);  // left strip
  EXPECT_EQ(form.PictureIndex, 4);
  Pause(*viewer);
  click(WM_LBUTTONDOWN, WM_LBUTTONUP, 320, 300);  // the picture: next
  EXPECT_EQ(form.PictureIndex, 5);
  // A left click at this point would step back; the right button closes instead, and without a
  // Pause.
  click(WM_RBUTTONDOWN, WM_RBUTTONUP, 20, 300);  // a right click anywhere closes
  EXPECT_TRUE(viewer->Closed());
  EXPECT_FALSE(viewer->Visible());
}

TEST_F(ViewerTest, ShowModalReturnsWhenClosed) {
  auto viewer = Open(2);
  // Posted beforehand, since ShowModal returns only once the viewer is closed: its own message
  // loop has to find the key.
  PostMessageW(viewer->Handle(), WM_KEYUP, VK_ESCAPE, 0);
  viewer->ShowModal();
  EXPECT_TRUE(viewer->Closed());
  // A modal window disables its owner while it runs; left disabled, the main window would take no
  // input.
  EXPECT_TRUE(IsWindowEnabled(form.Handle()));
}

}  // namespace
}  // namespace zarvo::testing

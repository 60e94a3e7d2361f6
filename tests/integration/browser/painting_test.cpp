// What the paint handler and the menu highlight put on the screen, read back from the window's
// buffer.
#include "browser_fixture.h"

namespace zarvo::testing {
namespace {

class PaintingTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    AddDemos(3);
    AddFulls(2);
    AddShareware(2);
    Start();
  }
  // A point of the button's own picture, right of its caption.
  COLORREF ButtonPixel(int k) const { return form.Pixel(630, form.MainButton[k].Top() + 10); }
  int CountInLabel(int k, COLORREF colour) const {
    const ui::Label& label = form.MainLabel[k];
    int count = 0;
    for (int y = label.Top(); y < label.Top() + label.Height(); ++y)
      for (int x = label.Left(); x < label.Left() + label.Width(); ++x) count += form.Pixel(x, y) == colour;
    return count;
  }
};

TEST_F(PaintingTest, FrameLinesLeaveTheirLastPointsUnpainted) {
  const struct {
    bool longText;
    int x, y;
    bool white;
  } cases[] = {
      {false, 593, 1, true},     // first line, first point
      {false, 188, 479, true},   // the long line down the list's right side
      {false, 384, 280, true},   // line 34 ...
      {false, 384, 281, false},  // ... ends one short of its last point
      {false, 244, 342, true},   // the line under the panel, drawn by the paint handler
      {false, 244, 343, false},  // line 37's last point
      {false, 215, 424, true},   // normal framing only
      {false, 485, 300, false},
      {false, 340, 473, true},   // the description's box
      {true, 215, 424, false},   // long-text framing only
      {true, 485, 300, true},
      {true, 340, 473, false},
      {true, 210, 200, true},
      {true, 238, 200, false},
      {false, 238, 200, true},
  };
  for (const auto& c : cases) {
    form.LongTextMode = c.longText;
    form.Repaint();
    EXPECT_EQ(form.Pixel(c.x, c.y) == kWhite, c.white)
        << "(" << c.x << ", " << c.y << ")" << (c.longText ? " with a long text" : "");
  }
  form.LongTextMode = false;
}

TEST_F(PaintingTest, EveryMenuEntryHasASeparator) {
  form.Repaint();
  ASSERT_EQ(form.MenuCount, 4) << "Demos, Full versions, Shareware, Installed";
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(form.Pixel(600, 80 + 21 * k) == kWhite, k <= form.MenuCount) << "separator " << k;
  EXPECT_EQ(form.Pixel(581, 80 + 21 * 4 + 10), kWhite) << "the line below the menu";
  EXPECT_NE(form.Pixel(581, 80 + 21 * 3 + 10), kWhite);
}

TEST_F(PaintingTest, TechnicalNoteIsFramedAndJoinedToTheLine) {
  form.TechLabel.SetCaption(L"P200, 32 MB");
  form.Repaint();
  const RECT frame = form.TechFrame;
  EXPECT_EQ(frame.left, form.TechLabel.Left() - 6);
  EXPECT_EQ(form.Pixel(frame.left - 1, frame.top - 1), kWhite);
  EXPECT_EQ(form.Pixel(frame.right, frame.bottom), kWhite);
  EXPECT_EQ(form.Pixel(frame.left - 3, 342), kWhite);
  EXPECT_NE(form.Pixel(frame.left + 3, 342), kWhite) << "no line through the note";

  form.TechLabel.SetCaption(L"");
  form.InvalidateLine();
  form.Update();
  EXPECT_EQ(form.Pixel(400, 342), kWhite);
  EXPECT_EQ(form.Pixel(506, 340), kWhite);
}

// Regression: the note re-measured itself to its font's cell, 10 rows, and its frame ended at 350.
TEST_F(PaintingTest, TechnicalNoteOfASelectedDemoIsNineRowsHigh) {
  Entry(form.DemoTable, 2).TechInfo = L"P200, 32 MB RAM";
  ClickRow(2);
  form.Update();  // the repaint the click asked for
  ASSERT_EQ(form.TechLabel.Caption(), L"P200, 32 MB RAM");
  EXPECT_EQ(form.TechLabel.Top(), 338);
  EXPECT_EQ(form.TechLabel.Height(), 9);
  EXPECT_EQ(form.TechLabel.Left() + form.TechLabel.Width(), 526);
  const int x = form.TechLabel.Left() + 2;
  EXPECT_EQ(form.Pixel(x, 335), kWhite) << "the frame's top";
  EXPECT_EQ(form.Pixel(x, 349), kWhite) << "the frame's bottom";
  EXPECT_NE(form.Pixel(x, 350), kWhite);
}

TEST_F(PaintingTest, MarkedRowSurvivesARepaint) {
  form.Repaint();
  EXPECT_EQ(FrameCorner(form.DemosLabel[1]), kGrey);
}

TEST_F(PaintingTest, HoverLightsButtonsWithBlackCaptions) {
  EXPECT_EQ(ButtonPixel(1), kArtLit) << "the current section";
  EXPECT_EQ(ButtonPixel(2), kArtBackground);

  Move(630, form.MainButton[2].Top() + 10);
  EXPECT_EQ(form.HoverEntry, 2);
  EXPECT_EQ(form.FocusZone, 4);
  EXPECT_EQ(ButtonPixel(2), kArtLit);
  EXPECT_GT(CountInLabel(2, kBlack), 0) << "black caption on the lit button";
  EXPECT_EQ(ButtonPixel(1), kArtLit);
  EXPECT_GT(CountInLabel(1, kWhite), 0);

  Move(630, form.MainButton[3].Top() + 10);
  EXPECT_EQ(ButtonPixel(2), kArtBackground) << "restored to the background";
  EXPECT_GT(CountInLabel(2, kWhite), 0) << "and its own caption label";
  EXPECT_EQ(ButtonPixel(3), kArtLit);

  // Clicking makes the hovered entry current; moving on leaves it lit with a white caption.
  Click(630, form.MainButton[3].Top() + 10);
  EXPECT_EQ(form.CurrentPage, kSharewarePage);
  EXPECT_EQ(ButtonPixel(1), kArtBackground);
  Move(630, form.MainButton[4].Top() + 10);
  EXPECT_EQ(ButtonPixel(3), kArtLit);
  EXPECT_EQ(CountInLabel(3, kBlack), 0);
  EXPECT_GT(CountInLabel(3, kWhite), 0);
  EXPECT_EQ(ButtonPixel(4), kArtLit);

  // A full repaint keeps the current entry lit and drops the hover.
  form.Repaint();
  EXPECT_EQ(ButtonPixel(3), kArtLit);
  EXPECT_EQ(ButtonPixel(4), kArtBackground);
}

TEST_F(PaintingTest, MissingArtLeavesTheWindowColour) {
  form.BackgroundImage.SetPicture(ui::Picture());
  form.TempImage.SetPicture(ui::Picture());
  form.Repaint();
  EXPECT_EQ(ButtonPixel(1), form.Color());
  HoverRow(2);
  HoverRow(3);
  EXPECT_EQ(FrameCorner(form.DemosLabel[2]), form.Color()) << "a frame is removed down to the window colour";
}

}  // namespace
}  // namespace zarvo::testing

/*
 * Checks drawing through a paint box's canvas, both inside its paint handler and directly between
 * repaints. form.Pixel shows a direct drawing at once, while the screen is read only after
 * ProcessMessages has run. A repaint composes its region anew, so direct drawings there are lost.
 */
#include <gtest/gtest.h>

#include "ui/image.h"
#include "ui/paint_box.h"
#include "ui_fixture.h"

namespace zarvo::ui::testing {
namespace {

class CanvasTest : public FormTest {
 protected:
  CanvasTest() {
    box.SetBounds(0, 0, 640, 480);
    // Composes the plain background first, so that each test starts from known pixels.
    form.Repaint();
  }
  PaintBox box{form};
};

TEST_F(CanvasTest, DrawingBetweenRepaintsLastsUntilItsRegionIsRepainted) {
  box.Canvas().BrushColor = kGreen;
  box.Canvas().FillRect(RECT{100, 100, 120, 120});
  EXPECT_EQ(form.Pixel(110, 110), kGreen);
  app.ProcessMessages();
  EXPECT_EQ(ScreenPixel(110, 110), kGreen);  // shown without a repaint of its region

  RepaintRegion(RECT{0, 0, 50, 50});
  EXPECT_EQ(form.Pixel(110, 110), kGreen);

  // Overlaps only the green square's lower right part, from 110 to 119. The box has no paint
  // handler here, so the background returns there.
  RepaintRegion(RECT{110, 110, 130, 130});
  EXPECT_EQ(form.Pixel(115, 115), kBackground);
  EXPECT_EQ(ScreenPixel(115, 115), kBackground);
  EXPECT_EQ(form.Pixel(105, 105), kGreen);  // outside the repainted region
}

TEST_F(CanvasTest, RepaintRunsThePaintHandlerClippedToTheRegion) {
  RECT seenClip{};
  box.OnPaint = [&](Canvas& canvas) {
    seenClip = canvas.ClipRect();
    canvas.BrushColor = kRed;
    // Fills the whole box on purpose: only the clip keeps the colour inside the region. Its right
    // edge is exclusive, so column 219 is the last one painted.
    canvas.FillRect(RECT{0, 0, 640, 480});
  };
  RepaintRegion(RECT{200, 100, 220, 130});
  EXPECT_EQ(seenClip.left, 200);
  EXPECT_EQ(seenClip.top, 100);
  EXPECT_EQ(seenClip.right, 220);
  EXPECT_EQ(seenClip.bottom, 130);
  EXPECT_EQ(form.Pixel(210, 110), kRed);
  EXPECT_EQ(form.Pixel(199, 110), kBackground);
  EXPECT_EQ(form.Pixel(220, 110), kBackground);
}

TEST_F(CanvasTest, PolylineLeavesItsLastPointUnpainted) {
  box.OnPaint = [](Canvas& canvas) {
    canvas.PenColor = kWhite;
    // The corner (30, 10) ends the first segment but is still painted, because the second one
    // starts there.
    const POINT points[] = {{10, 10}, {30, 10}, {30, 30}};
    canvas.Polyline(points);
  };
  form.Repaint();
  for (POINT painted : {POINT{10, 10}, POINT{20, 10}, POINT{30, 10}, POINT{30, 20}, POINT{30, 29}})
    EXPECT_EQ(form.Pixel(painted.x, painted.y), kWhite) << painted.x << "," << painted.y;
  EXPECT_EQ(form.Pixel(30, 30), kBackground);
  EXPECT_EQ(form.Pixel(31, 10), kBackground);
}

TEST_F(CanvasTest, CopyRectRestoresPixelsFromABitmap) {
  const Surface art = SolidSurface(640, 480, kRed);
  box.Canvas().BrushColor = kGreen;
  box.Canvas().FillRect(RECT{0, 0, 100, 100});
  box.Canvas().CopyRect(RECT{10, 10, 30, 30}, art, RECT{10, 10, 30, 30});
  EXPECT_EQ(form.Pixel(20, 20), kRed);
  app.ProcessMessages();
  EXPECT_EQ(ScreenPixel(20, 20), kRed);
  EXPECT_EQ(form.Pixel(35, 35), kGreen);
}

TEST_F(CanvasTest, CanvasCoordinatesAreThePaintBoxesOwn) {
  box.SetBounds(100, 50, 50, 50);
  box.Canvas().BrushColor = kGreen;
  // Unclipped, this would reach form column 299; the box ends at 100 + 50, so 149 is the last
  // green one.
  box.Canvas().FillRect(RECT{0, 0, 200, 200});  // clipped to the box
  EXPECT_EQ(form.Pixel(100, 50), kGreen);
  EXPECT_EQ(form.Pixel(149, 99), kGreen);
  EXPECT_EQ(form.Pixel(150, 99), kBackground);
  EXPECT_EQ(form.Pixel(99, 50), kBackground);
}

TEST_F(CanvasTest, TextOutInTheFontColourWithATransparentBackground) {
  // Created after the box and so composed over it. The text still shows, because TextOut draws
  // into the buffer after the repaint.
  Image below(form);
  below.SetBounds(0, 0, 200, 50);
  below.SetPicture(Picture::FromSurface(SolidSurface(200, 50, kRed)));
  form.Repaint();
  Canvas& canvas = box.Canvas();
  canvas.TextFont.Name = L"Tahoma";
  canvas.TextFont.Height = 13;
  canvas.TextFont.Style = Bold;
  canvas.TextFont.Color = kWhite;
  canvas.TransparentText = true;
  canvas.TextOut(10, 10, L"Demos");
  int white = 0;
  int other = 0;
  for (int y = 10; y < 25; ++y) {
    for (int x = 10; x < 60; ++x) {
      // White mixed into red keeps red at 255 and green equal to blue, as in RGB(255, 128, 128).
      const COLORREF pixel = form.Pixel(x, y);
      white += pixel == kWhite;
      // Smoothed edges mix the white text with the red below, and with nothing else.
      other += !(GetRValue(pixel) == 255 && GetGValue(pixel) == GetBValue(pixel));
    }
  }
  // A lower bound, since the exact count depends on how the font is smoothed.
  EXPECT_GT(white, 20);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(ScreenPixel(5, 5), kRed);
}

}  // namespace
}  // namespace zarvo::ui::testing

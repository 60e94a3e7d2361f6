#include "ui/scaling.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "ui/image.h"
#include "ui/surface.h"
#include "ui_fixture.h"

namespace zarvo::ui::testing {
namespace {

constexpr COLORREF kUntouched = RGB(1, 2, 3);

// Every pixel a colour of its own, so that a pixel from the wrong place shows.
Surface Checkered(int width, int height) {
  Surface surface(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetPixel(surface.Dc(), x, y, RGB(x * 7, y * 11, (x + y) * 5));
  }
  return surface;
}

class Enlarging : public ::testing::TestWithParam<int> {};

TEST_P(Enlarging, RepeatsEachPixelOfTheRectangleOnly) {
  const int scale = GetParam();
  const Surface buffer = Checkered(20, 12);
  Surface enlarged(20 * scale, 12 * scale);
  enlarged.Fill(kUntouched);
  const RECT client{3, 2, 11, 9};
  Enlarge(buffer, client, scale, enlarged);

  for (int y = 0; y < 12 * scale; ++y) {
    for (int x = 0; x < 20 * scale; ++x) {
      const POINT at{x / scale, y / scale};
      const COLORREF expected = PtInRect(&client, at) ? buffer.Pixel(at.x, at.y) : kUntouched;
      ASSERT_EQ(enlarged.Pixel(x, y), expected) << "at " << x << "," << y;
    }
  }
}

TEST_P(Enlarging, MakesItsSurfaceAndLeavesOutWhatLiesOutsideTheBuffer) {
  const int scale = GetParam();
  const Surface buffer = Checkered(10, 8);
  Surface enlarged;
  Enlarge(buffer, RECT{-4, 5, 14, 20}, scale, enlarged);
  ASSERT_EQ(enlarged.Width(), 10 * scale);
  ASSERT_EQ(enlarged.Height(), 8 * scale);
  for (int x = 0; x < 10 * scale; ++x) {
    EXPECT_EQ(enlarged.Pixel(x, 8 * scale - 1), buffer.Pixel(x / scale, 7)) << "at " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, Enlarging, ::testing::Values(2, 3, 4));

TEST(ScaledPositions, WindowPixelsFallIntoTheClientPixelThatCoversThem) {
  struct Case {
    POINT window;
    int scale;
    POINT client;
  };
  const Case cases[] = {
      {{0, 0}, 2, {0, 0}},     {{1, 1}, 2, {0, 0}},   {{2, 3}, 2, {1, 1}},
      {{-1, -2}, 2, {-1, -1}}, {{-3, 5}, 3, {-1, 1}}, {{1279, 959}, 2, {639, 479}},
  };
  for (const Case& c : cases) {
    const POINT client = ClientPointAt(c.window, c.scale);
    EXPECT_EQ(client.x, c.client.x) << c.window.x << "," << c.window.y << " at " << c.scale;
    EXPECT_EQ(client.y, c.client.y) << c.window.x << "," << c.window.y << " at " << c.scale;
  }
  // A rectangle of window pixels is covered by the client pixels it touches, partly or whole.
  const RECT over = ClientRectOver(RECT{3, 4, 9, 10}, 2);
  EXPECT_EQ(over.left, 1);
  EXPECT_EQ(over.top, 2);
  EXPECT_EQ(over.right, 5);
  EXPECT_EQ(over.bottom, 5);
}

// The whole form at scale 2: the window shows every buffer pixel as a 2x2 square.
TEST_F(FormTest, ScaledFormShowsEachPixelAsASquare) {
  app.SetScale(2);
  form.SetScaled(true);
  form.SetPosition(0, 0);
  Image spot(form);
  spot.SetBounds(5, 7, 1, 1);
  spot.SetPicture(Picture::FromSurface(SolidSurface(1, 1, kRed)));
  form.Repaint();

  RECT window{};
  GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(window.right - window.left, 1280);
  EXPECT_EQ(window.bottom - window.top, 960);
  EXPECT_EQ(form.ClientWidth(), 640);
  for (const POINT at : {POINT{10, 14}, POINT{11, 14}, POINT{10, 15}, POINT{11, 15}}) {
    EXPECT_EQ(ScreenPixel(at.x, at.y), kRed) << at.x << "," << at.y;
  }
  EXPECT_EQ(ScreenPixel(12, 14), kBackground);
  EXPECT_EQ(ScreenPixel(10, 16), kBackground);
  EXPECT_EQ(ScreenPixel(9, 13), kBackground);
}

// A screen switched to 640x480 under the doubled window cuts it to a quarter of the menu; going
// back to scale 1 there gives the whole menu at its own size, not that quarter.
TEST_F(FormTest, UnscalingAfterTheWindowWasCutKeepsTheWholeClientArea) {
  app.SetScale(2);
  form.SetScaled(true);
  SetWindowPos(form.Handle(), nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  form.SetScaled(false);

  EXPECT_EQ(form.ClientWidth(), 640);
  EXPECT_EQ(form.ClientHeight(), 480);
  RECT window{};
  GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(window.right - window.left, 640);
  EXPECT_EQ(window.bottom - window.top, 480);
}

}  // namespace
}  // namespace zarvo::ui::testing

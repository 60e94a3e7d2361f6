// The program's own pictures on the list's scroll controls and the picture arrows, as the window
// paints them over the real background.
#include "browser_fixture.h"

namespace zarvo::testing {
namespace {

class ControlPicturesTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    form.LoadBitmaps();  // the fixture's plain art replaced the real background
    AddDemos(20);
    Start();
  }
  COLORREF Background(int x, int y) const { return form.BackgroundImage.Picture().Bitmap()->Pixel(x, y); }
  // Pixels of the control's rectangle that show neither the background nor a white frame line.
  int OwnPixels(const ui::Control& control) const {
    int count = 0;
    for (int y = control.Top(); y < control.Top() + control.Height(); ++y)
      for (int x = control.Left(); x < control.Left() + control.Width(); ++x)
        count += form.Pixel(x, y) != Background(x, y) && form.Pixel(x, y) != kWhite;
    return count;
  }
};

TEST_F(ControlPicturesTest, TrackThumbAndArrowsPaintTheirPictures) {
  ASSERT_NE(form.BackgroundImage.Picture().Bitmap(), nullptr);
  ASSERT_TRUE(form.JezdecPicture.Visible());
  form.RightSpot.Show();
  form.Repaint();
  for (const ui::Image* control : {&form.Image2, &form.JezdecPicture, &form.UpSpot, &form.DownSpot, &form.RightSpot,
                                   &form.ZarvoLogoWhite}) {
    EXPECT_GT(OwnPixels(*control), control->Width() * control->Height() / 8)
        << "at " << control->Left() << ", " << control->Top();
  }
}

// The artwork made while a window starts is for the screen's depth; the window puts in place the
// pictures for the depth it goes by.
TEST_F(ControlPicturesTest, ArtworkFollowsTheColourDepth) {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  const struct {
    uint8_t bits;
    const wchar_t* background;
    const wchar_t* thumb;
  } cases[] = {{32, L"MAINBMP", L"THUMB"}, {8, L"MAINBMP256", L"THUMB256"}};
  for (const auto& c : cases) {
    TForm1 other(app, Env(), prompts);
    other.ColorBits = c.bits;
    other.LoadBitmaps();
    for (const auto& [image, name] : {std::pair{&other.BackgroundImage, c.background}, {&other.JezdecPicture, c.thumb}}) {
      const ui::Surface expected = ui::Surface::FromResource(module, name);
      const ui::Surface* shown = image->Picture().Bitmap();
      ASSERT_NE(shown, nullptr) << int(c.bits);
      int differing = 0;
      for (int y = 0; y < expected.Height(); y += 3)
        for (int x = 0; x < expected.Width(); x += 3) differing += shown->Pixel(x, y) != expected.Pixel(x, y);
      EXPECT_EQ(differing, 0) << int(c.bits);
    }
  }
}

TEST_F(ControlPicturesTest, FrameLinesShowThroughTheArrowsAndTheTrack) {
  form.Repaint();
  EXPECT_EQ(form.Pixel(188, 65), kWhite) << "right of the up arrow";
  EXPECT_EQ(form.Pixel(188, 330), kWhite) << "right of the down arrow";
  EXPECT_EQ(form.Pixel(172, 200), kWhite) << "left of the track";
  EXPECT_EQ(form.Pixel(188, 200), kWhite) << "right of the track";
}

// Where the thumb was, the track shows again; where it went, every pixel of the knob's own.
TEST_F(ControlPicturesTest, ThumbFollowsTheSelection) {
  for (int step = 0; step < 19; ++step) PressArrow(form.DownSpot);
  ASSERT_EQ(form.SelectedItem, 20);
  form.Repaint();
  ASSERT_NE(form.JezdecPicture.Picture().Bitmap(), nullptr);
  ASSERT_NE(form.Image2.Picture().Bitmap(), nullptr);
  const ui::Surface& knob = *form.JezdecPicture.Picture().Bitmap();
  const COLORREF key = knob.Pixel(0, knob.Height() - 1);
  int compared = 0;
  for (int y = 0; y < knob.Height(); ++y)
    for (int x = 0; x < knob.Width(); ++x) {
      if (knob.Pixel(x, y) == key) continue;
      ++compared;
      ASSERT_EQ(form.Pixel(form.JezdecPicture.Left() + x, form.JezdecPicture.Top() + y), knob.Pixel(x, y))
          << "at " << x << ", " << y;
    }
  EXPECT_GT(compared, 150);
  const ui::Surface& track = *form.Image2.Picture().Bitmap();
  EXPECT_EQ(form.Pixel(180, 78), track.Pixel(180 - form.Image2.Left(), 78 - form.Image2.Top()));
}

TEST_F(ControlPicturesTest, LitArrowIsBrighterThanThePlainOne) {
  form.Repaint();
  const auto brightness = [this](const ui::Control& arrow) {
    double sum = 0;
    for (int y = arrow.Top(); y < arrow.Top() + arrow.Height(); ++y)
      for (int x = arrow.Left(); x < arrow.Left() + arrow.Width() - 1; ++x) {
        const COLORREF c = form.Pixel(x, y);
        sum += GetRValue(c) + GetGValue(c) + GetBValue(c);
      }
    return sum;
  };
  const double plain = brightness(form.UpSpot);
  Move(form.UpSpot.Left() + 8, form.UpSpot.Top() + 6);
  ASSERT_TRUE(form.UpSpot2.Visible());
  form.Update();
  EXPECT_GT(brightness(form.UpSpot), plain * 1.5);
}

}  // namespace
}  // namespace zarvo::testing

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ui/image.h"
#include "ui/paint_box.h"
#include "ui_fixture.h"

namespace zarvo::ui::testing {
namespace {

TEST_F(FormTest, ControlsAreComposedBottomToTopInCreationOrder) {
  Image lower(form);
  lower.SetBounds(10, 10, 40, 40);
  lower.SetPicture(Picture::FromSurface(SolidSurface(40, 40, kRed)));
  PaintBox box(form);
  box.SetBounds(30, 30, 40, 40);
  box.OnPaint = [](Canvas& canvas) {
    canvas.BrushColor = kGreen;
    canvas.FillRect(RECT{0, 0, 40, 40});
  };
  Image upper(form);
  upper.SetBounds(60, 60, 40, 40);
  upper.SetPicture(Picture::FromSurface(SolidSurface(40, 40, kWhite)));
  form.Repaint();

  EXPECT_EQ(form.Pixel(5, 5), kBackground);
  EXPECT_EQ(form.Pixel(15, 15), kRed);    // the opaque image hides the background
  EXPECT_EQ(form.Pixel(40, 40), kGreen);  // the paint box lies over the first image
  EXPECT_EQ(form.Pixel(65, 65), kWhite);  // and under the second
  EXPECT_EQ(form.Pixel(80, 80), kWhite);
  EXPECT_EQ(ScreenPixel(40, 40), kGreen);
}

TEST_F(FormTest, HidingAControlUncoversWhatLiesBelow) {
  Image lower(form);
  lower.SetBounds(10, 10, 40, 40);
  lower.SetPicture(Picture::FromSurface(SolidSurface(40, 40, kRed)));
  Image upper(form);
  upper.SetBounds(10, 10, 40, 40);
  upper.SetPicture(Picture::FromSurface(SolidSurface(40, 40, kGreen)));
  form.Update();
  ASSERT_EQ(form.Pixel(20, 20), kGreen);

  upper.Hide();
  form.Update();
  EXPECT_EQ(form.Pixel(20, 20), kRed);
  lower.SetLeft(100);
  form.Update();
  EXPECT_EQ(form.Pixel(20, 20), kBackground);
  EXPECT_EQ(form.Pixel(110, 20), kRed);
}

// Invalidations are gathered before they reach the window: the message loop alone must still
// bring every changed box to the screen, and a repaint of one box must not lose the others.
TEST_F(FormTest, EveryChangedBoxReachesTheScreenThroughTheMessageLoop) {
  Image left(form);
  left.SetBounds(10, 10, 20, 20);
  Image right(form);
  right.SetBounds(200, 150, 20, 20);
  app.ProcessMessages();
  left.SetPicture(Picture::FromSurface(SolidSurface(20, 20, kRed)));
  right.SetPicture(Picture::FromSurface(SolidSurface(20, 20, kGreen)));
  app.ProcessMessages();
  EXPECT_EQ(ScreenPixel(15, 15), kRed);
  EXPECT_EQ(ScreenPixel(205, 155), kGreen);

  left.SetPicture(Picture::FromSurface(SolidSurface(20, 20, kWhite)));
  right.Hide();
  RepaintRegion(RECT{0, 0, 40, 40});
  EXPECT_EQ(ScreenPixel(15, 15), kWhite);
  EXPECT_EQ(ScreenPixel(205, 155), kBackground);  // gathered before, shown with the repaint
}

// Drawings into the buffer between repaints reach the screen with the loop's next turn and stay
// in the buffer as drawn; where a change was marked too, the repaint shows the change.
TEST_F(FormTest, DirectDrawingsReachTheScreenAndGiveWayToChanges) {
  PaintBox box(form);
  box.SetBounds(0, 0, 640, 480);
  Image image(form);
  image.SetBounds(200, 150, 20, 20);
  form.Repaint();
  box.Canvas().BrushColor = kGreen;
  box.Canvas().FillRect(RECT{10, 10, 30, 30});
  box.Canvas().FillRect(RECT{200, 150, 220, 170});
  image.SetPicture(Picture::FromSurface(SolidSurface(20, 20, kRed)));
  app.ProcessMessages();
  EXPECT_EQ(form.Pixel(15, 15), kGreen);
  EXPECT_EQ(ScreenPixel(15, 15), kGreen);
  EXPECT_EQ(ScreenPixel(205, 155), kRed);

  // A whole repaint recomposes the drawn parts too.
  form.Repaint();
  EXPECT_EQ(ScreenPixel(15, 15), kBackground);
}

TEST_F(FormTest, TransparentImageLeavesOutItsBottomLeftColour) {
  constexpr COLORREF kKey = RGB(255, 0, 255);
  Surface art = SolidSurface(20, 20, kKey);
  HBRUSH green = CreateSolidBrush(kGreen);
  const RECT middle{5, 5, 15, 15};
  FillRect(art.Dc(), &middle, green);
  DeleteObject(green);
  Image picture(form);
  picture.SetBounds(50, 50, 20, 20);
  picture.SetTransparent(true);
  picture.SetPicture(Picture::FromSurface(std::move(art)));
  form.Repaint();

  EXPECT_EQ(form.Pixel(52, 52), kBackground);
  EXPECT_EQ(form.Pixel(60, 60), kGreen);
}

// A repaint of part of a transparent image draws that part as the whole image has it: the
// picture's own pixels where they are, what lies below at its key colour.
TEST_F(FormTest, TransparentImageRepaintedInPartsMatchesTheWhole) {
  constexpr COLORREF kKey = RGB(255, 0, 255);
  Surface art = SolidSurface(20, 20, kKey);
  HBRUSH green = CreateSolidBrush(kGreen);
  HBRUSH red = CreateSolidBrush(kRed);
  const RECT square{2, 2, 10, 10}, bar{12, 4, 18, 8};
  FillRect(art.Dc(), &square, green);
  FillRect(art.Dc(), &bar, red);
  DeleteObject(green);
  DeleteObject(red);
  // What lies below changes without a repaint of its own: only the parts show the change.
  COLORREF below = kBackground;
  PaintBox ground(form);
  ground.SetBounds(40, 40, 40, 40);
  ground.OnPaint = [&below](Canvas& canvas) {
    canvas.BrushColor = below;
    canvas.FillRect(RECT{0, 0, 40, 40});
  };
  Image picture(form);
  picture.SetBounds(50, 50, 20, 20);
  picture.SetTransparent(true);
  picture.SetPicture(Picture::FromSurface(std::move(art)));
  form.Repaint();
  std::vector<COLORREF> whole;
  for (int y = 50; y < 70; ++y)
    for (int x = 50; x < 70; ++x) whole.push_back(form.Pixel(x, y));
  ASSERT_EQ(whole[0], kBackground);
  ASSERT_EQ(whole[3 * 20 + 3], kGreen);

  below = kWhite;
  RepaintRegion(RECT{56, 51, 66, 60});
  RepaintRegion(RECT{45, 65, 52, 75});
  for (int y = 50; y < 70; ++y) {
    for (int x = 50; x < 70; ++x) {
      const bool repainted = (x >= 56 && x < 66 && y >= 51 && y < 60) || (x < 52 && y >= 65);
      const COLORREF before = whole[static_cast<size_t>((y - 50) * 20 + (x - 50))];
      const COLORREF expected = repainted && before == kBackground ? kWhite : before;
      EXPECT_EQ(form.Pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(FormTest, ImageStretchesAndCentresItsBitmap) {
  Image stretched(form);
  stretched.SetBounds(0, 0, 40, 40);
  stretched.SetStretch(true);
  stretched.SetPicture(Picture::FromSurface(SolidSurface(4, 4, kRed)));
  Image centred(form);
  centred.SetBounds(100, 100, 40, 40);
  centred.SetCenter(true);
  centred.SetPicture(Picture::FromSurface(SolidSurface(10, 10, kGreen)));
  form.Repaint();

  EXPECT_EQ(form.Pixel(39, 39), kRed);
  EXPECT_EQ(form.Pixel(114, 114), kBackground);
  EXPECT_EQ(form.Pixel(115, 115), kGreen);
  EXPECT_EQ(form.Pixel(124, 124), kGreen);
  EXPECT_EQ(form.Pixel(125, 125), kBackground);
}

// A Windows metafile with its placeable header: a 100 x 100 picture whose left half is red.
std::vector<BYTE> LeftHalfRedMetafile() {
  HDC recorder = CreateMetaFileW(nullptr);
  SetWindowOrgEx(recorder, 0, 0, nullptr);
  SetWindowExtEx(recorder, 100, 100, nullptr);
  HBRUSH red = CreateSolidBrush(kRed);
  SelectObject(recorder, red);
  SelectObject(recorder, GetStockObject(NULL_PEN));
  Rectangle(recorder, 0, 0, 51, 101);
  HMETAFILE metafile = CloseMetaFile(recorder);
  DeleteObject(red);
  const UINT size = GetMetaFileBitsEx(metafile, 0, nullptr);
  std::vector<BYTE> file(22 + size);
  GetMetaFileBitsEx(metafile, size, file.data() + 22);
  DeleteMetaFile(metafile);
  const WORD header[11] = {0xCDD7, 0x9AC6, 0, 0, 0, 100, 100, 100, 0, 0, 0};
  std::memcpy(file.data(), header, sizeof header);
  WORD checksum = 0;
  for (int i = 0; i < 10; ++i) checksum ^= header[i];
  std::memcpy(file.data() + 20, &checksum, sizeof checksum);
  return file;
}

TEST_F(FormTest, MetafileIsPlayedStretchedIntoTheImage) {
  const std::vector<BYTE> file = LeftHalfRedMetafile();
  Image slogan(form);
  slogan.SetBounds(200, 200, 80, 40);
  slogan.SetPicture(Picture::FromWindowsMetafile(file.data(), file.size()));
  ASSERT_TRUE(slogan.Picture().IsMetafile());
  form.Repaint();

  EXPECT_EQ(form.Pixel(205, 205), kRed);
  EXPECT_EQ(form.Pixel(235, 235), kRed);
  EXPECT_EQ(form.Pixel(245, 205), kBackground);
  EXPECT_EQ(form.Pixel(275, 235), kBackground);
  EXPECT_EQ(form.Pixel(195, 205), kBackground);
}

TEST_F(FormTest, AssignedImageShowsTheSamePicture) {
  Image source(form);
  source.Hide();
  source.SetPicture(Picture::FromSurface(SolidSurface(10, 10, kGreen)));
  Image copy(form);
  copy.SetBounds(300, 300, 10, 10);
  copy.Assign(source);
  form.Update();
  EXPECT_EQ(form.Pixel(305, 305), kGreen);
}

TEST_F(FormTest, ClientSizeAndCentring) {
  form.SetClientSize(640, 485);
  EXPECT_EQ(form.ClientWidth(), 640);
  EXPECT_EQ(form.Buffer().Height(), 485);
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024) << "the test display is 1024 x 768";
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  form.CenterOnScreen();
  EXPECT_EQ(form.Left(), 192);
  EXPECT_EQ(form.Top(), 142);  // 141.5 goes to the even neighbour
  form.Repaint();
  EXPECT_EQ(form.Pixel(639, 484), kBackground);
}

}  // namespace
}  // namespace zarvo::ui::testing

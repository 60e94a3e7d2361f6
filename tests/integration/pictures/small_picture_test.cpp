/*
 * Loads the main window's small picture from scratch folders and checks what LoadSmallPicture
 * returns, leaves in PictureBitmap, and does to PictureIndex, the arrow spots and the demo cache.
 * The current page, SelectedItem, ColorBits and PictureIndex are its inputs, set by the fixture or
 * the test before the call. A result of true stands for a series, even when its file is missing; a
 * single bitmap and NUL give false. The last tests cover repainting and the remembered answers
 * about files on the CD.
 */
#include "browser/unit2.h"
#include "picture_fixture.h"

namespace zarvo::testing {
namespace {

using SmallPictureTest = PictureTest;

TEST_F(SmallPictureTest, NulShowsNothingAndChangesNothing) {
  form.DemoTable[0].Picture = L"NUL";
  // Index 3 and a visible right arrow differ from what a load of a first or single picture leaves,
  // so a reset of either would show below.
  form.PictureIndex = 3;
  form.RightSpot.Show();
  EXPECT_FALSE(form.LoadSmallPicture(L"NUL"));
  EXPECT_EQ(form.PictureIndex, 3);
  EXPECT_TRUE(form.PictureBitmap.Empty());
  EXPECT_TRUE(form.RightSpot.Visible());
  EXPECT_FALSE(form.DemoTable[0].PictureCached);
}

TEST_F(SmallPictureTest, SinglePictureFromTheColourFolderOfTheScreen) {
  WriteBitmap(L"RGB\\SOLO.BMP", 0x20C040);
  WriteBitmap(L"256\\SOLO.BMP", 0x804020);
  WriteSeries(L"SOLO", 2);  // a series beside a single picture is never looked at
  form.CurrentPage = kHotshotsPage;
  form.ShotTable[0].Picture = L"SOLO";
  // Starts at 2 so that the return to 1 for a single picture can be seen.
  form.PictureIndex = 2;
  EXPECT_FALSE(form.LoadSmallPicture(L"SOLO"));
  EXPECT_EQ(form.PictureIndex, 1);
  EXPECT_EQ(form.PictureBitmap.Width(), 40);
  EXPECT_EQ(SmallPictureColour(), 0x20C040u) << "stretched into the picture's place at once";
  EXPECT_FALSE(form.LeftSpot.Visible());

  // The colour depth picks the folder at load time: 32 bits read RGB, 8 bits read 256. On the
  // Hotshots page no demo cache stands between the two loads.
  form.ColorBits = 8;
  EXPECT_FALSE(form.LoadSmallPicture(L"SOLO"));
  EXPECT_EQ(Rgb(form.PictureBitmap.Pixel(5, 5)), 0x804020u);
}

TEST_F(SmallPictureTest, DemosReadTheirFirstBitmapOnce) {
  WriteBitmap(L"RGB\\SOLO.BMP", 0x20C040);
  form.DemoTable[1].Picture = L"SOLO";
  // SelectedItem counts from 1 and the tables from 0, so item 2 belongs to DemoTable[1] and
  // DemoPictureCache[1].
  form.SelectedItem = 2;
  form.LoadSmallPicture(L"SOLO");
  EXPECT_TRUE(form.DemoTable[1].PictureCached);
  EXPECT_FALSE(form.DemoTable[0].PictureCached);
  EXPECT_EQ(form.DemoPictureCache[1].Width(), 40);

  // A new file of another colour in its place: the cache hides it.
  WriteBitmap(L"RGB\\SOLO.BMP", 0xFF00FF);
  EXPECT_FALSE(form.LoadSmallPicture(L"SOLO"));
  EXPECT_EQ(Rgb(form.PictureBitmap.Pixel(5, 5)), 0x20C040u);

  // Other pages read the file every time.
  form.CurrentPage = kFullsPage;
  form.FullTable[1].Picture = L"SOLO";
  form.LoadSmallPicture(L"SOLO");
  EXPECT_EQ(Rgb(form.PictureBitmap.Pixel(5, 5)), 0xFF00FFu);
}

TEST_F(SmallPictureTest, SeriesDecodesJpegsSmallAndShowsTheRightArrow) {
  WriteSeries(L"SER", 3);
  form.DemoTable[0].Picture = L"SER";
  EXPECT_TRUE(form.LoadSmallPicture(L"SER"));
  EXPECT_EQ(form.PictureBitmap.Width(), 32) << "half size below 400 pixels";
  // JPEG is lossy, so series colours are compared with a tolerance, while bitmap colours must
  // match exactly.
  EXPECT_TRUE(NearColour(SmallPictureColour(), SeriesColour(1)));
  EXPECT_TRUE(form.RightSpot.Visible());
  EXPECT_FALSE(form.LeftSpot.Visible());
  EXPECT_FALSE(form.DemoTable[0].PictureCached) << "only bitmaps are cached";

  form.ColorBits = 8;
  EXPECT_TRUE(form.LoadSmallPicture(L"SER"));
  EXPECT_FALSE(form.RightSpot.Visible()) << "256 colours never show the right arrow";
}

TEST_F(SmallPictureTest, WidePicturesAreDecodedAtAQuarter) {
  WriteSeries(L"WIDE", 1, 640, 480);
  form.DemoTable[0].Picture = L"WIDE";
  EXPECT_TRUE(form.LoadSmallPicture(L"WIDE"));
  EXPECT_EQ(form.PictureBitmap.Width(), 160);
  EXPECT_EQ(form.PictureBitmap.Height(), 120);
  EXPECT_FALSE(form.RightSpot.Visible()) << "one picture: nothing next";
}

TEST_F(SmallPictureTest, FirstPictureOfASeriesMayBeABitmap) {
  WriteSeries(L"SER", 2);
  // SER01.JPG exists as well, so the exact colour below proves that the bitmap is preferred.
  WriteBitmap(L"RGB\\SER01.BMP", 0x123456);
  form.DemoTable[0].Picture = L"SER";
  EXPECT_TRUE(form.LoadSmallPicture(L"SER"));
  EXPECT_EQ(Rgb(form.PictureBitmap.Pixel(1, 1)), 0x123456u);
  EXPECT_TRUE(form.DemoTable[0].PictureCached);
  // Picture 1 is cached by now; the load of picture 2 has to go past that cache to its JPEG.
  form.PictureIndex = 2;
  EXPECT_TRUE(form.LoadSmallPicture(L"SER"));
  EXPECT_TRUE(NearColour(Rgb(form.PictureBitmap.Pixel(1, 1)), SeriesColour(2)));
}

TEST_F(SmallPictureTest, MissingSeriesIsReportedByNameAndLeavesNoPicture) {
  form.DemoTable[0].Picture = L"GONE";
  EXPECT_TRUE(form.LoadSmallPicture(L"GONE"));
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].kind, L"error");
  EXPECT_NE(prompts.shown[0].text.find(L"GONE01.JPG"), std::wstring::npos) << prompts.shown[0].text;
  EXPECT_TRUE(form.PictureBitmap.Empty());
  EXPECT_FALSE(form.RightSpot.Visible());
}

TEST_F(SmallPictureTest, RepaintDrawsThePictureWhenTheClipHoldsACorner) {
  WriteBitmap(L"RGB\\SOLO.BMP", 0x20C040);
  form.CurrentPage = kHotshotsPage;
  form.LoadSmallPicture(L"SOLO");
  form.PaintBox1.Canvas().FillRect(form.Image1.BoundsRect());  // white brush: wipe it
  // The right and bottom of a RECT are exclusive: this clip ends at column 453 and row 235, one
  // short of the corner pixel (454, 236) that the next clip holds. The probed pixel (355, 162)
  // lies inside this clip but left of the next one, so the last check also shows that the whole
  // picture is drawn, not just the clipped part.
  form.PaintSmallPicture(RECT{300, 100, 454, 236});              // inside, but holds no corner
  EXPECT_EQ(SmallPictureColour(), 0xFFFFFFu);
  form.PaintSmallPicture(RECT{400, 200, 455, 237});  // holds the bottom-right corner exactly
  EXPECT_EQ(SmallPictureColour(), 0x20C040u);
}

// The CD stays as it is while it is in the drive: whether a picture there is asked of the disk
// once, until the CD goes. A file elsewhere is asked every time.
TEST_F(SmallPictureTest, PicturesOnTheCdAreLookedForOnceUntilItGoes) {
  WriteSeries(L"SER", 2);
  // With picture 2 current, the question is whether SER03.JPG exists, and only the second
  // WriteSeries creates it.
  form.PictureIndex = 2;
  EXPECT_FALSE(form.NextPicture(L"SER"));
  WriteSeries(L"SER", 3);
  EXPECT_FALSE(form.NextPicture(L"SER")) << "as the CD answered before";

  ScratchFolder disk;
  const std::wstring elsewhere = disk.Path() + L"SER03.JPG";
  EXPECT_FALSE(form.CdPictureExists(elsewhere));
  disk.WriteFile(L"SER03.JPG");
  EXPECT_TRUE(form.CdPictureExists(elsewhere));

  std::vector<UINT> ends;
  // Removing the CD ends the program with code 0. Noting the code instead keeps the test process
  // alive to see that the remembered answers are dropped.
  form.EndProcess = [&ends](UINT code) { ends.push_back(code); };
  form.CdDrive = cd.Path().substr(0, 2);
  form.CDEvents1AfterRemove(form.CdDrive[0]);
  ASSERT_EQ(ends, std::vector<UINT>{0});
  EXPECT_TRUE(form.NextPicture(L"SER"));
}

}  // namespace
}  // namespace zarvo::testing

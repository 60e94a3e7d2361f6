/*
 * Checks the loading of JPEG and bitmap files into a ui::Surface, and the messages of the errors
 * thrown on failure. JPEG files are encoded in memory and written to a scratch folder, while the
 * bitmaps come from the sample CD on drive E:. LoadJpegPicture takes the path and a function that
 * chooses the scale from the full size; LoadBitmapPicture takes the path alone.
 */
#include "browser/picture_loading.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "scratch.h"
#include "test_jpeg.h"

namespace zarvo {
namespace {

using testing::NearColour;

// A COLORREF keeps red in its lowest byte, while NearColour is given 0xRRGGBB, so red and blue
// change places: RGB(255, 0, 0) is 0x0000FF as a COLORREF and becomes 0xFF0000.
std::uint32_t Rgb(COLORREF colour) { return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour); }

std::string Bytes(const std::vector<std::uint8_t>& data) { return std::string(data.begin(), data.end()); }

class PictureLoadingTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture object for each test, so each has its own folder
  // object.
  zarvo::testing::ScratchFolder folder;
};

TEST_F(PictureLoadingTest, JpegIntoABitmapAtTheChosenScale) {
  const auto data = zarvo::testing::EncodeTestJpeg(
      640, 480, [](int x, int y) { return zarvo::testing::QuarterColour(640, 480, x, y); });
  const std::wstring path = folder.WriteFile(L"RALLY01.JPG", Bytes(data));
  // 640 is at least 400 wide, so the scale is a quarter: 160 x 120.
  const ui::Surface small = LoadJpegPicture(path, SmallPictureScale);
  EXPECT_EQ(small.Width(), 160);
  EXPECT_EQ(small.Height(), 120);
  // The four points are the middles of the quarters: 40 and 120 across, 30 and 90 down.
  EXPECT_TRUE(NearColour(Rgb(small.Pixel(40, 30)), 0xFF0000));
  EXPECT_TRUE(NearColour(Rgb(small.Pixel(120, 30)), 0x00FF00));
  EXPECT_TRUE(NearColour(Rgb(small.Pixel(40, 90)), 0x0000FF));
  EXPECT_TRUE(NearColour(Rgb(small.Pixel(120, 90)), 0xFFFFFF));
  // A chooser that returns 1 gives the full size from the same file.
  const ui::Surface full = LoadJpegPicture(path, [](int, int) { return 1; });
  EXPECT_EQ(full.Width(), 640);
  EXPECT_EQ(full.Height(), 480);
}

TEST_F(PictureLoadingTest, ErrorsNameTheFile) {
  const std::wstring notJpeg = folder.WriteFile(L"FAKE01.JPG", "BM not a picture at all");
  try {
    LoadJpegPicture(notJpeg, SmallPictureScale);
    FAIL();
  } catch (const FileError& error) {
    const std::wstring message = error.Message();
    EXPECT_NE(message.find(L"FAKE01.JPG: Not a JPEG file: starts with 0x42 0x4d"), std::wstring::npos) << message;
  }
  const std::wstring missing = folder.Path() + L"GONE01.JPG";
  // The plus turns each lambda into a plain function pointer. Two lambdas have two different
  // types, and the braced list needs one type for both.
  for (const auto& load : {+[](const std::wstring& p) { LoadJpegPicture(p, SmallPictureScale); },
                           +[](const std::wstring& p) { LoadBitmapPicture(p); }}) {
    try {
      load(missing);
      FAIL();
    } catch (const FileError& error) {
      const std::wstring message = error.Message();
      EXPECT_NE(message.find(L"Cannot open file \""), std::wstring::npos) << message;
      // The closing quote in the search shows that the name ends the quoted path.
      EXPECT_NE(message.find(L"GONE01.JPG\""), std::wstring::npos) << message;
    }
  }
}

TEST_F(PictureLoadingTest, BitmapsOfBothColourFolders) {
  // The sample CD's bitmaps: 200 x 150 with a white frame four pixels wide.
  for (const wchar_t* path : {L"E:\\ZARVO\\RGB\\BOLTNUT.BMP", L"E:\\ZARVO\\256\\BOLTNUT.BMP"}) {
    // Stops the test here with a clear reason when the drive is not mapped, before a load throws.
    ASSERT_TRUE(FileExists(path)) << "the harness maps the sample CD as E:";
    const ui::Surface bitmap = LoadBitmapPicture(path);
    EXPECT_EQ(bitmap.Width(), 200);
    EXPECT_EQ(bitmap.Height(), 150);
    EXPECT_EQ(bitmap.Pixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(bitmap.Pixel(199, 149), RGB(255, 255, 255));
    // Row 10 lies inside the four-pixel frame, so the picture itself must show there.
    EXPECT_NE(bitmap.Pixel(100, 10), RGB(255, 255, 255));
  }
  // The same picture in both depths: the palette holds the true colours of its ramp.
  EXPECT_EQ(LoadBitmapPicture(L"E:\\ZARVO\\RGB\\BOLTNUT.BMP").Pixel(100, 75),
            LoadBitmapPicture(L"E:\\ZARVO\\256\\BOLTNUT.BMP").Pixel(100, 75));
}

}  // namespace
}  // namespace zarvo

#include "core/picture_names.h"

#include <gtest/gtest.h>

#include <set>

namespace zarvo {
namespace {

const std::wstring kMenu = L"E:\\ZARVO\\";

TEST(SeriesPictureName, TwoDigitsBelowTenThenPlainDecimal) {
  const struct {
    int k;
    const wchar_t* name;
  } cases[] = {{0, L"P00"}, {1, L"P01"}, {9, L"P09"}, {10, L"P10"}, {11, L"P11"}, {123, L"P123"}};
  for (const auto& c : cases) EXPECT_EQ(SeriesPictureName(L"P", c.k), c.name) << c.k;
  EXPECT_EQ(SeriesJpegPath(kMenu, L"RALLY", 10), L"E:\\ZARVO\\RALLY10.JPG");
}

TEST(ColourFolder, TrueColourAboveEightBits) {
  EXPECT_EQ(ColourFolder(kMenu, 32), L"E:\\ZARVO\\RGB\\");
  EXPECT_EQ(ColourFolder(kMenu, 16), L"E:\\ZARVO\\RGB\\");
  EXPECT_EQ(ColourFolder(kMenu, 9), L"E:\\ZARVO\\RGB\\");
  EXPECT_EQ(ColourFolder(kMenu, 8), L"E:\\ZARVO\\256\\");
  EXPECT_EQ(ColourFolder(kMenu, 4), L"E:\\ZARVO\\256\\");
}

TEST(PlanSmallPicture, NamingRules) {
  const std::set<std::wstring> cd = {
      L"E:\\ZARVO\\RGB\\SINGLE.BMP", L"E:\\ZARVO\\256\\SINGLE.BMP",  // a single picture
      L"E:\\ZARVO\\SINGLE02.JPG",                                   // ignored beside it
      L"E:\\ZARVO\\RGB\\SER01.BMP",  L"E:\\ZARVO\\SER01.JPG",  L"E:\\ZARVO\\SER09.JPG",
      L"E:\\ZARVO\\SER10.JPG",       L"E:\\ZARVO\\RGB\\ONLYRGB.BMP",
      L"E:\\ZARVO\\256\\LOW.BMP",    L"E:\\ZARVO\\JPG01.JPG",
  };
  const auto exists = [&cd](const std::wstring& path) { return cd.count(path) > 0; };
  const struct {
    const wchar_t* picture;
    int index;
    int bits;
    bool series;
    int planIndex;
    const wchar_t* name;
    const wchar_t* file;
  } cases[] = {
      // A single picture resets the index and comes from the screen's colour folder.
      {L"SINGLE", 1, 32, false, 1, L"SINGLE", L"E:\\ZARVO\\RGB\\SINGLE.BMP"},
      {L"SINGLE", 4, 32, false, 1, L"SINGLE", L"E:\\ZARVO\\RGB\\SINGLE.BMP"},
      {L"SINGLE", 1, 8, false, 1, L"SINGLE", L"E:\\ZARVO\\256\\SINGLE.BMP"},
      // A series: picture 1 as a bitmap where the colour folder has one, else as JPEG.
      {L"SER", 1, 32, true, 1, L"SER01", L"E:\\ZARVO\\RGB\\SER01.BMP"},
      {L"SER", 1, 8, true, 1, L"SER01", L"E:\\ZARVO\\SER01.JPG"},
      {L"SER", 9, 32, true, 9, L"SER09", L"E:\\ZARVO\\SER09.JPG"},
      {L"SER", 10, 32, true, 10, L"SER10", L"E:\\ZARVO\\SER10.JPG"},
      {L"JPG", 1, 32, true, 1, L"JPG01", L"E:\\ZARVO\\JPG01.JPG"},
      // The single bitmap must be in the folder of the screen's depth.
      {L"ONLYRGB", 1, 8, true, 1, L"ONLYRGB01", L"E:\\ZARVO\\ONLYRGB01.JPG"},
      {L"ONLYRGB", 1, 32, false, 1, L"ONLYRGB", L"E:\\ZARVO\\RGB\\ONLYRGB.BMP"},
      {L"LOW", 1, 8, false, 1, L"LOW", L"E:\\ZARVO\\256\\LOW.BMP"},
      // Missing altogether: a series whose JPEG is then reported missing by the loader.
      {L"GONE", 1, 32, true, 1, L"GONE01", L"E:\\ZARVO\\GONE01.JPG"},
  };
  for (const auto& c : cases) {
    const auto plan = PlanSmallPicture(c.picture, c.index, kMenu, c.bits, exists);
    ASSERT_TRUE(plan) << c.picture;
    EXPECT_EQ(plan->series, c.series) << c.picture << " " << c.index << " " << c.bits;
    EXPECT_EQ(plan->index, c.planIndex) << c.picture << " " << c.index;
    EXPECT_EQ(plan->name, c.name) << c.picture << " " << c.index;
    EXPECT_EQ(plan->file, c.file) << c.picture << " " << c.index << " " << c.bits;
    EXPECT_EQ(plan->bitmap, std::wstring(c.file).ends_with(L".BMP")) << c.picture;
  }
}

TEST(PlanSmallPicture, NulNamesNoPictureAndLooksAtNoFile) {
  int lookups = 0;
  const auto plan = PlanSmallPicture(L"NUL", 3, kMenu, 32, [&lookups](const std::wstring&) {
    ++lookups;
    return true;
  });
  EXPECT_FALSE(plan);
  EXPECT_EQ(lookups, 0);
  // Only the exact value means "none".
  EXPECT_TRUE(PlanSmallPicture(L"NULL", 1, kMenu, 32, [](const std::wstring&) { return false; }));
}

}  // namespace
}  // namespace zarvo

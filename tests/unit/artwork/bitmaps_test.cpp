/*
 * Checks the bitmap resources of the running module for size, colour depth and contrast. One table
 * drives two tests: the first asks GDI for each bitmap's format, the second compares ui::Surface's
 * own resource reader with the system loader pixel by pixel. The later tests measure brightness on
 * surfaces read from the resources: the menu strips by the mean of each button, the main
 * background by single pixels. Brightness is a weighted sum of red, green and blue whose weights
 * add up to 1, so it runs from 0 to 255.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <ostream>
#include <string>

#include "ui/surface.h"

namespace zarvo {
namespace {

struct BitmapCase {
  const wchar_t* name;
  int width;
  int height;
  bool palette;  // the 256-colour versions
};

// Only a minimum height for the menu strips: the lit look of button k lies at 21(k - 1).
constexpr BitmapCase kBitmaps[] = {
    {L"MAINBMP", 640, 480, false}, {L"MAINBMP256", 640, 480, true},
    {L"I", 133, 230, false},       {L"I256", 133, 230, true},
    {L"TEXTBMP", 273, 392, false}, {L"TEXTBMP256", 273, 392, true},
    {L"KOLA", 229, 179, false},
    {L"TRACK", 17, 251, false},          {L"TRACK256", 17, 251, true},
    {L"THUMB", 19, 16, false},           {L"THUMB256", 19, 16, true},
    {L"UPSPOT", 16, 13, false},          {L"UPSPOT256", 16, 13, true},
    {L"UPSPOTLIT", 16, 13, false},       {L"UPSPOTLIT256", 16, 13, true},
    {L"DOWNSPOT", 16, 13, false},        {L"DOWNSPOT256", 16, 13, true},
    {L"DOWNSPOTLIT", 16, 13, false},     {L"DOWNSPOTLIT256", 16, 13, true},
    {L"LOGOWHITE", 68, 14, false},       {L"LOGOWHITE256", 68, 14, true},
    {L"LOGORED", 68, 14, false},         {L"LOGORED256", 68, 14, true},
    {L"LEFTSPOT", 8, 16, false},         {L"LEFTSPOT256", 8, 16, true},
    {L"LEFTSPOTLIT", 8, 16, false},      {L"LEFTSPOTLIT256", 8, 16, true},
    {L"RIGHTSPOT", 8, 16, false},        {L"RIGHTSPOT256", 8, 16, true},
    {L"RIGHTSPOTLIT", 8, 16, false},     {L"RIGHTSPOTLIT256", 8, 16, true},
    {L"TRUNDL", 103, 25, false},         {L"TRUNDL256", 103, 25, true},
    {L"BIGUPSPOT", 16, 13, false},       {L"BIGUPSPOT256", 16, 13, true},
    {L"BIGDOWNSPOT", 16, 13, false},     {L"BIGDOWNSPOT256", 16, 13, true},
};

// Cuts each character to one byte, which is enough for the plain ASCII resource names. The results
// also become test names, where GoogleTest accepts only letters, digits and underscores and wants
// no duplicates.
std::string Narrow(const wchar_t* text) {
  std::string narrow;
  for (; *text != 0; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BitmapCase; without it a failure would print the struct's raw bytes.
void PrintTo(const BitmapCase& bitmap, std::ostream* out) { *out << Narrow(bitmap.name); }

class ResourceBitmap : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(ResourceBitmap, LoadsWithItsSizeAndColourDepth) {
  const BitmapCase& expected = GetParam();
  // LR_CREATEDIBSECTION keeps the resource's own colour depth. Without it the bitmap would be
  // converted for the display and the depth checks below would mean nothing. Zero width and height
  // ask for the actual size.
  auto bitmap = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), expected.name,
                                                IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(bitmap, nullptr);
  DIBSECTION section{};
  // GetObjectW fills a whole DIBSECTION only for a DIB section; for another bitmap it returns the
  // smaller size of a BITMAP.
  ASSERT_EQ(GetObjectW(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
  DeleteObject(bitmap);

  EXPECT_EQ(section.dsBm.bmWidth, expected.width);
  if (expected.name[0] == L'I') {
    EXPECT_GE(section.dsBm.bmHeight, expected.height);
  } else {
    EXPECT_EQ(section.dsBm.bmHeight, expected.height);
  }
  if (expected.palette) {
    EXPECT_EQ(section.dsBm.bmBitsPixel, 8);
  } else {
    EXPECT_GT(section.dsBm.bmBitsPixel, 8);
  }
}

// Read straight from the resource, every pixel is what the system's loader makes of it.
TEST_P(ResourceBitmap, ReadsAsTheSystemsLoaderReadsIt) {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  auto bitmap = static_cast<HBITMAP>(LoadImageW(module, GetParam().name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  ASSERT_NE(bitmap, nullptr);
  const ui::Surface loaded = ui::Surface::FromBitmap(bitmap);
  // The handle goes before the pixels are compared, so the surface must not depend on it.
  DeleteObject(bitmap);
  const ui::Surface read = ui::Surface::FromResource(module, GetParam().name);
  ASSERT_EQ(read.Width(), loaded.Width());
  ASSERT_EQ(read.Height(), loaded.Height());
  // GDI may hold back drawing calls in a batch; they must be finished before Row reads the pixels
  // straight from memory.
  GdiFlush();
  for (int y = 0; y < read.Height(); ++y) {
    for (int x = 0; x < read.Width(); ++x)
      ASSERT_EQ(read.Row(y)[x], loaded.Row(y)[x]) << "at " << x << ", " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Artwork, ResourceBitmap, ::testing::ValuesIn(kBitmaps),
                         [](const auto& info) { return Narrow(info.param.name); });

// The right and bottom edges are exclusive, and the area must not be empty because the sum is
// divided by its pixel count. A menu button of 133 by 20 gives 2660 pixels.
double MeanBrightness(const ui::Surface& surface, const RECT& area) {
  double sum = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const COLORREF c = surface.Pixel(x, y);
      sum += 0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c);
    }
  }
  return sum / ((area.right - area.left) * (area.bottom - area.top));
}

struct StripPair {
  const wchar_t* lit;
  const wchar_t* background;
};

void PrintTo(const StripPair& pair, std::ostream* out) {
  *out << Narrow(pair.lit) << " over " << Narrow(pair.background);
}

class MenuStrip : public ::testing::TestWithParam<StripPair> {};

// The hover highlight copies button k's rectangle from the strip, and restores it from the
// background: the two must differ at a glance for every button.
TEST_P(MenuStrip, EveryLitButtonIsClearlyBrighterThanTheBackgroundBehindIt) {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  const ui::Surface strip = ui::Surface::FromResource(module, GetParam().lit);
  const ui::Surface background = ui::Surface::FromResource(module, GetParam().background);
  ASSERT_FALSE(strip.Empty());
  ASSERT_FALSE(background.Empty());
  for (int k = 1; k <= 11; ++k) {
    // Buttons are 21 rows apart and 20 of them are measured. Button 11 has top 210: rows 210 to
    // 229 of the strip against rows 291 to 310 of the background, whose columns 507 to 639 match
    // the strip's width of 133.
    const int top = 21 * (k - 1);
    const double lit = MeanBrightness(strip, RECT{0, top, 133, top + 20});
    const double unlit = MeanBrightness(background, RECT{507, 81 + top, 640, 81 + top + 20});
    EXPECT_GT(lit - unlit, 60.0) << "button " << k;
  }
}

// Each strip is paired with the background of its own colour depth.
INSTANTIATE_TEST_SUITE_P(Artwork, MenuStrip,
                         ::testing::Values(StripPair{L"I", L"MAINBMP"},
                                           StripPair{L"I256", L"MAINBMP256"}),
                         [](const auto& info) { return Narrow(info.param.lit); });

// Labels are white: wherever they sit the background stays dark enough to read them.
TEST(MainBackground, StaysDarkUnderTheLabels) {
  const ui::Surface background = ui::Surface::FromResource(GetModuleHandleW(nullptr), L"MAINBMP");
  ASSERT_FALSE(background.Empty());
  const RECT labelAreas[] = {
      {22, 68, 111, 329},   // the item list
      {197, 63, 505, 74},   // name and firm
      {243, 242, 469, 325}, // date, actions and flags
      {223, 367, 461, 468}, // description
      {42, 41, 150, 54},    // disc marks
      {568, 24, 619, 37},   // issue number
      {6, 454, 78, 467},    // settings
      {593, 454, 630, 467}, // exit
  };
  for (const RECT& area : labelAreas) {
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const COLORREF c = background.Pixel(x, y);
        // Every pixel counts here, not the mean: a single grey of 100 fails where one of 80
        // passes. ASSERT ends the test at the first bright pixel, so one bad area does not flood
        // the output with messages.
        ASSERT_LT(0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c), 90.0)
            << "at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace zarvo

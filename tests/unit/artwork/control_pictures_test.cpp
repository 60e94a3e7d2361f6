// The small pictures of the window's controls: drawn over a key colour that the window leaves
// out, the key intact in the 256-colour versions, the lit arrows and the red logo clearly lit.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ui/surface.h"

namespace zarvo {
namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);

const wchar_t* const kPictures[] = {
    L"TRACK",     L"THUMB",     L"UPSPOT",      L"UPSPOTLIT",    L"DOWNSPOT",
    L"DOWNSPOTLIT", L"LOGOWHITE", L"LOGORED",   L"LEFTSPOT",     L"LEFTSPOTLIT",
    L"RIGHTSPOT", L"RIGHTSPOTLIT", L"TRUNDL",   L"BIGUPSPOT",    L"BIGDOWNSPOT",
};

ui::Surface Load(const std::wstring& name) { return ui::Surface::FromResource(GetModuleHandleW(nullptr), name.c_str()); }

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

struct Ink {
  int pixels = 0;
  double brightness = 0;  // mean over the drawn pixels
  double redness = 0;     // mean red minus the mean of green and blue
};

Ink InkOf(const ui::Surface& picture) {
  Ink ink;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const COLORREF c = picture.Pixel(x, y);
      if (c == kKey) continue;
      ++ink.pixels;
      ink.brightness += 0.299 * GetRValue(c) + 0.587 * GetGValue(c) + 0.114 * GetBValue(c);
      ink.redness += GetRValue(c) - (GetGValue(c) + GetBValue(c)) / 2.0;
    }
  }
  if (ink.pixels > 0) {
    ink.brightness /= ink.pixels;
    ink.redness /= ink.pixels;
  }
  return ink;
}

class ControlPicture : public ::testing::TestWithParam<const wchar_t*> {};

// The window takes a transparent picture's key from its bottom-left pixel: that must be the key,
// in both colour depths, and the same pixels must be left out in both.
TEST_P(ControlPicture, KeyMarksTheSamePixelsInBothColourDepths) {
  const ui::Surface full = Load(GetParam());
  const ui::Surface palette = Load(std::wstring(GetParam()) + L"256");
  ASSERT_FALSE(full.Empty());
  ASSERT_FALSE(palette.Empty());
  ASSERT_EQ(full.Width(), palette.Width());
  ASSERT_EQ(full.Height(), palette.Height());
  EXPECT_EQ(full.Pixel(0, full.Height() - 1), kKey);
  EXPECT_EQ(palette.Pixel(0, palette.Height() - 1), kKey);
  int keyed = 0;
  for (int y = 0; y < full.Height(); ++y) {
    for (int x = 0; x < full.Width(); ++x) {
      ASSERT_EQ(full.Pixel(x, y) == kKey, palette.Pixel(x, y) == kKey) << "at " << x << ", " << y;
      keyed += full.Pixel(x, y) == kKey;
    }
  }
  const int all = full.Width() * full.Height();
  EXPECT_GT(keyed, 0);
  EXPECT_GT(all - keyed, all / 10) << "a picture, not just the key";
}

INSTANTIATE_TEST_SUITE_P(Artwork, ControlPicture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return Narrow(info.param); });

struct LitPair {
  const wchar_t* plain;
  const wchar_t* lit;
};

class LitArrow : public ::testing::TestWithParam<LitPair> {};

TEST_P(LitArrow, IsClearlyBrighterAndWarmerThanThePlainOne) {
  for (const wchar_t* depth : {L"", L"256"}) {
    const Ink plain = InkOf(Load(GetParam().plain + std::wstring(depth)));
    const Ink lit = InkOf(Load(GetParam().lit + std::wstring(depth)));
    EXPECT_GT(lit.brightness - plain.brightness, 40.0) << Narrow(depth);
    EXPECT_GT(lit.redness, 60.0) << Narrow(depth);
  }
}

INSTANTIATE_TEST_SUITE_P(Artwork, LitArrow,
                         ::testing::Values(LitPair{L"UPSPOT", L"UPSPOTLIT"}, LitPair{L"DOWNSPOT", L"DOWNSPOTLIT"},
                                           LitPair{L"LEFTSPOT", L"LEFTSPOTLIT"},
                                           LitPair{L"RIGHTSPOT", L"RIGHTSPOTLIT"}),
                         [](const auto& info) { return Narrow(info.param.lit); });

// The logo's lettering: white on the plain one, red under the mouse.
TEST(Logo, LettersAreWhiteAndTurnRed) {
  const auto countLetters = [](const ui::Surface& logo, auto test) {
    int count = 0;
    for (int y = 0; y < logo.Height(); ++y)
      for (int x = 0; x < logo.Width(); ++x) count += test(logo.Pixel(x, y));
    return count;
  };
  const auto white = [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; };
  const auto red = [](COLORREF c) { return c != kKey && GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90; };
  const ui::Surface plain = Load(L"LOGOWHITE");
  const ui::Surface lit = Load(L"LOGORED");
  EXPECT_GT(countLetters(plain, white), 60);
  EXPECT_EQ(countLetters(plain, red), 0);
  EXPECT_GT(countLetters(lit, red), countLetters(plain, white));
}

}  // namespace
}  // namespace zarvo

/*
 * Checks how labels draw by reading pixels from the form's buffer after an update. Where colours
 * are enough, the tests count pixels of the font colour in chosen rectangles; where the exact
 * glyphs matter, they draw the expected text with DrawText on a separate surface and compare the
 * two pixel by pixel. In both cases the form has to be updated after the last change to a label,
 * since the buffer and an automatically sized label's bounds are read from that state.
 */
#include "ui/label.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ui/image.h"
#include "ui_fixture.h"

namespace zarvo::ui::testing {
namespace {

Font TestFont(COLORREF color) {
  Font font;
  font.Name = L"Tahoma";
  font.Height = 13;
  font.Style = Bold;
  font.Color = color;
  return font;
}

// The right and bottom edges are exclusive, and a pixel counts only on an exact colour match, so
// blended edges of smoothed glyphs are left out.
int CountPixels(const Surface& surface, const RECT& area, COLORREF color) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += surface.Pixel(x, y) == color;
  return count;
}

struct TransparencyCase {
  bool transparent;
  COLORREF expectedBehindText;
};

// Gives the test framework a readable parameter in failure messages instead of the raw bytes of
// the structure.
void PrintTo(const TransparencyCase& transparency, std::ostream* out) {
  *out << (transparency.transparent ? "transparent" : "opaque");
}

class LabelTransparencyTest : public FormTest, public ::testing::WithParamInterface<TransparencyCase> {};

TEST_P(LabelTransparencyTest, TextInFontColourOverWhatLiesBelowOrTheLabelColour) {
  // Created before the label, so the label is drawn over it.
  Image below(form);
  below.SetBounds(0, 0, 200, 50);
  below.SetPicture(Picture::FromSurface(SolidSurface(200, 50, kRed)));
  Label label(form);
  // The zero size is a placeholder: the label grows to its caption, which the width assertion
  // below confirms before any pixels are judged.
  label.SetBounds(10, 10, 0, 0);
  label.SetFont(TestFont(kWhite));
  label.SetColor(kGreen);
  label.SetTransparent(GetParam().transparent);
  label.SetCaption(L"Install");
  form.Update();

  const RECT area = label.BoundsRect();
  ASSERT_GT(label.Width(), 20);
  EXPECT_GT(CountPixels(form.Buffer(), area, kWhite), 20);
  // The last pixel inside the label is taken as free of glyphs, so it shows the picture's red
  // through a transparent label and green in an opaque one. The next check looks just past the
  // right edge, where the label's colour must not spill.
  EXPECT_EQ(form.Pixel(area.right - 1, area.bottom - 1), GetParam().expectedBehindText);
  EXPECT_EQ(form.Pixel(area.right + 1, area.top), kRed);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelTransparencyTest,
                         ::testing::Values(TransparencyCase{true, kRed}, TransparencyCase{false, kGreen}),
                         [](const ::testing::TestParamInfo<TransparencyCase>& info) {
                           return std::string(info.param.transparent ? "Transparent" : "Opaque");
                         });

// Draws text as DrawText does, in the label's font, at the label's place on a surface of its own.
Surface DrawnText(const Label& label, const wchar_t* text, UINT flags) {
  // The ground has to equal that of the empty form, because callers also compare the area around
  // the label.
  Surface surface = SolidSurface(200, 50, kBackground);
  SelectObject(surface.Dc(), CachedFont(label.Font()));
  SetBkMode(surface.Dc(), TRANSPARENT);
  SetTextColor(surface.Dc(), label.Font().Color);
  // Takes the label's present bounds, so call this after the label has its final size. DrawText
  // clips to them unless flags contain DT_NOCLIP.
  RECT area = label.BoundsRect();
  DrawTextW(surface.Dc(), text, -1, &area, flags);
  return surface;
}

// Stops at the first difference; an empty area counts as the same.
bool SameArea(const Surface& a, const Surface& b, const RECT& area) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

TEST_F(FormTest, DoubledAmpersandShowsOne) {
  Label label(form);
  label.SetBounds(10, 10, 0, 0);
  label.SetTransparent(true);
  label.SetFont(TestFont(kWhite));
  label.SetCaption(L"A&&B");
  form.Update();

  const RECT area{0, 0, 200, 50};
  EXPECT_TRUE(SameArea(form.Buffer(), DrawnText(label, L"A&B", DT_NOPREFIX), area));
  // The counter-check shows that the comparison can tell one ampersand from two.
  EXPECT_FALSE(SameArea(form.Buffer(), DrawnText(label, L"A&&B", DT_NOPREFIX), area));
}

TEST_F(FormTest, LoneAmpersandUnderlinesTheNextLetter) {
  Label label(form);
  label.SetBounds(10, 10, 0, 0);
  label.SetTransparent(true);
  label.SetFont(TestFont(kWhite));
  label.SetCaption(L"&Run");
  form.Update();
  // With no DT_NOPREFIX, DrawText itself turns the ampersand into an underline, which makes it the
  // reference for the label.
  EXPECT_TRUE(SameArea(form.Buffer(), DrawnText(label, L"&Run", 0), RECT{0, 0, 200, 50}));
  EXPECT_FALSE(SameArea(form.Buffer(), DrawnText(label, L"Run", DT_NOPREFIX), RECT{0, 0, 200, 50}));
}

// Regression: a fixed box lower than the font's cell (a list row) cut the descenders off.
TEST_F(FormTest, OneLineInALowBoxShowsItsDescendersWhole) {
  Label row(form);
  row.SetAutoSize(false);
  row.SetTransparent(true);
  row.SetFont(TestFont(kWhite));
  // The box is 10 pixels high and the font 13, so the reference needs DT_NOCLIP to show the
  // letters' lower parts.
  row.SetBounds(10, 10, 120, 10);
  row.SetCaption(L"Tango gypsy");
  form.Update();
  EXPECT_TRUE(SameArea(form.Buffer(), DrawnText(row, L"Tango gypsy", DT_NOCLIP), RECT{0, 0, 200, 50}));
}

TEST_F(FormTest, RightAlignedAutoSizeLabelKeepsItsRightEdge) {
  Label flag(form);
  flag.SetAlignment(Alignment::Right);
  flag.SetTransparent(true);
  flag.SetFont(TestFont(kWhite));
  // The right edge is 400 + 66 = 466 and must stay there while the caption's length moves the left
  // edge.
  flag.SetBounds(400, 263, 66, 15);
  flag.SetCaption(L"Network game");
  form.Update();
  const int wideLeft = flag.Left();
  ASSERT_EQ(flag.Left() + flag.Width(), 466);
  // Proves that the long caption has ink in its first 10 columns; without it, the check for
  // cleared pixels at the end would pass on an area that was never drawn.
  ASSERT_GT(CountPixels(form.Buffer(), RECT{wideLeft, 263, wideLeft + 10, 280}, kWhite), 0);

  flag.SetCaption(L"3D");
  form.Update();
  EXPECT_EQ(flag.Left() + flag.Width(), 466);
  EXPECT_GT(flag.Left(), wideLeft + 10);
  // The longer caption's pixels are gone: the old area was repainted too.
  EXPECT_EQ(CountPixels(form.Buffer(), RECT{wideLeft, 263, flag.Left(), 280}, kWhite), 0);
}

TEST_F(FormTest, CentredWordWrappedLabelInAFixedBox) {
  Label text(form);
  text.SetAutoSize(false);
  text.SetWordWrap(true);
  text.SetAlignment(Alignment::Center);
  text.SetLayout(Layout::Center);
  text.SetTransparent(true);
  text.SetFont(TestFont(kWhite));
  // The box spans 245..464 by 86..247, and the rows 140 and 193 used below split its height of 161
  // into thirds.
  text.SetBounds(245, 86, 219, 161);
  text.SetCaption(L"No picture for this item");
  form.Update();
  EXPECT_EQ(text.Width(), 219);
  // One line in the middle of the box: nothing in its top and bottom thirds.
  EXPECT_EQ(CountPixels(form.Buffer(), RECT{245, 86, 464, 140}, kWhite), 0);
  EXPECT_GT(CountPixels(form.Buffer(), RECT{245, 140, 464, 193}, kWhite), 20);
  EXPECT_EQ(CountPixels(form.Buffer(), RECT{245, 193, 464, 247}, kWhite), 0);
  // The outer 20 columns on both sides stay empty, which text aligned to either edge would not
  // leave so.
  EXPECT_EQ(CountPixels(form.Buffer(), RECT{245, 140, 265, 193}, kWhite), 0);
  EXPECT_EQ(CountPixels(form.Buffer(), RECT{444, 140, 464, 193}, kWhite), 0);
}

}  // namespace
}  // namespace zarvo::ui::testing

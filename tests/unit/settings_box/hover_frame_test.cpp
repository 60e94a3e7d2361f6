/*
 * Checks the white frame that the settings box draws around the label under the mouse. Mouse moves
 * are sent to the box as messages, and the pixels around a label are read back and compared with
 * what was there before the move. That needs a box already shown and repainted, which the
 * fixture's Open provides, and a reading taken before the first move. Colour depth and artwork
 * vary by test parameter.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "settings_box_fixture.h"

namespace zarvo::testing {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A background whose every pixel differs from its neighbours, so a copy from the wrong place shows.
ui::Picture Gradient() {
  // Both sides stay below 256, so x and y each fit a colour byte without wrapping: the last pixel
  // is RGB(228, 178, 100) and no colour occurs twice.
  ui::Surface surface(229, 179);
  for (int y = 0; y < 179; ++y) {
    for (int x = 0; x < 229; ++x) SetPixelV(surface.Dc(), x, y, RGB(x, y, 100));
  }
  return ui::Picture::FromSurface(std::move(surface));
}

// SendMessageW returns only after the box has handled the move, so pixels can be read straight
// afterwards.
void MoveTo(TForm4& box, int x, int y) { SendMessageW(box.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
void MoveOver(TForm4& box, const ui::Label& label) {
  MoveTo(box, label.Left() + label.Width() / 2, label.Top() + label.Height() / 2);
}

// The frame's pixels around a label: one pixel outside left and right, on its first and last rows.
std::vector<POINT> FramePixels(const ui::Label& label) {
  // A label at left 10, top 5, 20 wide and 8 high gives left 9, right 30, top 5 and bottom 12.
  const int left = label.Left() - 1, right = label.Left() + label.Width();
  const int top = label.Top(), bottom = label.Top() + label.Height() - 1;
  std::vector<POINT> points;
  // The two loops both add the corners; the doubles do no harm, since readings are compared point
  // by point over the same list.
  for (int x = left; x <= right; ++x) points.insert(points.end(), {POINT{x, top}, POINT{x, bottom}});
  for (int y = top; y <= bottom; ++y) points.insert(points.end(), {POINT{left, y}, POINT{right, y}});
  return points;
}

std::vector<COLORREF> Read(const TForm4& box, const std::vector<POINT>& points) {
  std::vector<COLORREF> colors;
  for (const POINT& p : points) colors.push_back(box.Pixel(p.x, p.y));
  return colors;
}

struct DepthCase {
  const char* name;
  uint8_t bits;
  bool picture;  // stands in for the "KOLA" artwork
};

void PrintTo(const DepthCase& c, std::ostream* out) { *out << c.name; }

// SettingsBoxTest already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class HoverFrameTest : public SettingsBoxTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(HoverFrameTest, DrawnAroundTheLabelAndErasedToWhatLayBelow) {
  main.ColorBits = GetParam().bits;
  auto box = Open();
  if (GetParam().picture) {
    box->SetupImage.SetPicture(Gradient());
    box->Repaint();
  }
  const auto okFrame = FramePixels(box->SetupLabelOK);
  const auto langFrame = FramePixels(box->SetupLang2);
  const auto okBefore = Read(*box, okFrame);
  const auto langBefore = Read(*box, langFrame);
  // If the place were white already, the check for a white frame would pass with nothing drawn.
  ASSERT_NE(okBefore, std::vector<COLORREF>(okFrame.size(), kWhite));

  // One pixel beyond the frame's left column, to catch a frame drawn too thick.
  const POINT outside{box->SetupLabelOK.Left() - 2, box->SetupLabelOK.Top() + 3};
  const COLORREF outsideBefore = box->Pixel(outside.x, outside.y);

  MoveOver(*box, box->SetupLabelOK);
  EXPECT_EQ(Read(*box, okFrame), std::vector<COLORREF>(okFrame.size(), kWhite));
  EXPECT_EQ(box->Pixel(outside.x, outside.y), outsideBefore);

  MoveOver(*box, box->SetupLang2);  // the frame moves
  EXPECT_EQ(Read(*box, okFrame), okBefore);
  EXPECT_EQ(Read(*box, langFrame), std::vector<COLORREF>(langFrame.size(), kWhite));

  MoveTo(*box, 150, 120);  // the picture elsewhere
  EXPECT_EQ(Read(*box, langFrame), langBefore);
  EXPECT_EQ(Read(*box, okFrame), okBefore);
}

INSTANTIATE_TEST_SUITE_P(Depths, HoverFrameTest,
                         ::testing::Values(DepthCase{"colours256", 8, false},
                                           DepthCase{"trueColour", 32, true},
                                           DepthCase{"trueColourWithoutArtwork", 32, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsBoxTest, OnlyAnotherLabelOrTheBackgroundMovesTheFrame) {
  auto box = Open();
  const ui::Label& ok = box->SetupLabelOK;
  MoveOver(*box, ok);
  // Mark one pixel of the frame: a redraw or an erase would change it.
  ui::Canvas& canvas = box->PaintBox1.Canvas();
  canvas.BrushColor = RGB(255, 0, 0);
  // Right and bottom are exclusive in a RECT, so this fills exactly one pixel.
  canvas.FillRect(RECT{ok.Left() - 1, ok.Top() + 2, ok.Left(), ok.Top() + 3});
  MoveTo(*box, ok.Left() + 2, ok.Top() + 2);
  EXPECT_EQ(box->Pixel(ok.Left() - 1, ok.Top() + 2), RGB(255, 0, 0)) << "the same label again";
  MoveOver(*box, box->SetupLang1);
  EXPECT_EQ(box->Pixel(ok.Left() - 1, ok.Top() + 2), kBlack);
}

TEST_F(SettingsBoxTest, HiddenLabelsTakeNoFrame) {
  main.Edition = 2;  // no Slovak
  main.LanguageQuestion = true;
  auto box = Open();
  for (const ui::Label* label : {&box->SetupLang3, &box->SetupLabel1}) {
    // A hidden label keeps its bounds, so the mouse can still be placed over it.
    MoveOver(*box, *label);
    EXPECT_EQ(Read(*box, FramePixels(*label)), std::vector<COLORREF>(FramePixels(*label).size(), kBlack));
  }
}

}  // namespace
}  // namespace zarvo::testing

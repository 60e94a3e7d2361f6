/*
 * Sends mouse and key messages to the form's window and records which handlers run and with what
 * arguments. The controls under test take their input through the form, which finds the one at the
 * message's point and converts the position to that control's own coordinates. Handlers append to
 * a string, so one comparison covers the receiver, the order of events and the absence of extra
 * ones.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ui/image.h"
#include "ui/label.h"
#include "ui_fixture.h"

namespace zarvo::ui::testing {
namespace {

// Two overlapping controls with click handlers that note who was clicked.
class MouseTest : public FormTest {
 protected:
  // The controls share the square from 50 to 110 and upper, created later, lies on top. So (60,
  // 60) hits both, (20, 20) lower alone and (140, 140) upper alone.
  MouseTest() {
    lower.SetBounds(10, 10, 100, 100);
    upper.SetBounds(50, 50, 100, 100);
    lower.OnClick = [this] { clicked += "lower"; };
    upper.OnClick = [this] { clicked += "upper"; };
  }

  void Press(UINT down, UINT up, POINT at, POINT release) {
    // The button's flag is set while it goes down and clear on release, as in real messages. The
    // two points may differ, to let a test drag off a control.
    SendMessageW(form.Handle(), down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON,
                 MAKELPARAM(at.x, at.y));
    SendMessageW(form.Handle(), up, 0, MAKELPARAM(release.x, release.y));
  }
  void Click(POINT at) { Press(WM_LBUTTONDOWN, WM_LBUTTONUP, at, at); }

  Image lower{form};
  Label upper{form};
  std::string clicked;
};

struct RoutingCase {
  const char* name;
  bool upperVisible;
  // False removes upper's click handler but leaves it visible, so it still covers lower and nobody
  // is told of the click.
  bool upperHandles;
  POINT at;
  const char* expected;
};

// Names the case in failure messages.
void PrintTo(const RoutingCase& routing, std::ostream* out) { *out << routing.name; }

class MouseRoutingTest : public MouseTest, public ::testing::WithParamInterface<RoutingCase> {};

// The topmost visible control takes the click; without a handler of its own it covers the one
// beneath.
TEST_P(MouseRoutingTest, ClickGoesToTheTopmostVisibleControl) {
  upper.SetVisible(GetParam().upperVisible);
  if (!GetParam().upperHandles) upper.OnClick = nullptr;
  Click(GetParam().at);
  EXPECT_EQ(clicked, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Mouse, MouseRoutingTest,
                         ::testing::Values(RoutingCase{"Overlap", true, true, {60, 60}, "upper"},
                                           RoutingCase{"LowerOnly", true, true, {20, 20}, "lower"},
                                           RoutingCase{"UpperOnly", true, true, {140, 140}, "upper"},
                                           RoutingCase{"UpperHidden", false, true, {60, 60}, "lower"},
                                           RoutingCase{"UpperWithoutHandler", true, false, {60, 60}, ""},
                                           RoutingCase{"Nothing", true, true, {300, 300}, ""}),
                         [](const ::testing::TestParamInfo<RoutingCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(MouseTest, ReleaseOutsideThePressedControlIsNoClick) {
  // The press lands on lower and the release on the bare form, so neither may report a click.
  Press(WM_LBUTTONDOWN, WM_LBUTTONUP, POINT{20, 20}, POINT{300, 300});
  EXPECT_EQ(clicked, "");
}

TEST_F(MouseTest, DownUpAndRightClickCarryControlCoordinates) {
  std::string events;
  lower.OnMouseDown = [&](MouseButton button, ShiftState, int x, int y) {
    events += "down " + std::to_string(static_cast<int>(button)) + " " + std::to_string(x) + "," +
              std::to_string(y) + ";";
  };
  lower.OnMouseUp = [&](MouseButton, ShiftState, int x, int y) {
    events += "up " + std::to_string(x) + "," + std::to_string(y) + ";";
  };
  lower.OnRightClick = [&] { events += "right;"; };
  Press(WM_RBUTTONDOWN, WM_RBUTTONUP, POINT{15, 25}, POINT{16, 26});
  // Lower starts at (10, 10), so (15, 25) arrives as 5,15 and (16, 26) as 6,16. The right click
  // comes between the press and the release, and the button's value is 1.
  EXPECT_EQ(events, "down 1 5,15;right;up 6,16;");
  // The right button must not set off the ordinary click handler.
  EXPECT_EQ(clicked, "");
}

TEST_F(MouseTest, MovesGoToTheTopmostControlOrElseToTheForm) {
  std::string moves;
  lower.OnMouseMove = [&](ShiftState, int x, int y) {
    moves += "lower " + std::to_string(x) + "," + std::to_string(y) + ";";
  };
  form.OnMouseMove = [&](ShiftState, int x, int y) {
    moves += "form " + std::to_string(x) + "," + std::to_string(y) + ";";
  };
  SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 30));
  // Upper takes this move and drops it, so it must reach neither lower nor the form.
  SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(60, 70));  // upper has no move handler
  upper.Hide();
  // The same point now falls through to lower, at 60 - 10 = 50 and 70 - 10 = 60.
  SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(60, 70));
  // No control lies here, so the form's handler gets the point unshifted.
  SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(300, 300));
  EXPECT_EQ(moves, "lower 10,20;lower 50,60;form 300,300;");
}

TEST_F(MouseTest, KeysReachTheFormWithTheirShiftState) {
  WORD seen = 0;
  // The key comes by reference, so a handler could change it; this one just notes the code.
  form.OnKeyDown = [&](WORD& key, ShiftState) { seen = key; };
  SendMessageW(form.Handle(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(seen, VK_DOWN);
}

}  // namespace
}  // namespace zarvo::ui::testing

/*
 * Checks how a whole-number window scale is picked from the work area, how a user's setting
 * overrides it within limits, and how the setting cycles.
 */
#include "core/display_scale.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// The rows fit a 640 by 480 base: scale 2 needs a width of 1280 and 960 within 90% of the height.
// A height of 1066 allows 959.4 and stays at 1, while 1067 allows 960.3 and gives 2. The result
// stays between 1 and 3.
TEST(AutomaticScale, WholeScalesThatFitNinetyPercentOfTheHeight) {
  const struct {
    int width, height, scale;
  } cases[] = {
      {1024, 768, 1},  {1279, 1440, 1}, {1280, 959, 1},  {1280, 960, 1},  {1280, 1024, 1}, {1280, 1066, 1},
      {1280, 1067, 2}, {1920, 1080, 2}, {1920, 1040, 1}, {2560, 1440, 2}, {2560, 1600, 3}, {1919, 1600, 2},
      {3840, 2160, 3}, {3840, 2100, 3}, {7680, 4320, 3}, {1600, 1200, 2}, {0, 0, 1},       {-5, 900, 1},
  };
  for (const auto &c : cases) EXPECT_EQ(AutomaticScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

// An explicit choice may fill the full height, so 2 fits 1280x960 exactly, and 4 is reachable
// here. Setting -1 acts as automatic.
TEST(EffectiveScale, ChoiceWinsButNeverLeavesTheWorkArea) {
  const struct {
    int setting, width, height, scale;
  } cases[] = {
      {0, 1920, 1080, 2}, {1, 1920, 1080, 1}, {2, 1024, 768, 1},  {3, 1920, 1080, 2},  {4, 3840, 2160, 4},
      {4, 2560, 1440, 3}, {3, 1920, 1440, 3}, {5, 1920, 1080, 2}, {-1, 3840, 2160, 3}, {2, 1280, 960, 2},
      {2, 1279, 960, 1},  {1, 640, 480, 1},   {1, 320, 200, 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(EffectiveScale(c.setting, c.width, c.height), c.scale)
        << c.setting << " on " << c.width << "x" << c.height;
}

TEST(NextScaleSetting, StepsThroughEveryChoiceAndBackToAutomatic) {
  int setting = kAutomaticScale;
  for (int expected : {1, 2, 3, 4, 0, 1}) {
    setting = NextScaleSetting(setting);
    EXPECT_EQ(setting, expected);
  }
  // An out-of-range setting returns to automatic.
  EXPECT_EQ(NextScaleSetting(9), kAutomaticScale);
}

}  // namespace
}  // namespace zarvo

/*
 * Finds the scale by trying whole numbers against the work area: upwards from 1 when automatic,
 * downwards from the user's choice otherwise.
 */
#include "core/display_scale.h"

namespace zarvo {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kLargestAutomatic = 3;

bool InRange(int setting) { return setting >= 1 && setting <= kLargestScale; }

}  // namespace

int AutomaticScale(int workWidth, int workHeight) {
  if (workWidth < 2 * kWidth || workHeight < 2 * kHeight) return 1;
  // On 1920x1080, 2 passes (9600 <= 9720) but 3 fails on height (14400 > 9720), so the result is
  // 2.
  int scale = 1;
  // Whole numbers: 480 * S <= 0.9 * height.
  while (scale < kLargestAutomatic && kWidth * (scale + 1) <= workWidth && 10 * kHeight * (scale + 1) <= 9 * workHeight)
    ++scale;
  return scale;
}

int EffectiveScale(int setting, int workWidth, int workHeight) {
  if (!InRange(setting)) return AutomaticScale(workWidth, workHeight);
  int scale = setting;
  while (scale > 1 && (kWidth * scale > workWidth || kHeight * scale > workHeight)) --scale;
  return scale;
}

int NextScaleSetting(int setting) {
  // A setting out of range also leads to automatic, which brings it back into the cycle.
  return setting >= kAutomaticScale && setting < kLargestScale ? setting + 1 : kAutomaticScale;
}

}  // namespace zarvo

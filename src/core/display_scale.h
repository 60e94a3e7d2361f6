#pragma once
// The whole-number scale the 640x480 menu is drawn at: large screens would
// otherwise show it as a small stamp, and a system that blurs programs it may
// enlarge would make it soft.
namespace zarvo {

// The settings' word for "decide from the screen".
inline constexpr int kAutomaticScale = 0;
inline constexpr int kLargestScale = 4;

// 1 on work areas smaller than 1280x960; otherwise the largest scale, up to 3,
// at which the window fits the work area's width and takes at most 90% of its
// height. The fourth is there by choice only: at 90% it would fill nearly all
// of a 3840x2160 screen.
int AutomaticScale(int workWidth, int workHeight);

// The scale the window gets for the user's setting: automatic for 0 and for
// values out of range, else the chosen one, but never larger than what fits the
// work area whole (at least 1), so that a setting made on a larger screen
// cannot push the window off this one.
int EffectiveScale(int setting, int workWidth, int workHeight);

// The setting that follows `setting` when the user steps through the choices:
// automatic, 1, 2, 3, 4, then automatic again.
int NextScaleSetting(int setting);

}  // namespace zarvo

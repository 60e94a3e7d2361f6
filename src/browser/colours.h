#pragma once
// The colours that carry state in the window: white is available and active, grey lies on the
// other disc of a two-disc issue.
#include <windows.h>

namespace zarvo {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kGrey = RGB(0xC0, 0xC0, 0xC0);
inline constexpr COLORREF kYellow = RGB(255, 255, 0);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);

}  // namespace zarvo

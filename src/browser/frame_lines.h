#pragma once
// The thin white lines that tie the areas of the window together, as polylines in drawing order.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace zarvo {

using Polyline = std::vector<POINT>;

// The lines for a menu of menuCount entries; the middle of the window is framed one way while a
// long text is shown and another way otherwise. Made once for each layout.
const std::vector<Polyline>& FrameLines(int menuCount, bool longText);

}  // namespace zarvo

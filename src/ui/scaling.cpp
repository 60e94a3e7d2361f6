/*
 * Converts points, rectangles and regions between client units and window pixels at a whole-number
 * scale, and shows a client-sized buffer enlarged by that scale. Going to client units rounds
 * outwards, so a partly covered client pixel is included; going to window pixels is exact
 * multiplication. BlitScaled has Enlarge refresh only the requested rectangle in the caller's
 * enlarged surface, then copies that part to the window.
 */
#include "ui/scaling.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/surface.h"

namespace zarvo::ui {
namespace {

// Rounds towards negative infinity, where plain division would round towards zero: -3 by 2 gives
// -((3 + 1) / 2) = -2, not -1. The divisor must be positive.
int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }
// Rounds up by flooring the negated value: 3 by 2 gives -FloorDiv(-3, 2) = 2.
int CeilDiv(int value, int divisor) { return -FloorDiv(-value, divisor); }

// The union of the region's rectangles, each mapped.
template <typename Map>
HRGN MapRegion(HRGN region, Map map) {
  // CombineRgn needs an existing region as its destination, so the union starts out empty; that
  // empty region is also the result when the data can't be read.
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  // Without a buffer the call returns the number of bytes needed.
  const DWORD size = GetRegionData(region, 0, nullptr);
  if (size == 0) return result;
  std::vector<std::byte> data(size);
  auto* header = reinterpret_cast<RGNDATA*>(data.data());
  if (GetRegionData(region, size, header) == 0) return result;
  const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
  for (DWORD i = 0; i < header->rdh.nCount; ++i) {
    const RECT mapped = map(rects[i]);
    HRGN part = CreateRectRgnIndirect(&mapped);
    CombineRgn(result, result, part, RGN_OR);
    DeleteObject(part);
  }
  return result;
}

}  // namespace

POINT ClientPointAt(POINT window, int scale) { return POINT{FloorDiv(window.x, scale), FloorDiv(window.y, scale)}; }

RECT ClientRectOver(const RECT& window, int scale) {
  return RECT{FloorDiv(window.left, scale), FloorDiv(window.top, scale), CeilDiv(window.right, scale),
              CeilDiv(window.bottom, scale)};
}

RECT WindowRectOf(const RECT& client, int scale) {
  return RECT{client.left * scale, client.top * scale, client.right * scale, client.bottom * scale};
}

HRGN ClientRegionOver(HRGN window, int scale) {
  return MapRegion(window, [scale](const RECT& rect) { return ClientRectOver(rect, scale); });
}

HRGN WindowRegionOf(HRGN client, int scale) {
  return MapRegion(client, [scale](const RECT& rect) { return WindowRectOf(rect, scale); });
}

void Enlarge(const Surface& buffer, const RECT& client, int scale, Surface& enlarged) {
  // A surface that already fits is kept with its earlier pixels, so repeated calls need to renew
  // only the part that changed.
  if (enlarged.Width() != buffer.Width() * scale || enlarged.Height() != buffer.Height() * scale) {
    enlarged = Surface(buffer.Width() * scale, buffer.Height() * scale);
  }
  const int left = std::max<int>(client.left, 0);
  const int top = std::max<int>(client.top, 0);
  const int right = std::min<int>(client.right, buffer.Width());
  const int bottom = std::min<int>(client.bottom, buffer.Height());
  if (enlarged.Empty() || left >= right || top >= bottom) return;
  GdiFlush();  // the buffer's pixels as GDI left them
  const int shownWidth = (right - left) * scale;
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* source = buffer.Row(y) + left;
    std::uint32_t* first = enlarged.Row(y * scale) + left * scale;
    for (int x = 0; x < right - left; ++x) std::fill_n(first + x * scale, scale, source[x]);
    // The first enlarged row is finished, so the rest are plain copies: at scale 3, buffer row 5
    // is built in row 15 and copied to 16 and 17.
    for (int repeat = 1; repeat < scale; ++repeat) {
      std::copy_n(first, shownWidth, enlarged.Row(y * scale + repeat) + left * scale);
    }
  }
}

void BlitScaled(HDC window, const Surface& buffer, const RECT& client, int scale, Surface& enlarged) {
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  if (scale == 1) {
    BitBlt(window, client.left, client.top, width, height, buffer.Dc(), client.left, client.top, SRCCOPY);
    return;
  }
  Enlarge(buffer, client, scale, enlarged);
  const RECT shown = WindowRectOf(client, scale);
  BitBlt(window, shown.left, shown.top, width * scale, height * scale, enlarged.Dc(), shown.left, shown.top, SRCCOPY);
}

}  // namespace zarvo::ui

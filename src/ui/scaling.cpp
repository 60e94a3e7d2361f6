#include "ui/scaling.h"

#include <cstddef>
#include <vector>

#include "ui/surface.h"

namespace zarvo::ui {
namespace {

int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }
int CeilDiv(int value, int divisor) { return -FloorDiv(-value, divisor); }

// The union of the region's rectangles, each mapped.
template <typename Map>
HRGN MapRegion(HRGN region, Map map) {
  HRGN result = CreateRectRgn(0, 0, 0, 0);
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

void BlitScaled(HDC window, const Surface& buffer, const RECT& client, int scale) {
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  if (scale == 1) {
    BitBlt(window, client.left, client.top, width, height, buffer.Dc(), client.left, client.top, SRCCOPY);
    return;
  }
  const int mode = SetStretchBltMode(window, COLORONCOLOR);
  StretchBlt(window, client.left * scale, client.top * scale, width * scale, height * scale, buffer.Dc(), client.left,
             client.top, width, height, SRCCOPY);
  SetStretchBltMode(window, mode);
}

}  // namespace zarvo::ui

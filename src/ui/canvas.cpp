/*
 * Paints on the form's buffer DC on behalf of one control. The drawing methods work out, in the
 * control's coordinates, a rectangle their output may touch and hand it with a callback to Draw,
 * which clips to the control, shifts the origin and restores the DC afterwards. Outside a repaint
 * Draw then sends the touched part to the screen; during one it drops drawings that miss the
 * repainted region and leaves the showing to the form. Without a buffer DC nothing is drawn.
 */
#include "ui/canvas.h"

#include <algorithm>
#include <limits>

#include "ui/control.h"
#include "ui/form.h"

namespace zarvo::ui {
namespace {

// Selects a solid pen for the lifetime of one drawing call.
class ScopedPen {
 public:
  ScopedPen(HDC dc, COLORREF color, int width)
      : dc_(dc), pen_(CreatePen(PS_SOLID, width, color)), previous_(SelectObject(dc, pen_)) {}
  ~ScopedPen() {
    // The old pen goes back first, since GDI does not delete a pen that is still selected into a
    // DC.
    SelectObject(dc_, previous_);
    DeleteObject(pen_);
  }
  ScopedPen(const ScopedPen&) = delete;
  ScopedPen& operator=(const ScopedPen&) = delete;

 private:
  HDC dc_;
  HPEN pen_;
  HGDIOBJ previous_;
};

// Needs at least one point. Thick lines reach past their points, so the box grows by the pen
// width, and by one more at right and bottom because a RECT excludes those edges: (10, 5) to (20,
// 5) with width 1 gives {9, 4, 22, 7}.
RECT PointsBounds(std::span<const POINT> points, int penWidth) {
  RECT bounds{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const POINT& point : points) {
    bounds.left = std::min(bounds.left, point.x);
    bounds.top = std::min(bounds.top, point.y);
    bounds.right = std::max(bounds.right, point.x);
    bounds.bottom = std::max(bounds.bottom, point.y);
  }
  const int margin = std::max(penWidth, 1);
  return RECT{bounds.left - margin, bounds.top - margin, bounds.right + margin + 1,
              bounds.bottom + margin + 1};
}

}  // namespace

Canvas::Canvas(Form& form, const Control& area) : form_(form), area_(area) {}

RECT Canvas::Area() const { return area_.BoundsRect(); }

template <typename Drawing>
void Canvas::Draw(RECT touched, Drawing drawing) {
  HDC dc = form_.Buffer().Dc();
  if (dc == nullptr) return;
  const RECT area = Area();
  RECT reach = touched;
  OffsetRect(&reach, area.left, area.top);
  // During a repaint only the region being recomposed can change: the paint handler's drawings
  // elsewhere (most of them, when a label or two changed) are passed over, most by the region's
  // box without asking the DC.
  if (form_.Painting()) {
    RECT inBox{};
    if (!IntersectRect(&inBox, &reach, &form_.PaintBounds()) || !RectVisible(dc, &reach)) return;
  }
  const int saved = SaveDC(dc);
  // The clip comes before the origin moves: IntersectClipRect reads logical coordinates and area
  // is in the form's, so after the shift it would be offset twice.
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  SetViewportOrgEx(dc, area.left, area.top, nullptr);
  drawing(dc);
  // Undoes the clip, the origin and whatever the callback left selected or set, such as TextOut's
  // font and colours.
  RestoreDC(dc, saved);
  if (form_.Painting()) return;  // the repaint shows it with everything else
  RECT shown{};
  if (IntersectRect(&shown, &reach, &area)) form_.ShowBuffer(shown);
}

void Canvas::MoveTo(int x, int y) { penPos_ = POINT{x, y}; }

void Canvas::LineTo(int x, int y) {
  const POINT line[2] = {penPos_, POINT{x, y}};
  Polyline(line);
}

void Canvas::Polyline(std::span<const POINT> points) {
  if (points.empty()) return;
  Draw(PointsBounds(points, PenWidth), [&](HDC dc) {
    ScopedPen pen(dc, PenColor, PenWidth);
    ::Polyline(dc, points.data(), static_cast<int>(points.size()));
  });
  // LineTo relies on this to move the pen, so that successive calls join up.
  penPos_ = points.back();
}

void Canvas::FillRect(const RECT& rect) {
  Draw(rect, [&](HDC dc) {
    HBRUSH brush = CreateSolidBrush(BrushColor);
    ::FillRect(dc, &rect, brush);
    DeleteObject(brush);
  });
}

void Canvas::FrameRect(const RECT& rect) {
  Draw(rect, [&](HDC dc) {
    HBRUSH brush = CreateSolidBrush(BrushColor);
    ::FrameRect(dc, &rect, brush);
    DeleteObject(brush);
  });
}

void Canvas::CopyRect(const RECT& dest, const Surface& source, const RECT& from) {
  Draw(dest, [&](HDC dc) {
    const int previousMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, source.Dc(),
               from.left, from.top, from.right - from.left, from.bottom - from.top, SRCCOPY);
    SetStretchBltMode(dc, previousMode);
  });
}

void Canvas::CopyRects(std::span<const RECT> rects, const Surface& source) {
  if (rects.empty()) return;
  RECT bounds = rects.front();
  for (const RECT& rect : rects) UnionRect(&bounds, &bounds, &rect);
  // One Draw over the union means a single transfer to the screen, gaps between the rectangles
  // included.
  Draw(bounds, [&](HDC dc) {
    for (const RECT& rect : rects)
      BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source.Dc(), rect.left, rect.top,
             SRCCOPY);
  });
}

void Canvas::StretchDraw(const RECT& dest, const Surface& source) { CopyRect(dest, source, source.Bounds()); }

void Canvas::TextOut(int x, int y, const std::wstring& text) {
  TextOut(x, y, text, RECT{x, y, std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2});
}

void Canvas::TextOut(int x, int y, const std::wstring& text, const RECT& clip) {
  HDC dc = form_.Buffer().Dc();
  if (dc == nullptr) return;
  // Measured first, so that only the text's own area needs to reach the screen; the margin
  // covers the overhang of italic letters.
  HGDIOBJ previous = SelectObject(dc, CachedFont(TextFont));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  // A text of 40 by 16 at x 10 reaches to 10 + 40 + 8 = 58.
  RECT touched{x, y, x + size.cx + size.cy / 2, y + size.cy};
  IntersectRect(&touched, &touched, &clip);
  Draw(touched, [&](HDC target) {
    SelectObject(target, CachedFont(TextFont));
    SetTextColor(target, TextFont.Color);
    SetBkColor(target, BrushColor);
    SetBkMode(target, TransparentText ? TRANSPARENT : OPAQUE);
    ExtTextOutW(target, x, y, ETO_CLIPPED, &clip, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  });
}

RECT Canvas::ClipRect() const {
  const RECT area = Area();
  RECT clip{0, 0, area.right - area.left, area.bottom - area.top};
  if (!form_.Painting()) return clip;
  RECT box{};
  GetClipBox(form_.Buffer().Dc(), &box);
  // The clip box comes in the form's coordinates. For an area of 200 by 100 at (100, 50), the box
  // {150, 0, 400, 80} becomes {50, -50, 300, 30}, and the result is {50, 0, 200, 30}.
  OffsetRect(&box, -area.left, -area.top);
  IntersectRect(&clip, &clip, &box);
  return clip;
}

}  // namespace zarvo::ui

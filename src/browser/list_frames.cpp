// The two one-pixel frames drawn on the paint surface around a label: the grey frame that marks
// the selected row and the white cursor frame. They are removed where they were drawn, by putting
// the background's pixels back and the letters that reach into them, or on screens of 256 colours
// or fewer by repainting the area.
#include "browser/colours.h"
#include "browser/zarvo_f.h"

namespace zarvo {
namespace {

// A label's frame rectangle: one column wider on each side than the label.
RECT FrameRect(const ui::Label& label) {
  return RECT{label.Left() - 1, label.Top(), label.Left() + label.Width() + 1, label.Top() + label.Height()};
}

}  // namespace

ui::Label* TForm1::AssignObject(uint8_t code) {
  if (code >= 1 && code <= 15) return &DemosLabel[code];
  switch (code) {
    case 20: return &RunButton;
    case 21: return &ReadmeButton;
    case 22: return &InstallButton;
    case 23: return &UnButton;
    case 24: return &ExitLabel;
    case 25: return &SetupLabel;
    case 26: return &ExplorerLabel;
    default: return nullptr;
  }
}

void TForm1::DrawBorder(RECT rect, COLORREF colour) {
  InflateRect(&rect, 1, 1);
  ui::Canvas& canvas = PaintBox1.Canvas();
  canvas.BrushColor = colour;
  canvas.FrameRect(rect);
}

void TForm1::RestoreBackground(std::span<const RECT> rects) {
  ui::Canvas& canvas = PaintBox1.Canvas();
  if (const ui::Surface* background = BackgroundImage.Picture().Bitmap()) {
    canvas.CopyRects(rects, *background);
    return;
  }
  // Without its art the background is the window's own colour.
  const COLORREF brush = canvas.BrushColor;
  canvas.BrushColor = Color();
  for (const RECT& rect : rects) canvas.FillRect(rect);
  canvas.BrushColor = brush;
}

void TForm1::ClearBorder(RECT rect, bool force) {
  if (ColorBits <= 8 && !force) {
    InflateRect(&rect, 2, 2);
    Invalidate(rect);
    return;
  }
  const LONG left = rect.left - 1, top = rect.top - 1, right = rect.right, bottom = rect.bottom;
  const RECT sides[] = {RECT{left, top, left + 1, bottom + 2}, RECT{right, top, right + 1, bottom + 2},
                        RECT{left, top, right + 2, top + 1}, RECT{left, bottom, right + 2, bottom + 1}};
  RestoreBackground(sides);
  // Letters reaching past their label's box into the frame's rows come back over the background.
  RepaintInkOver(sides);
}

void TForm1::ShowListBorder(uint8_t row) {
  if (row == 0 || AssignTempNumber(CurrentPage) == 0) return;
  MarkedFrame = FrameRect(DemosLabel[row]);
  DrawBorder(MarkedFrame, kGrey);
  MarkedRow = row;
}

bool TForm1::ShowCursor(uint8_t code) {
  if (code == 0) return false;
  if (code <= 15) {
    FocusZone = 1;
    const uint8_t count = AssignTempNumber(CurrentPage);
    if (code > count || count == 0 || DetailBusy) return false;
  }
  ui::Label* label = AssignObject(code);
  if (label == nullptr || !label->Visible()) return false;
  const RECT frame = FrameRect(*label);
  if (code != CursorTarget || !EqualRect(&frame, &CursorFrame)) CursorOff();
  DrawBorder(frame, kWhite);
  CursorTarget = code;
  CursorFrame = frame;
  return true;
}

// The frame goes where it was drawn: the label under it may have changed its caption and width
// since (Install becoming Setup when an item turns installed), and the old frame's edge stayed.
void TForm1::CursorOff() {
  if (CursorTarget == 0) return;
  CursorTarget = 0;
  ClearBorder(CursorFrame, false);
}

void TForm1::SetListOff() {
  if (MarkedRow == 0 || MarkedRow == CursorTarget) return;
  MarkedRow = 0;
  ClearBorder(MarkedFrame, false);
}

}  // namespace zarvo

// The paint handler of the window's paint surface: the marked row's frame, the lit menu entry,
// the frame around the technical note, the small picture, the long text and the frame lines.
#include "browser/colours.h"
#include "browser/frame_lines.h"
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::PaintBox1Paint() {
  ui::Canvas& canvas = PaintBox1.Canvas();
  canvas.PenColor = kWhite;
  if (MarkedRow != 0) ShowListBorder(MarkedRow);
  Invert(CurrentEntry);
  if (!TechLabel.Caption().empty()) {
    TechFrame = RECT{TechLabel.Left() - 6, TechLabel.Top() - 2, TechLabel.Left() + TechLabel.Width() + 6,
                     TechLabel.Top() + TechLabel.Height() + 2};
    DrawBorder(TechFrame, kWhite);
    canvas.MoveTo(244, 342);
    canvas.LineTo(TechFrame.left, 342);
  } else {
    if (!LongTextMode) {
      canvas.MoveTo(244, 342);
      canvas.LineTo(506, 342);
    }
    canvas.MoveTo(506, 333);
    canvas.LineTo(506, 350);
  }
  if (FocusZone == 3) SelectSmallImage();
  PaintSmallPicture(canvas.ClipRect());
  if (LongTextMode) WriteLongText();
  DrawLines();
}

void TForm1::DrawLines() {
  ui::Canvas& canvas = PaintBox1.Canvas();
  canvas.PenColor = kWhite;
  for (const Polyline& line : FrameLines(MenuCount, LongTextMode)) canvas.Polyline(line);
}

}  // namespace zarvo

#pragma once
// Drawing on a control's area of its form's screen buffer, in the control's coordinates. Inside
// the form's repaint the drawing becomes part of the recomposed picture; at any other time it is
// put on the screen at once and stays there until that region is next repainted, as drawing on
// a window does. Lines follow GDI: a line or polyline leaves its last point unpainted.
#include <windows.h>

#include <span>
#include <string>

#include "ui/font.h"
#include "ui/surface.h"

namespace zarvo::ui {

class Form;
class Control;

class Canvas {
 public:
  Canvas(Form& form, const Control& area);

  COLORREF PenColor = RGB(0, 0, 0);
  int PenWidth = 1;
  COLORREF BrushColor = RGB(255, 255, 255);
  ui::Font TextFont;             // TextOut's face and colour
  bool TransparentText = false;  // TextOut leaves the background as it is

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const POINT> points);
  void FillRect(const RECT& rect);   // with BrushColor
  void FrameRect(const RECT& rect);  // one pixel inside rect, with BrushColor
  // Copies source's rectangle from onto dest, stretched when the sizes differ.
  void CopyRect(const RECT& dest, const Surface& source, const RECT& from);
  // Copies each of source's rectangles to the same place, put on the screen together.
  void CopyRects(std::span<const RECT> rects, const Surface& source);
  void StretchDraw(const RECT& dest, const Surface& source);
  void TextOut(int x, int y, const std::wstring& text);
  // The same, with nothing of the text drawn outside clip (area coordinates).
  void TextOut(int x, int y, const std::wstring& text, const RECT& clip);

  // The part of the area being repainted now; the whole area outside a repaint.
  RECT ClipRect() const;

 private:
  template <typename Drawing>
  void Draw(RECT touched, Drawing drawing);
  RECT Area() const;

  Form& form_;
  const Control& area_;
  POINT penPos_{0, 0};
};

}  // namespace zarvo::ui

// The form's painting: what changed is gathered, recomposed into the screen buffer and put on the
// screen; the window system's own repaints (exposures, the whole window) come through WM_PAINT.
#include "ui/form.h"

#include "ui/control.h"
#include "ui/flag_scope.h"
#include "ui/scaling.h"

namespace zarvo::ui {
namespace {

// The message a form posts itself to repaint what changed.
UINT RepaintMessage() {
  static const UINT message = RegisterWindowMessageW(L"ZarvoRepaintChanges");
  return message;
}

// One region of a list of rectangles, made in the program (regions are the program's own objects).
HRGN RegionOf(const std::vector<RECT>& rects) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  HRGN part = CreateRectRgn(0, 0, 0, 0);
  for (const RECT& rect : rects) {
    SetRectRgn(part, rect.left, rect.top, rect.right, rect.bottom);
    CombineRgn(region, region, part, RGN_OR);
  }
  DeleteObject(part);
  return region;
}

}  // namespace

// A hidden window is painted whole when it is shown: marking its parts changed buys nothing, and
// under Wine each mark is a round trip to the server (the controls of a new window, laid out
// before it is shown, would ask for hundreds of them).
void Form::Invalidate() {
  if (!Visible()) return;
  InvalidateRect(Handle(), nullptr, FALSE);
  wholeOwed_ = true;
}

void Form::Invalidate(const RECT& rect) {
  if (Visible()) Gather(pendingComposes_, rect);
}

void Form::ShowBuffer(const RECT& rect) {
  if (Visible()) Gather(pendingShows_, rect);
}

void Form::RepaintInkOver(std::span<const RECT> rects) {
  if (!Visible()) return;
  bool crossed = false;
  for (const Control* control : controls_) {
    const RECT paint = control->PaintRect();
    const RECT bounds = control->BoundsRect();
    if (!control->Visible() || EqualRect(&paint, &bounds)) continue;
    for (const RECT& rect : rects) {
      RECT part{};
      if (!IntersectRect(&part, &paint, &rect)) continue;
      Gather(pendingComposes_, part);
      crossed = true;
    }
  }
  if (crossed) Update();
}

void Form::Gather(std::vector<RECT>& gathered, const RECT& rect) {
  if (IsRectEmpty(&rect)) return;
  // A box marked twice in a row (a label's old and new place, when it stays) is one.
  if (!gathered.empty() && EqualRect(&gathered.back(), &rect)) return;
  gathered.push_back(rect);
  if (repaintPosted_) return;
  repaintPosted_ = PostMessageW(Handle(), RepaintMessage(), 0, 0) != FALSE;
  if (!repaintPosted_) Invalidate();  // a full queue: the whole window, through the window system
}

// The window system is asked only when the whole window is owed, and then paints the gathered
// changes with it: asking it whether anything else is owed costs a round trip, and what it owes
// (an exposure) the loop paints next.
void Form::Update() {
  if (wholeOwed_) UpdateWindow(Handle());
  // Still owed: the window system had nothing to repaint after all (a window out of sight).
  wholeOwed_ = false;
  PaintChanges(nullptr);
}

void Form::Repaint() {
  Invalidate();
  Update();
}

void Form::Resized(int width, int height) {
  if (width <= 0 || height <= 0) return;  // minimised: keep what the buffer shows
  if (width == buffer_.Width() && height == buffer_.Height()) return;
  buffer_ = Surface(width, height);
  buffer_.Fill(color_);
  Invalidate();
}

void Form::Paint() {
  wholeOwed_ = false;
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(Handle(), update, FALSE);
  // Validated first, as BeginPaint does: a change marked while the controls paint is repainted
  // next. Any pending internal repaint goes with it, or the loop would be sent repaints forever.
  RedrawWindow(Handle(), nullptr, update, RDW_VALIDATE | RDW_NOINTERNALPAINT | RDW_NOERASE | RDW_NOFRAME);
  HRGN client = ClientRegionOver(update, scale_);
  PaintChanges(client);
  DeleteObject(client);
  DeleteObject(update);
}

// Through a DC of the window, not BeginPaint: the window has no frame, caret or background to
// erase, and under Wine BeginPaint and EndPaint cost more than the labels of a list step.
void Form::PaintChanges(HRGN region) {
  HRGN composed = RegionOf(pendingComposes_);
  HRGN shown = RegionOf(pendingShows_);
  pendingComposes_.clear();
  pendingShows_.clear();
  if (region != nullptr) CombineRgn(composed, composed, region, RGN_OR);
  CombineRgn(shown, shown, composed, RGN_OR);
  RECT box{};
  if (GetRgnBox(shown, &box) != NULLREGION) {
    // What was drawn into the buffer is there already: only what changed is recomposed.
    Compose(composed);
    HRGN window = WindowRegionOf(shown, scale_);
    HDC dc = GetDC(Handle());
    SelectClipRgn(dc, window);
    BlitScaled(dc, buffer_, box, scale_, enlarged_);
    ReleaseDC(Handle(), dc);
    DeleteObject(window);
  }
  DeleteObject(composed);
  DeleteObject(shown);
}

void Form::Compose(HRGN region) {
  HDC dc = buffer_.Dc();
  if (dc == nullptr) return;
  if (GetRgnBox(region, &paintBounds_) == NULLREGION) return;
  FlagScope scope(painting_);
  SelectClipRgn(dc, region);
  HBRUSH background = CreateSolidBrush(color_);
  FillRgn(dc, region, background);
  DeleteObject(background);
  // A handler may hide or show controls while the repaint runs: walk a copy.
  const std::vector<Control*> controls = controls_;
  for (Control* control : controls) {
    const RECT area = control->PaintRect();
    if (!control->Visible() || !RectInRegion(region, &area)) continue;
    const int saved = SaveDC(dc);
    control->Paint(dc);
    RestoreDC(dc, saved);
  }
  SelectClipRgn(dc, nullptr);
}

bool Form::RepaintPosted(UINT message) {
  if (message != RepaintMessage()) return false;
  repaintPosted_ = false;
  // The whole repaint on its way takes the changes with it, if one is on its way.
  if (wholeOwed_ && GetUpdateRect(Handle(), nullptr, FALSE)) return true;
  wholeOwed_ = false;
  PaintChanges(nullptr);
  return true;
}

}  // namespace zarvo::ui

#include "ui/label.h"

#include "ui/form.h"

namespace zarvo::ui {
namespace {

// Measuring needs a DC but no window: one memory DC serves every label.
HDC MeasuringDc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

}  // namespace

Label::Label(Form& owner) : Control(owner) { SetBounds(0, 0, 65, 13); }

void Label::SetCaption(std::wstring caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Changed();
}

void Label::SetFont(const ui::Font& font) {
  if (font == font_) return;
  font_ = font;
  Changed();
}

void Label::SetFontColor(COLORREF color) {
  ui::Font font = font_;
  font.Color = color;
  SetFont(font);
}

void Label::SetFontStyle(std::uint8_t style) {
  ui::Font font = font_;
  font.Style = style;
  SetFont(font);
}

void Label::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  Changed();
}

void Label::SetAutoHeight(bool autoHeight) {
  if (autoHeight == autoHeight_) return;
  autoHeight_ = autoHeight;
  Changed();
}

void Label::SetAlignment(ui::Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed();
}

void Label::SetLayout(ui::Layout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  Changed();
}

void Label::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  Changed();
}

void Label::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Changed();
}

void Label::SetColor(COLORREF color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

UINT Label::DrawFlags() const {
  UINT flags = DT_EXPANDTABS;
  if (wordWrap_) flags |= DT_WORDBREAK;
  if (alignment_ == ui::Alignment::Right) flags |= DT_RIGHT;
  if (alignment_ == ui::Alignment::Center) flags |= DT_CENTER;
  return flags;
}

// The rectangle the caption takes when drawn into area; an empty caption (or a lone "&") is
// measured as one space so that an auto-sized label keeps a line's height.
RECT Label::TextRect(HDC dc, RECT area, UINT flags) const {
  std::wstring text = caption_;
  if (text.empty() || text == L"&") text += L' ';
  HGDIOBJ previous = SelectObject(dc, CachedFont(font_));
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, flags | DT_CALCRECT);
  // The measure is the sum of advances; a last letter that reaches past its advance (the right
  // bearing of a bold "s" or "e") would be cut by the label's own clip.
  ABC last{};
  if (GetCharABCWidthsW(dc, text.back(), text.back(), &last) && last.abcC < 0) area.right -= last.abcC;
  SelectObject(dc, previous);
  return area;
}

void Label::Changed() {
  if (autoSize_) {
    const RECT text = TextRect(MeasuringDc(), RECT{0, 0, Width(), Height()}, DrawFlags());
    int left = Left();
    // Placed by its right edge: the edge stays where it was.
    if (alignment_ == ui::Alignment::Right) left += Width() - text.right;
    SetBounds(left, Top(), text.right, autoHeight_ ? text.bottom : Height());
  }
  Invalidate();
}

void Label::Paint(HDC dc) {
  const RECT bounds = BoundsRect();
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
  if (!transparent_) {
    HBRUSH brush = CreateSolidBrush(color_ == CLR_INVALID ? Owner().Color() : color_);
    FillRect(dc, &bounds, brush);
    DeleteObject(brush);
  }
  const UINT flags = DrawFlags();
  RECT area = bounds;
  if (layout_ != ui::Layout::Top) {
    const RECT text = TextRect(dc, RECT{0, 0, Width(), Height()}, flags);
    const int spare = Height() - text.bottom;
    OffsetRect(&area, 0, layout_ == ui::Layout::Bottom ? spare : spare / 2);
  }
  SelectObject(dc, CachedFont(font_));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, font_.Color);
  DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &area, flags);
  RestoreDC(dc, saved);
}

}  // namespace zarvo::ui

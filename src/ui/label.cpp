#include "ui/label.h"

#include <algorithm>
#include <map>
#include <utility>

#include "ui/form.h"

namespace zarvo::ui {
namespace {

// Measuring needs a DC but no window: one memory DC serves every label, and keeps the font it
// measured last (most measures come in runs of one font).
HDC MeasuringDc(HFONT font) {
  static HDC dc = CreateCompatibleDC(nullptr);
  static HFONT selected = nullptr;
  if (font != selected) {
    SelectObject(dc, font);
    selected = font;
  }
  return dc;
}

// A font's metrics never change: asked of the system once.
const TEXTMETRICW& MetricsOf(HFONT font) {
  static std::map<HFONT, TEXTMETRICW> known;
  auto found = known.find(font);
  if (found == known.end()) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(MeasuringDc(font), &metrics);
    found = known.emplace(font, metrics).first;
  }
  return found->second;
}

// How far a letter's ink reaches above and below the baseline. Every changed caption asks this of
// each of its letters, and the answer depends only on the font and the letter: asked of the
// system once.
struct GlyphReach {
  bool known = false;
  int above = 0;
  int below = 0;
};

GlyphReach ReachOf(HDC dc, HFONT font, wchar_t letter) {
  static std::map<std::pair<HFONT, wchar_t>, GlyphReach> reaches;
  const auto key = std::pair{font, letter};
  if (const auto found = reaches.find(key); found != reaches.end()) return found->second;
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS glyph{};
  GlyphReach reach;
  if (GetGlyphOutlineW(dc, letter, GGO_METRICS, &glyph, 0, nullptr, &identity) != GDI_ERROR) {
    reach = GlyphReach{true, glyph.gmptGlyphOrigin.y, static_cast<int>(glyph.gmBlackBoxY) - glyph.gmptGlyphOrigin.y};
  }
  reaches.emplace(key, reach);
  return reach;
}

// A caption as the label shows it: "&&" is one "&", a lone "&" only underlines the next letter.
std::wstring WithoutPrefixes(const std::wstring& caption) {
  std::wstring shown;
  for (size_t n = 0; n < caption.size(); ++n) {
    if (caption[n] == L'&' && n + 1 < caption.size()) ++n;
    shown += caption[n];
  }
  return shown;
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

void Label::SetClipped(bool clipped) {
  if (clipped == clipped_) return;
  clipped_ = clipped;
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

// The rectangle the caption takes in the box; an empty caption (or a lone "&") is measured as one
// space so that an auto-sized label keeps a line's height. Kept until the caption, the font, the
// flags or the box change.
RECT Label::MeasuredText() const {
  if (measured_ && measured_->width == Width() && measured_->height == Height()) return measured_->text;
  std::wstring text = caption_;
  if (text.empty() || text == L"&") text += L' ';
  HDC dc = MeasuringDc(CachedFont(font_));
  RECT area{0, 0, Width(), Height()};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DrawFlags() | DT_CALCRECT);
  // The measure is the sum of advances; a last letter that reaches past its advance (the right
  // bearing of a bold "s" or "e") would be cut by the label's own clip.
  ABC last{};
  if (GetCharABCWidthsW(dc, text.back(), text.back(), &last) && last.abcC < 0) area.right -= last.abcC;
  measured_ = Measure{Width(), Height(), area};
  return area;
}

// Drawing in a clipped box ends on whole letters: a line that is too wide ends in "...", a word
// wider than a wrapped line too, and the wrapped lines below the last one that fits whole are
// left out (the edit-control rule; DrawText always draws the first line). A line's accents and
// descenders are not cut by DrawText: the label's clip decides how far they show.
UINT Label::PaintFlags() const {
  const UINT flags = DrawFlags();
  if (!clipped_) return flags | DT_NOCLIP;
  return flags | (wordWrap_ ? DT_EDITCONTROL | DT_WORD_ELLIPSIS : DT_NOCLIP | DT_END_ELLIPSIS);
}

// The letters of one line, and of any unclipped caption, show whole above and below a transparent
// label's box; the lines of a clipped wrapped caption are counted down to the box's bottom instead.
bool Label::LettersReachPastBox() const { return transparent_ && !(clipped_ && wordWrap_); }

bool Label::CaptionFits() const {
  const RECT text = MeasuredText();
  if (text.right > Width() || (wordWrap_ && text.bottom > Height())) return false;
  if (LettersReachPastBox()) return true;
  const Ink ink = InkBeyondBox();
  return ink.above == 0 && ink.below == 0;
}

std::wstring Label::ShownHint() const {
  if (hintWhenCut_ && clipped_ && !caption_.empty() && !CaptionFits()) return WithoutPrefixes(caption_);
  return Control::ShownHint();
}

// Where the caption's first line starts within the box, by the vertical layout. Of a wrapped
// caption taller than a clipped box only the lines that fit whole are drawn: they are what is
// placed.
int Label::TextTop() const {
  if (layout_ == ui::Layout::Top) return 0;
  int height = MeasuredText().bottom;
  if (wordWrap_ && clipped_ && height > Height()) {
    const int line = std::max(1, static_cast<int>(MetricsOf(CachedFont(font_)).tmHeight));
    height = std::max(1, Height() / line) * line;
  }
  const int spare = Height() - height;
  return layout_ == ui::Layout::Bottom ? spare : spare / 2;
}

// The cell of a line holds the font's ascent and descent; letters may reach past both (the
// accents of capitals, with some fonts at small sizes). Their outlines tell by how much; the
// result is the rows of letters above and below the box.
Label::Ink Label::InkBeyondBox() const {
  if (caption_.empty()) return {};
  const HFONT font = CachedFont(font_);
  HDC dc = MeasuringDc(font);
  const TEXTMETRICW& metrics = MetricsOf(font);
  int rise = 0, drop = 0;  // the most a letter reaches above and below the baseline
  for (wchar_t letter : caption_) {
    const GlyphReach reach = ReachOf(dc, font, letter);
    if (!reach.known) continue;
    rise = std::max(rise, reach.above);
    drop = std::max(drop, reach.below);
  }
  const int top = TextTop();
  const int ascent = metrics.tmAscent;
  const int lastLineTop = top + MeasuredText().bottom - metrics.tmHeight;
  return {std::max(0, rise - ascent - top), std::max(0, lastLineTop + ascent + drop - Height())};
}

void Label::MeasureInk() { ink_ = LettersReachPastBox() ? InkBeyondBox() : Ink{}; }

RECT Label::PaintRect() const {
  RECT area = BoundsRect();
  area.top -= ink_.above;
  area.bottom += ink_.below;
  return area;
}

void Label::BoundsChanged() {
  paintedTop_.reset();
  shownCaption_.reset();
  MeasureInk();
}

void Label::Changed() {
  paintedTop_.reset();
  shownCaption_.reset();
  measured_.reset();
  const RECT before = PaintRect();
  Invalidate();  // where the previous caption's letters were
  if (autoSize_) {
    const RECT text = MeasuredText();
    int left = Left();
    // Placed by its right edge: the edge stays where it was.
    if (alignment_ == ui::Alignment::Right) left += Width() - text.right;
    SetBounds(left, Top(), text.right, autoHeight_ ? text.bottom : Height());
  }
  MeasureInk();
  // A new place was marked by SetBounds; letters reaching further still need their rows.
  const RECT after = PaintRect();
  if (!EqualRect(&before, &after)) Invalidate();
}

// A wrapped caption taller than its clipped box shows the words that fit its whole lines with
// "..." after the last, so that the reader sees the text goes on.
std::wstring Label::ShownCaption(HDC dc) const {
  if (!clipped_ || !wordWrap_) return caption_;
  const auto fits = [&](const std::wstring& text) {
    RECT area{0, 0, Width(), Height()};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DrawFlags() | DT_CALCRECT);
    return area.bottom <= Height();
  };
  if (fits(caption_)) return caption_;
  std::wstring shown = caption_;
  for (size_t end = caption_.find(L' '); end != std::wstring::npos; end = caption_.find(L' ', end + 1)) {
    std::wstring words = caption_.substr(0, end) + L"...";
    if (!fits(words)) break;
    shown = std::move(words);
  }
  return shown;
}

void Label::Paint(HDC dc) {
  const RECT bounds = BoundsRect();
  const RECT clip = PaintRect();
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
  if (!transparent_) {
    HBRUSH brush = CreateSolidBrush(color_ == CLR_INVALID ? Owner().Color() : color_);
    FillRect(dc, &bounds, brush);
    DeleteObject(brush);
  }
  RECT area = bounds;
  // The bottom stays the box's: the lines that fit whole are counted down to it.
  if (!paintedTop_) paintedTop_ = TextTop();
  area.top += *paintedTop_;
  SelectObject(dc, CachedFont(font_));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, font_.Color);
  // Unclipped, DrawText would keep the letters inside the box itself; the clip above limits them.
  if (!shownCaption_) shownCaption_ = ShownCaption(dc);
  DrawTextW(dc, shownCaption_->c_str(), static_cast<int>(shownCaption_->size()), &area, PaintFlags());
  RestoreDC(dc, saved);
}

}  // namespace zarvo::ui

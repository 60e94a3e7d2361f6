#pragma once
// A text label drawn as a VCL label draws: DrawText with prefix processing ("&&" shows one "&",
// a lone "&" underlines the next letter), optional word wrap, horizontal alignment, vertical
// layout, transparent or filled background, and an auto size (of both sides, or of the width
// alone) that keeps a right-aligned label's right edge in place. What does not fit a clipped box
// ends on a whole letter: a line too long ends in "...", and of a wrapped caption the words that
// fit the box's whole lines show, "..." after the last.
#include <optional>
#include <string>

#include "ui/control.h"
#include "ui/font.h"

namespace zarvo::ui {

enum class Alignment { Left, Right, Center };
enum class Layout { Top, Center, Bottom };

class Label : public Control {
 public:
  explicit Label(Form& owner);

  const std::wstring& Caption() const { return caption_; }
  void SetCaption(std::wstring caption);

  const ui::Font& Font() const { return font_; }
  void SetFont(const ui::Font& font);
  void SetFontColor(COLORREF color);
  void SetFontStyle(std::uint8_t style);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // Off: an auto-sized label keeps the height it was given and only follows its caption's width.
  bool AutoHeight() const { return autoHeight_; }
  void SetAutoHeight(bool autoHeight);
  ui::Alignment Alignment() const { return alignment_; }
  void SetAlignment(ui::Alignment alignment);
  ui::Layout Layout() const { return layout_; }
  void SetLayout(ui::Layout layout);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // A transparent label draws the letters of a line whole where they reach above or below its
  // box (an accent above a capital, a descender below a box lower than the font's cell), and
  // repaints that much. On (the default), what is wider than the box ends in "..." and a wrapped
  // caption shows the lines that fit the box whole; off, the caption is drawn as it is.
  bool Clipped() const { return clipped_; }
  void SetClipped(bool clipped);
  // Background of an opaque label; CLR_INVALID (the default) takes the form's colour.
  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color);

  // The whole caption shows in the box: every line fits its width, wrapped, all lines fit its
  // height, and no letter reaches above or below it.
  bool CaptionFits() const;
  // On: while the caption is cut ("..."), the label's hint is the whole caption as it reads.
  bool HintWhenCut() const { return hintWhenCut_; }
  void SetHintWhenCut(bool hintWhenCut) { hintWhenCut_ = hintWhenCut; }
  std::wstring ShownHint() const override;

  RECT PaintRect() const override;
  void Paint(HDC dc) override;

 protected:
  void BoundsChanged() override;

 private:
  UINT DrawFlags() const;
  UINT PaintFlags() const;
  std::wstring ShownCaption(HDC dc) const;
  RECT MeasuredText() const;
  int TextTop() const;
  struct Ink {
    int above = 0;
    int below = 0;
  };
  Ink InkBeyondBox() const;
  bool LettersReachPastBox() const;
  void MeasureInk();
  void Changed();

  std::wstring caption_;
  ui::Font font_;
  bool autoSize_ = true;
  bool autoHeight_ = true;
  ui::Alignment alignment_ = ui::Alignment::Left;
  ui::Layout layout_ = ui::Layout::Top;
  bool wordWrap_ = false;
  bool transparent_ = false;
  bool clipped_ = true;
  bool hintWhenCut_ = false;
  COLORREF color_ = CLR_INVALID;
  // Rows of the caption's letters above and below the box, where they are drawn whole.
  Ink ink_;
  // Where the caption starts within the box, kept from one repaint to the next until the caption,
  // the font or the box changes: measuring it is most of the cost of drawing a label.
  std::optional<int> paintedTop_;
  // What of the caption fits the box, kept with the top for the same reason.
  std::optional<std::wstring> shownCaption_;
  // The caption's measure in a box of this size.
  struct Measure {
    int width = 0;
    int height = 0;
    RECT text{};
  };
  mutable std::optional<Measure> measured_;
};

}  // namespace zarvo::ui

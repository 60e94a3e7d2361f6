#pragma once
// A text label drawn as a VCL label draws: DrawText with prefix processing ("&&" shows one "&",
// a lone "&" underlines the next letter), optional word wrap, horizontal alignment, vertical
// layout, transparent or filled background, and an auto size (of both sides, or of the width
// alone) that keeps a right-aligned label's right edge in place.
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
  // Background of an opaque label; CLR_INVALID (the default) takes the form's colour.
  COLORREF Color() const { return color_; }
  void SetColor(COLORREF color);

  void Paint(HDC dc) override;

 private:
  UINT DrawFlags() const;
  RECT TextRect(HDC dc, RECT area, UINT flags) const;
  void Changed();

  std::wstring caption_;
  ui::Font font_;
  bool autoSize_ = true;
  bool autoHeight_ = true;
  ui::Alignment alignment_ = ui::Alignment::Left;
  ui::Layout layout_ = ui::Layout::Top;
  bool wordWrap_ = false;
  bool transparent_ = false;
  COLORREF color_ = CLR_INVALID;
};

}  // namespace zarvo::ui

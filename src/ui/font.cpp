#include "ui/font.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "ui/surface.h"

namespace zarvo::ui {
namespace {

using FontKey = std::tuple<std::wstring, int, std::uint8_t, BYTE>;

// A true-colour memory DC that holds one font selected for the run: the system keeps the letters
// it has drawn in a font, in the form the window's buffer draws them, only while that font is
// selected somewhere, and a label selects its font only while it draws. Without the holder each
// repaint of a changed caption draws its letters anew.
class FontHolder {
 public:
  explicit FontHolder(HFONT font) : surface_(1, 1) {
    if (!surface_.Empty()) previous_ = SelectObject(surface_.Dc(), font);
  }
  ~FontHolder() {
    if (previous_ != nullptr) SelectObject(surface_.Dc(), previous_);
  }
  FontHolder(const FontHolder&) = delete;
  FontHolder& operator=(const FontHolder&) = delete;

 private:
  Surface surface_;
  HGDIOBJ previous_ = nullptr;
};

class FontCache {
 public:
  ~FontCache() {
    holders_.clear();  // the fonts are selected nowhere before they go
    for (auto& [key, handle] : fonts_) DeleteObject(handle);
  }

  HFONT Get(const Font& font) {
    FontKey key{font.Name, font.Height, font.Style, font.Charset};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    // A negative height asks for the character height. Grey smoothing, not ClearType: no coloured
    // fringes over the art, and glyphs that stay inside the widths GDI measures for them (unsmoothed
    // hinted glyphs can reach a pixel or two past, and auto-sized labels would cut them).
    HFONT handle =
        CreateFontW(-font.Height, 0, 0, 0, (font.Style & Bold) ? FW_BOLD : FW_NORMAL, (font.Style & Italic) != 0,
                    (font.Style & Underline) != 0, FALSE, font.Charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
    fonts_.emplace(std::move(key), handle);
    holders_.push_back(std::make_unique<FontHolder>(handle));
    return handle;
  }

 private:
  std::map<FontKey, HFONT> fonts_;
  std::vector<std::unique_ptr<FontHolder>> holders_;
};

}  // namespace

HFONT CachedFont(const Font& font) {
  static FontCache cache;
  return cache.Get(font);
}

HFONT ScaledControlFont(int scale) {
  static std::map<int, HFONT> fonts;
  if (auto known = fonts.find(scale); known != fonts.end()) return known->second;
  LOGFONTW face{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
  face.lfHeight *= scale;
  face.lfWidth *= scale;
  HFONT handle = CreateFontIndirectW(&face);
  fonts.emplace(scale, handle);
  return handle;
}

}  // namespace zarvo::ui

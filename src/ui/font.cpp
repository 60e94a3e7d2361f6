#include "ui/font.h"

#include <map>
#include <tuple>
#include <vector>

namespace zarvo::ui {
namespace {

using FontKey = std::tuple<std::wstring, int, std::uint8_t, BYTE>;

class FontCache {
 public:
  ~FontCache() {
    for (HDC holder : holders_) DeleteDC(holder);
    for (auto& [key, handle] : fonts_) DeleteObject(handle);
  }

  HFONT Get(const Font& font) {
    FontKey key{font.Name, font.Height, font.Style, font.Charset};
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    // A negative height asks for the character height. Grey smoothing, not ClearType: no coloured
    // fringes over the art, and glyphs that stay inside the widths GDI measures for them (unsmoothed
    // hinted glyphs can reach a pixel or two past, and auto-sized labels would cut them).
    HFONT handle = CreateFontW(-font.Height, 0, 0, 0, (font.Style & Bold) ? FW_BOLD : FW_NORMAL,
                               (font.Style & Italic) != 0, (font.Style & Underline) != 0, FALSE, font.Charset,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                               DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
    fonts_.emplace(std::move(key), handle);
    // The system keeps only a few fonts ready that no DC holds, and making one ready again costs
    // more than drawing a label with it: each font stays selected into a DC of its own.
    HDC holder = CreateCompatibleDC(nullptr);
    SelectObject(holder, handle);
    holders_.push_back(holder);
    return handle;
  }

 private:
  std::map<FontKey, HFONT> fonts_;
  std::vector<HDC> holders_;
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

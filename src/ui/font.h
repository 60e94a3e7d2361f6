#pragma once
// The font of a label or a canvas, and the process-wide cache of the GDI fonts made from it.
#include <windows.h>

#include <cstdint>
#include <string>

namespace zarvo::ui {

enum FontStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

struct Font {
  std::wstring Name = L"MS Sans Serif";
  int Height = 11;  // character height in pixels (the cell's internal leading not counted)
  std::uint8_t Style = Regular;
  COLORREF Color = RGB(0, 0, 0);
  BYTE Charset = DEFAULT_CHARSET;

  bool operator==(const Font&) const = default;
};

// The GDI font for everything but the colour. Fonts live until the process ends, so a handle can
// be kept selected anywhere; there are only as many as distinct faces, sizes and styles.
HFONT CachedFont(const Font& font);

// The system's font for dialog controls enlarged by a whole-number scale; kept as CachedFont's.
HFONT ScaledControlFont(int scale);

}  // namespace zarvo::ui

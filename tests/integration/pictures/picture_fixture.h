#pragma once
// A main window whose menu folder is a scratch folder holding picture series of flat colours,
// so a test can tell from one pixel which picture is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "core/picture_names.h"
#include "scratch.h"
#include "scripted_prompts.h"
#include "test_jpeg.h"

namespace zarvo::testing {

// The colour of picture k of every test series.
inline std::uint32_t SeriesColour(int k) { return static_cast<std::uint32_t>((k * 20) << 16 | (255 - k * 20) << 8 | 0x80); }

inline std::uint32_t Rgb(COLORREF colour) {
  return static_cast<std::uint32_t>(GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
}

// A 24-bit bitmap file of one colour.
inline std::string BitmapFile(int width, int height, std::uint32_t rgb) {
  const int rowSize = (width * 3 + 3) & ~3;
  const int pixels = rowSize * height;
  std::string file(static_cast<size_t>(54 + pixels), '\0');
  auto put = [&file](size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<char>(value >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put(2, static_cast<std::uint32_t>(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(width), 4);
  put(22, static_cast<std::uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) put(54 + static_cast<size_t>(y) * rowSize + x * 3, rgb, 3);
  return file;
}

class PictureTest : public ::testing::Test {
 protected:
  PictureTest() {
    form.CdMenuDir = cd.Path() + L"ZARVO\\";
    form.ColorBits = 32;
    form.CurrentPage = kDemosPage;
    form.SelectedItem = 1;
    form.PictureIndex = 1;
  }

  // Series pictures 1..count of name as small JPEGs in the menu folder.
  void WriteSeries(const std::wstring& name, int count, int width = 64, int height = 48) {
    for (int k = 1; k <= count; ++k) {
      const auto data = EncodeTestJpeg(width, height, [k](int, int) { return SeriesColour(k); });
      cd.WriteFile(L"ZARVO\\" + SeriesPictureName(name, k) + L".JPG", std::string(data.begin(), data.end()));
    }
  }
  std::wstring WriteBitmap(const std::wstring& relative, std::uint32_t rgb) {
    return cd.WriteFile(L"ZARVO\\" + relative, BitmapFile(40, 30, rgb));
  }

  // What the small picture's place shows now.
  std::uint32_t SmallPictureColour() const { return Rgb(form.Pixel(355, 162)); }

  ui::Application app;
  ScratchFolder cd;
  ScriptedPrompts prompts;
  TForm1 form{app, Environment{}, prompts};
};

}  // namespace zarvo::testing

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
#include "test_bitmap.h"
#include "test_jpeg.h"

namespace zarvo::testing {

// The colour of picture k of every test series.
inline std::uint32_t SeriesColour(int k) { return static_cast<std::uint32_t>((k * 20) << 16 | (255 - k * 20) << 8 | 0x80); }

inline std::uint32_t Rgb(COLORREF colour) {
  return static_cast<std::uint32_t>(GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour));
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

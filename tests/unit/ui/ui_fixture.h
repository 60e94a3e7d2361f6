#pragma once
// A shown form on the test display, with helpers to repaint a region and read back the result.
#include <gtest/gtest.h>
#include <windows.h>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/surface.h"

namespace zarvo::ui::testing {

constexpr COLORREF kBackground = RGB(0, 0, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

inline Surface SolidSurface(int width, int height, COLORREF color) {
  Surface surface(width, height);
  surface.Fill(color);
  return surface;
}

class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    form.SetColor(kBackground);
    form.SetPosition(0, 0);
    form.Show();
    form.Repaint();
  }

  // What WM_PAINT does for this region, now.
  void RepaintRegion(const RECT& rect) {
    form.Invalidate(rect);
    form.Update();
  }

  // The pixel as the screen shows it, not as the buffer holds it.
  COLORREF ScreenPixel(int x, int y) {
    HDC dc = GetDC(form.Handle());
    const COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(form.Handle(), dc);
    return color;
  }

  Application app;
  Form form{app};
};

}  // namespace zarvo::ui::testing

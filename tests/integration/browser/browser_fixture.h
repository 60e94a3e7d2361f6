#pragma once
// A main window on the test display with a catalogue written straight into its tables, plain art
// so that pixels tell the background, the lit menu strip and the lines apart, and real mouse
// messages for clicks, moves and drags.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "browser/colours.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {

constexpr COLORREF kArtBackground = RGB(0, 0, 128);
constexpr COLORREF kArtLit = RGB(200, 0, 0);

inline ui::Surface Solid(int width, int height, COLORREF colour) {
  ui::Surface surface(width, height);
  surface.Fill(colour);
  return surface;
}

inline std::wstring Numbered(const std::wstring& stem, int n) {
  return stem + (n < 10 ? L" 0" : L" ") + std::to_wstring(n);
}

class BrowserTest : public ::testing::Test {
 protected:
  BrowserTest() : form(app, Env(), prompts) {}

  void SetUp() override {
    ASSERT_TRUE(form.FormCreate());
    KeepTheMouseThroughFocusChanges();
    form.SetPosition(0, 0);
    form.Show();
    form.DisplayLanguage = 0;
    form.DiscNumber = 1;
    form.DiscCount = 1;
    form.BackgroundImage.SetPicture(ui::Picture::FromSurface(Solid(640, 480, kArtBackground)));
    form.TempImage.SetPicture(ui::Picture::FromSurface(Solid(133, 231, kArtLit)));
  }

  // The keyboard focus moves now and then while a test runs: the other test programs on the shared
  // display show and activate their windows, and the window system still settles this one's show.
  // Wine answers the focus leaving the window with WM_CANCELMODE, whose default handling takes the
  // mouse capture away. A traced failure of a thumb drag: FocusOut (NotifyNonlinear) while the
  // list's scroll let the loop run, then WM_CANCELMODE, then WM_CAPTURECHANGED, and the release
  // that followed missed the thumb. Nothing in the menu sends WM_CANCELMODE; the tests keep it from
  // the window, and a capture taken away has tests of its own.
  void KeepTheMouseThroughFocusChanges() {
    form.OnMessage = [handler = form.OnMessage](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
      if (message == WM_CANCELMODE) return true;
      return handler && handler(message, wParam, lParam, result);
    };
  }

  Environment Env() const {
    Environment env = ScratchEnvironment(windows);
    env.TempDir = windows.Path();
    return env;
  }

  static CatalogueItem Item(const std::wstring& name) {
    CatalogueItem item;
    item.Name = name;
    item.ShortName = name;
    item.Firm = L"Firm of " + name;
    item.Describe0 = L"English about " + name;
    item.DescribeLocal = L"Local about " + name;
    item.Describe4 = L"Slovak about " + name;
    item.NotInstalled = true;
    item.CD = 1;
    return item;
  }

  void AddDemos(int count) {
    for (int n = 1; n <= count; ++n) Entry(form.DemoTable, n) = Item(Numbered(L"Demo", n));
    form.DemoCount = count;
  }
  void AddShareware(int count) {
    for (int n = 1; n <= count; ++n) Entry(form.ShareTable, n) = Item(Numbered(L"Share", n));
    form.ShareCount = count;
  }
  void AddFulls(int count) {
    for (int n = 1; n <= count; ++n) Entry(form.FullTable, n) = Item(Numbered(L"Full", n));
    form.FullCount = count;
  }
  void AddDrivers(int count) {
    for (int n = 1; n <= count; ++n) Entry(form.DriverTable, n) = Item(Numbered(L"Driver", n));
    form.DriverCount = count;
  }

  // What start-up does once the catalogue is read: the menu for the language, the Demos page,
  // entry 1 lit without hover, the list as the keyboard zone.
  void Start() {
    form.ChangeLanguage();
    form.SetDemosPage();
    form.CurrentEntry = 1;
    form.HoverEntry = 1;
    form.InvertingProc(0);
    form.FocusZone = 1;
    form.Repaint();
  }

  void Move(int x, int y) { SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
  void Press(int x, int y) { SendMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
  void DragTo(int x, int y) { SendMessageW(form.Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
  void Release(int x, int y) { SendMessageW(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y)); }
  void Click(int x, int y) {
    Move(x, y);
    Press(x, y);
    Release(x, y);
  }
  void ClickControl(const ui::Control& control) {
    Click(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
  }
  void ClickRow(int row) { Click(form.DemosLabel[row].Left() + 3, form.DemosLabel[row].Top() + 6); }
  void HoverRow(int row) { Move(form.DemosLabel[row].Left() + 3, form.DemosLabel[row].Top() + 6); }
  // A press on the arrow as the user makes it: the pointer lights the arrow first.
  void PressArrow(const ui::Image& arrow) {
    Move(arrow.Left() + 8, arrow.Top() + 6);
    Press(arrow.Left() + 8, arrow.Top() + 6);
    Release(arrow.Left() + 8, arrow.Top() + 6);
  }
  // The menu button that opens page; fails the test when the menu has none.
  int MenuEntryOf(uint8_t page) const {
    for (int k = 1; k <= form.MenuCount; ++k)
      if (form.MenuEntries[k].page == page) return k;
    ADD_FAILURE() << "no menu entry for page " << int(page);
    return 0;
  }
  void ClickMenu(uint8_t page) {
    const int k = MenuEntryOf(page);
    // Right of the caption: the button's own picture takes the click.
    if (k != 0) Click(form.MainButton[k].Left() + 120, form.MainButton[k].Top() + 10);
  }

  // Frame pixels of a label: the frame runs two columns left of the label and one row above it.
  COLORREF FrameCorner(const ui::Control& label) const {
    return form.Pixel(label.Left() - 2, label.Top() - 1);
  }
  COLORREF FrameBottomRight(const ui::Control& label) const {
    return form.Pixel(label.Left() + label.Width() + 1, label.Top() + label.Height());
  }

  ui::Application app;
  ScratchRegistry registry;
  ScratchFolder windows;
  ScriptedPrompts prompts;
  TForm1 form;
};

}  // namespace zarvo::testing

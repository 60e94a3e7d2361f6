/*
 * Tests the radio buttons and check boxes that have windows of their own, from both sides: through
 * their methods and through the messages and state of the underlying window. Clicks and keys are
 * sent to the control's handle, and results are read from the control, from Windows or from drawn
 * pixels. The controls are children of the form's window, so visibility and lifetime are checked
 * against changes to the form as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/native_button.h"
#include "ui_fixture.h"

namespace zarvo::ui::testing {
namespace {

// What the user's click does to a button: BM_CLICK presses and releases it like the mouse.
void ClickOn(const NativeControl& control) { SendMessageW(control.Handle(), BM_CLICK, 0, 0); }

// Pending painting is carried out first, or the pixel could still show the state before the last
// change.
COLORREF WindowPixel(HWND window, int x, int y) {
  UpdateWindow(window);
  HDC dc = GetDC(window);
  const COLORREF color = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return color;
}

TEST_F(FormTest, RadioButtonsOfAGroupExcludeEachOther) {
  // The last one is given group 1 and must stay checked throughout, whatever happens among the
  // other three.
  RadioButton a(form), b(form), c(form), other(form, 1);
  a.SetPosition(10, 10);
  b.SetPosition(10, 30);
  c.SetPosition(10, 50);
  other.SetPosition(10, 70);
  std::string clicked;
  c.OnClick = [&] { clicked += "c"; };
  a.SetChecked(true);
  other.SetChecked(true);

  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(other.Checked()) << "another group";

  c.Hide();  // hidden buttons still belong to the group
  c.SetChecked(true);
  EXPECT_FALSE(b.Checked());
  c.Show();

  // Moves the check away from c, so that the click has a change to make and another button to
  // clear.
  a.SetChecked(true);
  ClickOn(c);
  EXPECT_EQ(clicked, "c");
  EXPECT_TRUE(c.Checked());
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(other.Checked());

  c.SetChecked(false);
  EXPECT_FALSE(a.Checked() || b.Checked() || c.Checked()) << "unchecking checks nothing else";
}

TEST_F(FormTest, CheckBoxTogglesOnClickAndCanBeSetWhileDisabled) {
  CheckBox box(form);
  box.SetPosition(20, 20);
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  ClickOn(box);
  EXPECT_TRUE(box.Checked());
  ClickOn(box);
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(clicks, 2);

  // Disabling blocks the user's input, not the program's own calls.
  box.SetEnabled(false);
  EXPECT_FALSE(box.Enabled());
  EXPECT_FALSE(IsWindowEnabled(box.Handle()));
  box.SetChecked(true);
  EXPECT_TRUE(box.Checked()) << "the program still sets it";
  box.SetEnabled(true);
  EXPECT_TRUE(box.Checked());
}

TEST_F(FormTest, PlacementAndVisibilityAreTheControlsOwn) {
  CheckBox box(form);
  EXPECT_EQ(box.Width(), 13);
  EXPECT_EQ(box.Height(), 13);
  box.SetPosition(31, 17);
  RECT rect{};
  GetWindowRect(box.Handle(), &rect);
  // GetWindowRect reports screen coordinates; treating the rectangle as two points moves both
  // corners into the form's client area.
  MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 31);
  EXPECT_EQ(rect.top, 17);
  EXPECT_EQ(rect.right - rect.left, 13);

  form.Hide();
  EXPECT_TRUE(box.Visible()) << "a hidden form leaves the control's flag alone";
  // Hidden while the form is hidden too, so showing the form again must not bring the control
  // back.
  box.Hide();
  form.Show();
  EXPECT_FALSE(box.Visible());
  EXPECT_FALSE(IsWindowVisible(box.Handle()));
  box.Show();
  EXPECT_TRUE(IsWindowVisible(box.Handle()));
}

TEST_F(FormTest, BackgroundColourComesFromTheControl) {
  RadioButton radio(form);
  CheckBox box(form);
  radio.SetPosition(10, 10);
  box.SetBounds(40, 10, 60, 13);  // wider than its box: the rest is background
  // The second round shows that a change of colour repaints a control already drawn.
  for (COLORREF color : {kGreen, kRed}) {
    radio.SetColor(color);
    box.SetColor(color);
    EXPECT_EQ(WindowPixel(radio.Handle(), 0, 0), color) << "corner beside the round button";
    EXPECT_EQ(WindowPixel(box.Handle(), 50, 6), color);
  }
  // CLR_INVALID stands for no colour of its own; red was the last one set, so it must be gone.
  radio.SetColor(CLR_INVALID);
  EXPECT_NE(WindowPixel(radio.Handle(), 0, 0), kRed) << "back to the system's colour";
}

TEST_F(FormTest, KeysReachingAFocusedControlGoToItsHandlers) {
  CheckBox box(form);
  box.SetPosition(10, 10);
  std::wstring keys;
  box.OnKeyUp = [&](WORD& key, ShiftState) {
    keys += static_cast<wchar_t>(key);
    // Setting the key to 0 through the reference keeps it from the button's own handling.
    if (key == VK_SPACE) key = 0;
  };
  box.SetFocus();
  ASSERT_TRUE(box.Focused());
  // The last argument is that of a real release: repeat count 1, with the bits for "was down" and
  // "being released" set.
  SendMessageW(box.Handle(), WM_KEYUP, VK_RETURN, 0xC0000001);
  EXPECT_EQ(keys, L"\r");

  // Space toggles a check box on its release: a handler that takes the key keeps it unchanged.
  SendMessageW(box.Handle(), WM_KEYDOWN, VK_SPACE, 1);
  SendMessageW(box.Handle(), WM_KEYUP, VK_SPACE, 0xC0000001);
  EXPECT_FALSE(box.Checked());
  box.OnKeyUp = nullptr;
  // The same key strokes without a handler do toggle the box, so it was the handler that stopped
  // them before.
  SendMessageW(box.Handle(), WM_KEYDOWN, VK_SPACE, 1);
  SendMessageW(box.Handle(), WM_KEYUP, VK_SPACE, 0xC0000001);
  EXPECT_TRUE(box.Checked());
}

TEST_F(FormTest, ControlOutlivedByItsWindowIsHarmless) {
  auto other = std::make_unique<Form>(app);
  CheckBox box(*other);
  const HWND window = box.Handle();
  // The box is still alive here and is destroyed at the end of the test, after its window. Its
  // handle must therefore turn null, and the lookup by the old handle must find nothing.
  other.reset();  // the form's window takes its children with it
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(box.Handle(), nullptr);
  EXPECT_EQ(NativeControl::FromHandle(window), nullptr);
}

}  // namespace
}  // namespace zarvo::ui::testing

// The settings box as the settings label opens it over the main window, on its own artwork.
#include "app/unit4.h"
#include "browser_fixture.h"

namespace zarvo::testing {
namespace {

class SettingsBoxLookTest : public BrowserTest {
 protected:
  void TearDown() override { ui::Form::ModalHook = nullptr; }
};

// Regression: the radio buttons drew grey squares on the artwork's dark blue.
TEST_F(SettingsBoxLookTest, RadioButtonsSitOnTheirOwnColour) {
  form.Edition = 1;  // all three languages offered
  form.DisplayLanguage = 1;
  form.ColorBits = 32;
  AddDemos(1);
  Start();
  int checkedRadios = 0;
  ui::Form::ModalHook = [&checkedRadios](ui::Form& shown) {
    auto& box = static_cast<TForm4&>(shown);
    box.Show();  // as the modal loop would
    box.Repaint();
    for (const ui::RadioButton* radio : {&box.SetupRad1, &box.SetupRad2, &box.SetupRad3}) {
      ASSERT_TRUE(radio->Visible());
      ++checkedRadios;
      // The square and two pixels around it, as the artwork shows there.
      const RECT square = radio->BoundsRect();
      int other = 0;
      for (int y = square.top - 2; y < square.bottom + 2; ++y)
        for (int x = square.left - 2; x < square.right + 2; ++x) other += box.Pixel(x, y) != radio->Color();
      EXPECT_EQ(other, 0) << "radio at " << square.left << "," << square.top;
    }
    box.SetupLabelOKClick();
  };
  ClickControl(form.SetupLabel);
  EXPECT_EQ(checkedRadios, 3) << "the box was opened from the label";
}

}  // namespace
}  // namespace zarvo::testing

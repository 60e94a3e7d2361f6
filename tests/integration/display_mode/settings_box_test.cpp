// The settings box's full-screen check box, through the main window's own switch.
#include "app/unit4.h"
#include "display_fixture.h"

namespace zarvo::testing {
namespace {

class SettingsBoxDisplayTest : public DisplayModeTest {
 protected:
  // The hook is static and its lambda holds this fixture's address, so it must be cleared before
  // the fixture is destroyed.
  void TearDown() override { ui::Form::ModalHook = nullptr; }
  // Opens the box from the settings label, clicks "FullScreen", then "O.K".
  void ToggleInTheBox() {
    ui::Form::ModalHook = [this](ui::Form& shown) {
      // The cast holds because the settings box is the form that SetSetupPage shows while the hook
      // is set.
      auto& box = static_cast<TForm4&>(shown);
      // Read before the click, which changes the check box.
      checkedWhenOpened = box.SetupCheck1.Checked();
      box.SetupLabel1Click();
      box.SetupLabelOKClick();
    };
    form->SetSetupPage();
  }
  bool checkedWhenOpened = false;
};

TEST_F(SettingsBoxDisplayTest, CheckingEntersAndUncheckingLeavesFullScreen) {
  form->DisplayLanguage = form->Edition = 0;
  ToggleInTheBox();
  EXPECT_FALSE(checkedWhenOpened);
  EXPECT_EQ(TakeCalls(), (Calls{"create", "level 19", "mode 640x480x16"}));
  EXPECT_TRUE(form->FullScreen);
  // The second opening must find the box checked from form->FullScreen, so the same click now
  // leaves full screen.
  ToggleInTheBox();
  EXPECT_TRUE(checkedWhenOpened);
  EXPECT_EQ(TakeCalls(), (Calls{"level 8", "restore", "release"}));
  EXPECT_FALSE(form->FullScreen);
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(SettingsBoxDisplayTest, RefusedModeLeavesTheOptionOffForTheNextOpening) {
  form->DisplayLanguage = form->Edition = 0;
  log.refused = {"mode 640x480x16"};
  ToggleInTheBox();
  EXPECT_EQ(prompts.shown, Errors(kMainFailure));
  EXPECT_FALSE(form->FullScreen);
  // Replaces the toggling hook with one that only reads the box and confirms it, so the second
  // opening shows what the refusal left behind.
  ui::Form::ModalHook = [this](ui::Form& shown) {
    checkedWhenOpened = static_cast<TForm4&>(shown).SetupCheck1.Checked();
    static_cast<TForm4&>(shown).SetupLabelOKClick();
  };
  form->SetSetupPage();
  EXPECT_FALSE(checkedWhenOpened);
}

}  // namespace
}  // namespace zarvo::testing

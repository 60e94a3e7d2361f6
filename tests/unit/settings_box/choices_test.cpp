/*
 * Checks the choices in the settings box, TForm4: the display language and the full-screen option.
 * A test typically sets fields of main, calls Open, works the box inside ShowWith, and then looks
 * at main and at display.calls, which records the screen mode calls. The fields have to be set
 * before Open, because the box takes its first state from them. Closing carries the choices over
 * to main, and the result of ShowWith tells whether the display language changed.
 */
#include <gtest/gtest.h>

#include "platform/language_texts.h"
#include "settings_box_fixture.h"

namespace zarvo::testing {
namespace {

TEST_F(SettingsBoxTest, CzechEditionSlovakUserOpensOnSlovakAndChoosesCzech) {
  main.Edition = 1;
  main.DisplayLanguage = 4;
  auto box = Open();
  EXPECT_TRUE(box->SetupRad3.Visible());
  EXPECT_TRUE(box->SetupLang3.Visible());
  EXPECT_TRUE(box->SetupRad3.Checked());
  EXPECT_FALSE(box->SetupRad1.Checked());
  EXPECT_EQ(box->SetupLang1.Caption(), L"Česky");

  // Clicking the language's label chooses it, and the OK label closes the box; only then is main
  // checked.
  const bool changed = ShowWith(*box, [](TForm4& b) {
    Click(b, b.SetupLang1);
    Click(b, b.SetupLabelOK);
  });
  EXPECT_TRUE(changed);
  EXPECT_EQ(main.DisplayLanguage, 1);
  // A change of language alone must not touch the screen mode.
  EXPECT_EQ(display.calls, "");
}

TEST_F(SettingsBoxTest, EachEditionOffersItsOwnLanguage) {
  const struct {
    // Only edition 1 shows the third button, for Slovak. Edition 0 has no language besides
    // English, so its first button is hidden, while the second is shown for all seven.
    int32_t edition;
    const wchar_t* name;  // nullptr: not offered
    bool slovak;
  } cases[] = {
      {0, nullptr, false},  {1, L"Česky", true},    {2, L"Türkçe", false}, {3, L"Romanian", false},
      {4, L"Česky", false}, {5, L"Deutsch", false}, {6, L"Česky", false},
  };
  for (const auto& c : cases) {
    main.Edition = c.edition;
    main.DisplayLanguage = c.edition;
    auto box = Open();
    SCOPED_TRACE(c.edition);
    EXPECT_EQ(box->SetupLang1.Visible(), c.name != nullptr);
    EXPECT_EQ(box->SetupRad1.Visible(), c.name != nullptr);
    if (c.name != nullptr) {
      EXPECT_EQ(box->SetupLang1.Caption(), c.name);
    }
    EXPECT_TRUE(box->SetupLang2.Visible());
    EXPECT_EQ(box->SetupLang3.Visible(), c.slovak);
    EXPECT_EQ(box->SetupRad3.Visible(), c.slovak);
    EXPECT_FALSE(box->SetupCheck2.Visible());
    EXPECT_FALSE(box->SetupLabel2.Visible());
  }
}

TEST_F(SettingsBoxTest, EnglishEditionShowsOnlyEnglishChecked) {
  main.Edition = 0;
  // With no language chosen yet, the box still has to open with a button checked.
  main.DisplayLanguage = kLanguageNotChosen;
  auto box = Open();
  EXPECT_FALSE(box->SetupRad1.Visible());
  EXPECT_FALSE(box->SetupLang1.Visible());
  EXPECT_FALSE(box->SetupRad3.Visible());
  EXPECT_TRUE(box->SetupRad2.Checked()) << "the one language offered";
  // Going from not chosen to 0 counts as a change, so the result is true.
  EXPECT_TRUE(ShowWith(*box, [](TForm4& b) { b.SetupLabelOKClick(); }));
  EXPECT_EQ(main.DisplayLanguage, 0);
}

TEST_F(SettingsBoxTest, TheButtonOfTheDisplayLanguageIsCheckedAndClosingGivesItsLanguage) {
  const struct {
    int32_t edition, language;
    // The first button stands for the edition's own language, not for the current one: edition 6
    // with language 1 checks it, and closing then gives 6. Edition 4 with language 4 checks the
    // third button, which that edition does not show, and keeps 4.
    int checked;  // 1, 2 or 3: SetupRad1 .. SetupRad3
    int32_t afterClose;
  } cases[] = {
      {1, 0, 2, 0}, {1, 1, 1, 1}, {1, 4, 3, 4}, {1, kLanguageNotChosen, 1, 1},
      {2, 0, 2, 0}, {2, 2, 1, 2}, {3, 3, 1, 3}, {5, 5, 1, 5},
      {4, 4, 3, 4}, {6, 1, 1, 6},
  };
  for (const auto& c : cases) {
    main.Edition = c.edition;
    main.DisplayLanguage = c.language;
    auto box = Open();
    SCOPED_TRACE(::testing::Message() << "edition " << c.edition << ", language " << c.language);
    EXPECT_EQ(box->SetupRad1.Checked(), c.checked == 1);
    EXPECT_EQ(box->SetupRad2.Checked(), c.checked == 2);
    EXPECT_EQ(box->SetupRad3.Checked(), c.checked == 3);
    // Closing without a click also applies the checked button, so a language not chosen before
    // becomes the edition's own.
    EXPECT_EQ(ShowWith(*box, [](TForm4& b) { b.Close(); }), c.afterClose != c.language);
    EXPECT_EQ(main.DisplayLanguage, c.afterClose);
  }
}

TEST_F(SettingsBoxTest, LabelClicksCheckTheirButtons) {
  auto box = Open();
  Click(*box, box->SetupLang2);
  EXPECT_TRUE(box->SetupRad2.Checked());
  EXPECT_FALSE(box->SetupRad1.Checked());
  Click(*box, box->SetupLang3);
  EXPECT_TRUE(box->SetupRad3.Checked());
  EXPECT_FALSE(box->SetupRad2.Checked());
  Click(*box, box->SetupLabel1);
  EXPECT_TRUE(box->SetupCheck1.Checked());
  // The label works as a switch: a second click clears the box again.
  Click(*box, box->SetupLabel1);
  EXPECT_FALSE(box->SetupCheck1.Checked());
}

TEST_F(SettingsBoxTest, WithoutDirectDrawTheOptionIsDisabledAndFullScreenOff) {
  main.HasDirectDraw = false;
  main.FullScreen = true;
  auto box = Open();
  // Opening alone turns the mode off, before anything is clicked or closed.
  EXPECT_FALSE(main.FullScreen);
  EXPECT_TRUE(box->SetupCheck1.Visible());
  EXPECT_FALSE(box->SetupCheck1.Enabled());
  EXPECT_FALSE(box->SetupCheck1.Checked());
  ShowWith(*box, [this](TForm4& b) {
    Click(b, b.SetupLabel1);
    EXPECT_FALSE(b.SetupCheck1.Checked()) << "its label does not change it either";
    // Set again while the box is open, to show that closing turns it off as well.
    main.FullScreen = true;  // whatever happens while the box is open
    b.Close();
  });
  EXPECT_FALSE(main.FullScreen);
}

TEST_F(SettingsBoxTest, TheFullScreenSwitchIsAppliedOnClose) {
  const struct {
    // The mode before opening and the state the box is left in. A call is expected only when the
    // two differ.
    bool before, checked;
    const char* calls;
  } cases[] = {
      {false, true, "SetFullScreen;"},
      {true, false, "RestoreScreen;"},
      {false, false, ""},
      {true, true, ""},
  };
  for (const auto& c : cases) {
    main.FullScreen = c.before;
    // The record would otherwise still hold the calls of the case before.
    display.calls.clear();
    auto box = Open();
    SCOPED_TRACE(::testing::Message() << "from " << c.before << " to " << c.checked);
    EXPECT_EQ(box->SetupCheck1.Checked(), c.before);
    ShowWith(*box, [&c](TForm4& b) {
      // A click reverses the state, so it is made only when the state has to change.
      if (b.SetupCheck1.Checked() != c.checked) Click(b, b.SetupLabel1);
      b.Close();
    });
    EXPECT_EQ(display.calls, c.calls);
    EXPECT_EQ(main.FullScreen, c.checked);
  }
}

TEST_F(SettingsBoxTest, AtTheStartupQuestionOnlyTheLanguageIsOffered) {
  // While this is set, the full-screen option is hidden, and closing must then leave the mode
  // alone even though full screen is on.
  main.LanguageQuestion = true;
  main.FullScreen = true;
  main.DisplayLanguage = kLanguageNotChosen;
  auto box = Open();
  EXPECT_FALSE(box->SetupCheck1.Visible());
  EXPECT_FALSE(box->SetupLabel1.Visible());
  EXPECT_TRUE(box->SetupLang1.Visible());
  EXPECT_TRUE(box->SetupLang2.Visible());
  EXPECT_TRUE(box->SetupLang3.Visible());
  ShowWith(*box, [](TForm4& b) { b.Close(); });
  EXPECT_EQ(display.calls, "") << "the hidden option keeps the mode";
  EXPECT_TRUE(main.FullScreen);
  // The language is still applied: not chosen becomes 1 through the checked first button.
  EXPECT_EQ(main.DisplayLanguage, 1);

  main.LanguageQuestion = false;
  // A new box is opened, and with the question over it shows the option again.
  auto later = Open();
  EXPECT_TRUE(later->SetupCheck1.Visible());
  EXPECT_TRUE(later->SetupLabel1.Visible());
}

TEST_F(SettingsBoxTest, ColourDepthDecidesPictureAndButtonColour) {
  const struct {
    uint8_t bits;
    // The buttons are black at 4 and 8 bits and dark grey at 16 and 32.
    COLORREF radio;
  } cases[] = {
      {8, RGB(0, 0, 0)}, {4, RGB(0, 0, 0)}, {16, RGB(0x4A, 0x4D, 0x4B)}, {32, RGB(0x4A, 0x4D, 0x4B)}};
  for (const auto& c : cases) {
    main.ColorBits = c.bits;
    auto box = Open();
    SCOPED_TRACE(static_cast<int>(c.bits));
    for (const ui::RadioButton* radio : {&box->SetupRad1, &box->SetupRad2, &box->SetupRad3})
      EXPECT_EQ(radio->Color(), c.radio);
    // The test program carries no "KOLA" artwork: the box stays black either way.
    EXPECT_TRUE(box->SetupImage.Picture().Empty());
    EXPECT_EQ(box->Pixel(150, 120), RGB(0, 0, 0));
    // The size is the same at each depth and does not depend on a picture being loaded.
    EXPECT_EQ(box->ClientWidth(), 229);
    EXPECT_EQ(box->ClientHeight(), 179);
  }
}

}  // namespace
}  // namespace zarvo::testing

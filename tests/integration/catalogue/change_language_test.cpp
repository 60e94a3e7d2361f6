/*
 * Takes a started main window through language changes and reads back the charset, captions and
 * menu it ends up with. Tests either set DisplayLanguage and call ChangeLanguage themselves, or
 * click the settings label and let a modal hook play the reader. FormShow runs first, because the
 * menu depends on the catalogue as well as on the language.
 */
#include "app/unit4.h"
#include "browser/pages.h"
#include "form_fixture.h"

namespace zarvo {
namespace {

using testing::FormTest;

TEST_F(FormTest, LanguageSetsCharsetsCaptionsAndHints) {
  const struct {
    int language;
    BYTE charset;
    const wchar_t* exit;
    const wchar_t* settings;
  } cases[] = {
      {0, DEFAULT_CHARSET, L"Exit", L"Settings"},
      {2, TURKISH_CHARSET, L"Çıkış", nullptr},
      {1, EASTEUROPE_CHARSET, L"Exit", nullptr},
      {5, DEFAULT_CHARSET, L"Exit", nullptr},
  };
  for (const auto& c : cases) {
    TForm1& f = Start("[Main]\r\nCD=0700\r\nVersion=1\r\nDemos=1\r\n");
    f.FormShow();
    f.DisplayLanguage = c.language;
    f.ChangeLanguage();
    EXPECT_EQ(f.TextCharset, c.charset);
    EXPECT_EQ(f.ExitLabel.Caption(), c.exit);
    // A text's number is language * 100 plus its place in the language: for language 2 the
    // settings caption is text 207 and the run button's is 246.
    EXPECT_EQ(f.SetupLabel.Caption(), f.LoadString(c.language * 100 + 7));
    if (c.settings) {
      EXPECT_EQ(f.SetupLabel.Caption(), c.settings);
    }
    EXPECT_EQ(f.RunButton.Caption(), f.LoadString(c.language * 100 + 46));
    EXPECT_EQ(f.FirmLabel.Hint(), f.LoadString(c.language * 100 + 53));
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(f.MainLabel[k].Font().Charset, c.charset) << k;
    // The last three menu captions keep the window's East-European set.
    EXPECT_EQ(f.MainLabel[9].Font().Charset, EASTEUROPE_CHARSET);
    EXPECT_EQ(f.DateLabel.Font().Charset, c.charset);
  }
}

TEST_F(FormTest, LanguageWithoutTextsBlanksCaptionsButKeepsExitAndSlogan) {
  TForm1& f = Start("[Main]\r\nCD=0700\r\nVersion=1\r\n", 4);
  f.FormShow();
  // Read before the change, because this caption has to survive it while the others go blank.
  const std::wstring exit = f.ExitLabel.Caption();
  f.DisplayLanguage = 6;
  f.ChangeLanguage();
  EXPECT_EQ(f.TextCharset, GB2312_CHARSET);
  EXPECT_EQ(f.RunButton.Caption(), L"");
  EXPECT_EQ(f.SetupLabel.Caption(), L"");
  EXPECT_EQ(f.ExitLabel.Caption(), exit);
}

TEST_F(FormTest, MenuFollowsLanguageAndCatalogue) {
  TForm1& f = Start("[Main]\r\nCD=1197\r\nVersion=1\r\nDemos=1\r\n", 1);
  f.FormShow();
  std::vector<std::wstring> captions;
  for (int k = 1; k <= f.MenuCount; ++k) captions.push_back(f.MenuEntries[k].caption);
  EXPECT_EQ(captions, (std::vector<std::wstring>{f.LoadString(102), L"Dorvik", L"Cheater", f.LoadString(101)}));
  EXPECT_EQ(f.MainLabel[4].Caption(), f.LoadString(101));
  EXPECT_TRUE(f.MainLabel[4].Visible());
  // Four entries fill labels 1 to 4, so the fifth is the first that has to be hidden.
  EXPECT_FALSE(f.MainLabel[5].Visible());

  f.DisplayLanguage = 0;
  f.ChangeLanguage();
  EXPECT_EQ(f.MenuCount, 2);
  EXPECT_EQ(f.MainLabel[1].Caption(), L"Demos");
  EXPECT_EQ(f.MainLabel[2].Caption(), L"Installed");
  // The menu shrinks from four entries to two, so label 4 must lose both its visibility and its
  // old caption.
  EXPECT_FALSE(f.MainLabel[4].Visible());
  EXPECT_EQ(f.MainLabel[4].Caption(), L"");
}

}  // namespace
}  // namespace zarvo

namespace zarvo {
namespace {

using testing::FormTest;

TEST_F(FormTest, SettingsLabelOpensTheBoxAndAChangedLanguageIsKept) {
  TForm1& f = Start("[Main]\r\nCD=0700\r\nVersion=1\r\nDemos=1\r\n[Demo1]\r\nName=Rally\r\n", 1);
  f.FormShow();
  int opened = 0;
  // The reader picks English in the box.
  ui::Form::ModalHook = [&opened](ui::Form& box) {
    ++opened;
    auto& settings = static_cast<TForm4&>(box);
    settings.SetupLang2Click();
    settings.SetupLabelOKClick();
  };
  f.SetupLabel.OnClick();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(f.DisplayLanguage, 0);
  // The default of -1 tells a missing key from a stored 0, which is English.
  EXPECT_EQ(Settings().ReadInteger(L"Main", L"Language3", -1), 0);
  EXPECT_EQ(f.MainLabel[1].Caption(), L"Demos");
  EXPECT_EQ(f.CurrentPage, kDemosPage);

  // The hook is still in place, so a box opened from here would raise the count to 2.
  f.CurrentPage = kCreditsPage;
  f.SetupLabel.OnClick();
  EXPECT_EQ(opened, 1) << "no settings from the credits";
}

}  // namespace
}  // namespace zarvo

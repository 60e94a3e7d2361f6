/*
 * Runs the main window's start-up on small catalogues and checks what FormShow leaves behind:
 * titles, labels, tables, prompts and saved settings. Start writes the catalogue and base settings
 * and creates the window; a test may then change files, settings or fields, which has to happen
 * before FormShow acts on them. All starts within one test share the same zarvo.ini and the same
 * list of prompts, so answers saved by one start reach the next, and tests clear the list where
 * they count prompts per start.
 */
#include "form_fixture.h"
#include "platform/registry.h"

namespace zarvo {
namespace {

using testing::FormTest;
using testing::Shown;

// No info.txt comes with this issue, and start-up reports that as an error. Tests using it
// therefore count or pick out single prompts instead of comparing the whole list.
const std::string kIssue0700 = "[Main]\r\nCD=0700\r\nVersion=1\r\nDemos=2\r\n[Demo1]\r\nName=Rally\r\n[Demo2]\r\nName=Quest\r\n";

TEST_F(FormTest, MissingCatalogueEndsTheProgram) {
  // An empty text makes Start write no catalogue at all, which is not the same as an empty file.
  TForm1& f = Start("");
  f.FormShow();
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"error", L"Where is my ZARVO95.INI?????"}}));
  EXPECT_TRUE(app.Terminated());
}

TEST_F(FormTest, TitlesNameTheIssue) {
  // CD holds the month and a two-digit year: 1100 gives 11-2000 in the title and 11-00 on the
  // number label, and 0700 drops the month's leading zero. A CDLabel replaces the issue in the
  // titles but not in the number, and Debug lengthens the application's title only.
  const struct {
    std::string main;
    const wchar_t* title;
    const wchar_t* caption;
    const wchar_t* number;
  } cases[] = {
      {"CD=0700", L"Zarvo CD 7-2000", L"Zarvo CD 7-2000", L"7-00"},
      {"CD=1100", L"Zarvo CD 11-2000", L"Zarvo CD 11-2000", L"11-00"},
      {"CD=0998", L"Zarvo CD 9-2098", L"Zarvo CD 9-2098", L"9-98"},
      {"CD=0298\r\nCDLabel=SPECIAL", L"ZARVO SPECIAL", L"ZARVO SPECIAL", L"2-98"},
      {"CD=0700\r\nDebug=1", L"Zarvo CD 7-2000 - DEBUG MODE", L"Zarvo CD 7-2000", L"7-00"},
  };
  for (const auto& c : cases) {
    TForm1& f = Start("[Main]\r\nVersion=1\r\n" + c.main + "\r\n");
    f.FormShow();
    EXPECT_EQ(app.Title(), c.title);
    EXPECT_EQ(f.Caption(), c.caption);
    EXPECT_EQ(f.CDNumberLabel.Caption(), c.number);
  }
  // The label is saved under the issue's number, and an issue without a CDLabel leaves no key.
  EXPECT_EQ(Settings().ReadString(L"Main", L"0298", L""), L"SPECIAL");
  EXPECT_FALSE(Settings().ValueExists(L"Main", L"0700"));
}

TEST_F(FormTest, DiscLabelsFollowTheDiscs) {
  // CDDisk=3 stands for both discs, so both labels show.
  const struct {
    const char* discs;
    bool disc1, disc2;
  } cases[] = {{"", false, false},
               {"NumberOfCDs=2\r\nCDDisk=1", true, false},
               {"NumberOfCDs=2\r\nCDDisk=2", false, true},
               {"NumberOfCDs=2\r\nCDDisk=3", true, true}};
  for (const auto& c : cases) {
    TForm1& f = Start("[Main]\r\nCD=1200\r\n" + std::string(c.discs) + "\r\n");
    f.FormShow();
    EXPECT_EQ(f.CD1Label.Visible(), c.disc1) << c.discs;
    EXPECT_EQ(f.CD2Label.Visible(), c.disc2) << c.discs;
  }
}

TEST_F(FormTest, CatalogueFillsTheTablesAndCounts) {
  TForm1& f = Start("[Main]\r\nCD=0700\r\nVersion=1\r\nDemos=2\r\nDrivers=1\r\n[Demo1]\r\nName=Tom & Jerry\r\n"
                    "[Demo2]\r\nName=P\xF8\xEDli\x9A\r\n[Driver1]\r\nName=Riva CZ\r\n");
  f.FormShow();
  EXPECT_EQ(f.DemoCount, 2);
  EXPECT_EQ(f.DriverCount, 1);
  // A single & in a caption would underline the next letter, so the table holds it doubled.
  EXPECT_EQ(Entry(f.DemoTable, 1).Name, L"Tom && Jerry");
  // The catalogue's bytes are read as East-European text: F8, ED and 9A become ř, í and š.
  EXPECT_EQ(Entry(f.DemoTable, 2).Name, L"Příliš");
  EXPECT_EQ(f.CdId, L"0700");
  EXPECT_EQ(f.Edition, 1);
}

// The catalogue is opened under the name the disk spells, whatever its case.
TEST_F(FormTest, CatalogueIsReadUnderItsSpellingOnTheDisk) {
  for (const std::wstring spelt : {L"ZARVO95.INI", L"Zarvo95.Ini"}) {
    // Each start has a folder of its own, so only one spelling of the file is ever present in it.
    TForm1& f = Start("");
    WriteMenuFile(spelt, kIssue0700);
    f.FormShow();
    ASSERT_TRUE(f.CatalogueFile.has_value());
    EXPECT_EQ(f.CatalogueFile->Path(), f.CdMenuDir + spelt);
    EXPECT_EQ(f.DemoCount, 2) << spelt;
  }
}

// A catalogue read may come with another CD: what was known of the pictures on the CD goes.
TEST_F(FormTest, CatalogueReadLooksAtTheCdPicturesAfresh) {
  TForm1& f = Start(kIssue0700);
  const std::wstring picture = f.CdMenuDir + L"SHOT01.JPG";
  // Asked before the file exists, so that a remembered "no" would be wrong after FormShow.
  EXPECT_FALSE(f.CdPictureExists(picture));
  WriteMenuFile(L"SHOT01.JPG", "");
  f.FormShow();
  EXPECT_TRUE(f.CdPictureExists(picture));
}

TEST_F(FormTest, LanguageIsAskedUnlessTheReaderAlreadyChoseOneThatFits) {
  // When the box opens, the fixture's hook only closes it, and the language becomes the edition's:
  // 4 on edition 5 ends as 5, while 4 on edition 1 is kept.
  const struct {
    int language, edition;
    bool asked;
    int after;
  } cases[] = {
      {10, 1, true, 1}, {4, 1, false, 4}, {0, 2, false, 0}, {2, 2, false, 2}, {1, 0, true, 0}, {4, 5, true, 5},
  };
  for (const auto& c : cases) {
    TForm1& f = Start("[Main]\r\nCD=0700\r\nVersion=" + std::to_string(c.edition) + "\r\n", c.language);
    f.FormShow();
    EXPECT_EQ(f.DisplayLanguage, c.after) << c.language << " on edition " << c.edition;
    EXPECT_FALSE(f.LanguageQuestion);
    // The answer to the question is kept even when it is the edition's language.
    EXPECT_EQ(Settings().ReadInteger(L"Main", L"Language3", -1), c.after);
  }
}

TEST_F(FormTest, LowColourWarningOnlyAtTheFirstStart) {
  for (int start = 0; start < 2; ++start) {
    TForm1& f = Start(kIssue0700);
    // Set by hand after Start, so the result does not depend on the screen the test runs on.
    f.ColorBits = 8;
    prompts.shown.clear();
    f.FormShow();
    const size_t warnings = std::count(prompts.shown.begin(), prompts.shown.end(),
                                       Shown{L"inform", f.LoadString(152)});
    // The first start saves LowColorWarning, and the second finds it in the same settings file.
    EXPECT_EQ(warnings, start == 0 ? 1u : 0u);
  }
  EXPECT_TRUE(Settings().ReadBool(L"Main", L"LowColorWarning", false));
}

TEST_F(FormTest, FullScreenQuestionIsAskedOnceWithDirectDraw) {
  TForm1& f = Start(kIssue0700);
  // Start stores this key to keep the question away, so it has to go before FormShow can ask.
  Settings().DeleteKey(L"Main", L"FullScreenQuestion");
  f.FormShow();
  EXPECT_EQ(std::count(prompts.shown.begin(), prompts.shown.end(), Shown{L"confirm", f.LoadString(180)}), 1);
  EXPECT_TRUE(Settings().ReadBool(L"Main", L"FullScreenQuestion", false));

  TForm1& without = Start(kIssue0700);
  Settings().DeleteKey(L"Main", L"FullScreenQuestion");
  without.HasDirectDraw = false;
  prompts.shown.clear();
  without.FormShow();
  EXPECT_EQ(std::count_if(prompts.shown.begin(), prompts.shown.end(), [](const Shown& s) { return s.kind == L"confirm"; }), 0);
  // Nothing is stored when nothing was asked, so the question stays open for a later start with
  // DirectDraw.
  EXPECT_FALSE(Settings().ValueExists(L"Main", L"FullScreenQuestion"));
}

TEST_F(FormTest, DirectXIsRecommendedOncePerIssue) {
  for (int start = 0; start < 2; ++start) {
    TForm1& f = Start(kIssue0700);
    // This name brings the recommendation even though Start has put the DirectX files in place.
    f.WindowsName = L"Windows NT";
    prompts.shown.clear();
    f.FormShow();
    const Shown recommendation{L"inform", f.LoadString(119)};
    EXPECT_EQ(std::count(prompts.shown.begin(), prompts.shown.end(), recommendation), start == 0 ? 1 : 0);
  }
  EXPECT_EQ(Settings().ReadInteger(L"Main", L"DXCheck0700", 0), 1);
  for (const wchar_t* key : {L"DXCheck0199", L"DXCheck0599", L"DXCheck0999"})
    EXPECT_EQ(Settings().ReadInteger(L"Main", key, 0), 1) << key;
}

// The nine keys of 1999 hold 1 after every start, whatever they held and however they are spelt.
TEST_F(FormTest, DirectXKeysOf1999AreOneAfterStart) {
  TForm1& f = Start(kIssue0700);
  Settings().WriteString(L"Main", L"DXCheck0299", L"0");
  // Key names in an ini file match in any case, so this is DXCheck0399 under another spelling.
  Settings().WriteString(L"Main", L"dxcheck0399", L"5");
  Settings().WriteString(L"Main", L"DXCheck0499", L"1");
  Settings().WriteString(L"Main", L"DXCheck0599", L"");
  f.FormShow();
  for (int month = 1; month <= 9; ++month) {
    const std::wstring key = L"DXCheck0" + std::to_wstring(month) + L"99";
    // Read as text, so that an empty value or a missing key cannot pass for 1.
    EXPECT_EQ(Settings().ReadString(L"Main", key, L"<missing>"), L"1") << key;
  }
}

TEST_F(FormTest, DirectXVersionsDecide) {
  const struct {
    const wchar_t* installed;  // nullptr: no value
    const char* required;
    bool old;
  } cases[] = {{L"4.06.02.0436", "4.05.00.0155", false}, {L"4.05.00.0155", "4.06.00.0318", true},
               {nullptr, "4.05.00.0155", true},           {L"4.05.00.0155", "", false}};
  // An installed version below the required one is old, and so is a missing one; with no version
  // required, nothing is old.
  for (const auto& c : cases) {
    TForm1& f = Start("[Main]\r\nCD=0800\r\nDXVersion=" + std::string(c.required) + "\r\n");
    const RegKey key = RegKey::Create(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\DirectX");
    // The registry is shared by the cases, so a version left by an earlier one has to be removed.
    if (c.installed) key.WriteString(L"Version", c.installed);
    else RegDeleteValueW(key.Handle(), L"Version");
    f.FormShow();
    EXPECT_EQ(f.IsOldDirectX(), c.old) << c.required;
    EXPECT_EQ(Settings().ReadInteger(L"Main", L"DXCheck0800", 0), c.old ? 1 : 0) << c.required;
    // Every case uses issue 0800, so a key left at 1 would spoil the next case's check.
    Settings().DeleteKey(L"Main", L"DXCheck0800");
  }
}

TEST_F(FormTest, CzechEditionReadsItsInfoText) {
  TForm1& f = Start(kIssue0700);
  WriteMenuFile(L"info.txt", "V\xEDtejte\r\n\r\nna CD\r\n");
  f.FormShow();
  // The blank line in the middle is kept, while the line break at the end adds no further line.
  EXPECT_EQ(f.InfoTextLines, (std::vector<std::wstring>{L"Vítejte", L"", L"na CD"}));
}

TEST_F(FormTest, MissingInfoTextIsReportedByName) {
  TForm1& f = Start(kIssue0700);
  f.FormShow();
  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown.back().kind, L"error");
  EXPECT_NE(prompts.shown.back().text.find(L"info.txt"), std::wstring::npos);
  EXPECT_TRUE(f.InfoTextLines.empty());
  EXPECT_EQ(f.DemoCount, 2) << "the rest of the start is not affected";
}

}  // namespace
}  // namespace zarvo

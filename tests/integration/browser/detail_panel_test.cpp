// The detail fillers: what each shows for its record, by language, flags, installed state and
// disc.
#include "browser_fixture.h"

namespace zarvo::testing {
namespace {

// Opens one prepared record in a real window and reads the labels and buttons back. Tests call
// ShowDemo several times on the same form, so a filler must also undo what the case before it left
// behind, not only show its own marks.
class DetailPanelTest : public BrowserTest {
 protected:
  // Demo 1 as given, opened on the Demos page.
  void ShowDemo(const CatalogueItem& demo, int language = 0) {
    // AddDemos rewrites both entries, so the record under test goes in after it; the other way
    // round, entry 1 would be the plain "Demo 01" again. Entry 2 stays plain, for the tests that
    // click the second row.
    AddDemos(2);
    Entry(form.DemoTable, 1) = demo;
    // Set before the page opens: most tests read the panel straight after SetDemosPage, without a
    // further PageSelect.
    form.DisplayLanguage = language;
    form.SetDemosPage();
  }
};

// A trailer names its maker twice, above the picture and in the technical note; the heading over
// the picture stays empty, the trailer's name being its list row.
TEST_F(DetailPanelTest, TrailerShowsItsMakerAndLeavesTheHeadingEmpty) {
  // Each text carries its record's number, so a filler that read trailer 1 while trailer 2 is
  // selected would fail on the maker and on the description.
  for (int n = 1; n <= 2; ++n) {
    MovieItem& movie = Entry(form.MovieTable, n);
    movie.Name = Numbered(L"Trailer", n);
    movie.Firm = L"Maker " + std::to_wstring(n);
    movie.Describe0 = L"English about trailer " + std::to_wstring(n);
    movie.DescribeLocal = L"Local about trailer " + std::to_wstring(n);
    movie.Picture = L"NUL";
  }
  form.MovieCount = 2;
  // Language 4 shows the local text of a trailer, where a demo in the same language shows its
  // Describe4.
  for (const auto& [language, description] :
       {std::pair{0, L"English about trailer 2"}, {4, L"Local about trailer 2"}}) {
    form.DisplayLanguage = language;
    form.SetFilmsPage();
    // Writing SelectedItem does not go through a click, so PageSelect is called by hand to fill
    // the panel for trailer 2.
    form.SelectedItem = 2;
    form.PageSelect();
    EXPECT_EQ(form.DemoNameLabel.Caption(), L"");
    EXPECT_EQ(form.FirmLabel.Caption(), L"Maker 2");
    EXPECT_EQ(form.TechLabel.Caption(), L"Maker 2");
    EXPECT_EQ(form.TextLabel.Caption(), description) << "language " << language;
    EXPECT_TRUE(form.RunButton.Visible());
  }
}

// The flags value is a code, not a set of bits: 3 gives the Czech mark, not 3Dfx and Direct3D
// together. Ten more adds the network mark, so 12 is Direct3D (2) with network. 6 and 14 show
// nothing, and 14 has no network mark either. Code 4 has its own test below.
TEST_F(DetailPanelTest, DemoFlagsShowTheirMarks) {
  const struct {
    int32_t flags;
    int language;
    const wchar_t* accelerator;  // nullptr: hidden
    COLORREF acceleratorColour;
    const wchar_t* czech;        // nullptr: hidden
    bool network;
  } cases[] = {
      {0, 0, nullptr, 0, nullptr, false},
      {1, 0, L"3Dfx", kWhite, nullptr, false},
      {2, 0, L"Direct3D", kWhite, nullptr, false},
      {3, 0, nullptr, 0, L"Czech", false},
      {3, 1, nullptr, 0, L"Česky", false},
      {5, 0, L"Pouze DOS", kYellow, nullptr, false},
      {1, 0, L"3Dfx", kWhite, nullptr, false},  // after the yellow DOS mark
      {10, 0, nullptr, 0, nullptr, true},
      {11, 0, L"3Dfx", kWhite, nullptr, true},
      {12, 0, L"Direct3D", kWhite, nullptr, true},
      {13, 0, nullptr, 0, L"Czech", true},
      {6, 0, nullptr, 0, nullptr, false},
      {14, 0, nullptr, 0, nullptr, false},
  };
  // The order of the rows matters, because they share one window: the second row with flags 1
  // follows the yellow DOS mark and fails if the colour is not set back to white.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flags " << c.flags << ", language " << c.language);
    CatalogueItem demo = Item(L"Flagged");
    demo.Flags = c.flags;
    ShowDemo(demo, c.language);
    EXPECT_EQ(form.Label3D.Visible(), c.accelerator != nullptr);
    // Text and colour are compared only while the mark shows; a hidden label may keep those of an
    // earlier case.
    if (c.accelerator) {
      EXPECT_EQ(form.Label3D.Caption(), c.accelerator);
      EXPECT_EQ(form.Label3D.Font().Color, c.acceleratorColour);
    }
    EXPECT_EQ(form.LabelCZ.Visible(), c.czech != nullptr);
    if (c.czech) {
      EXPECT_EQ(form.LabelCZ.Caption(), c.czech);
    }
    EXPECT_EQ(form.LabelNet.Visible(), c.network);
  }
}

// Expected texts come from LanguageText in the form's current language, so the test fixes which
// text number is used and not its wording. Code 4 has a caption but an empty hint, while code 2
// has a hint as well.
TEST_F(DetailPanelTest, UnplayableDemoAndHints) {
  CatalogueItem demo = Item(L"Broken");
  demo.Flags = 4;
  ShowDemo(demo);
  EXPECT_TRUE(form.Label3D.Visible());
  EXPECT_EQ(form.Label3D.Caption(), form.LanguageText(90));
  EXPECT_EQ(form.Label3D.Hint(), L"");
  // ShowDemo copies the record into the table, so a change to this local one shows only after
  // another call.
  demo.Flags = 2;
  ShowDemo(demo);
  EXPECT_EQ(form.Label3D.Hint(), form.LanguageText(58));
  EXPECT_TRUE(form.Label3D.ShowHint());
  EXPECT_TRUE(form.TechLabel.ShowHint());
  EXPECT_EQ(form.TechLabel.Hint(), form.LanguageText(54));
}

// The word for card is added when the only "3D" stands at the very end: "P166, 3D" becomes "P166,
// 3D card", or "karta" in languages 1 and 4. "3Dfx only" does not end in it, and "3D or 3D" stays
// as it is although it does, having an earlier one.
TEST_F(DetailPanelTest, TechnicalNoteNamesTheCardAfterAFinal3D) {
  const struct {
    const wchar_t* tech;
    int language;
    const wchar_t* shown;
  } cases[] = {
      {L"P166, 3D", 0, L"P166, 3D card"},   {L"P166, 3D", 1, L"P166, 3D karta"},
      {L"P166, 3D", 4, L"P166, 3D karta"},  {L"P166, 3D", 2, L"P166, 3D card"},
      {L"3Dfx only", 0, L"3Dfx only"},      {L"3D or 3D", 0, L"3D or 3D"},
      {L"P200", 0, L"P200"},
  };
  for (const auto& c : cases) {
    CatalogueItem demo = Item(L"Tech");
    demo.TechInfo = c.tech;
    ShowDemo(demo, c.language);
    EXPECT_EQ(form.TechLabel.Caption(), c.shown) << c.tech << ", language " << c.language;
  }
}

// Language 0 takes Describe0, 4 takes Describe4, and 1, 2, 3, 5 and 6 take DescribeLocal. For 7
// the filler leaves the label alone.
TEST_F(DetailPanelTest, DescriptionFollowsTheDisplayLanguage) {
  const struct {
    int language;
    const wchar_t* text;
  } cases[] = {{0, L"English about D"}, {4, L"Slovak about D"}, {1, L"Local about D"}, {2, L"Local about D"},
               {3, L"Local about D"},   {5, L"Local about D"},  {6, L"Local about D"}, {7, L"kept"}};
  for (const auto& c : cases) {
    // A known caption before each case tells a label that was written from one that was left
    // alone. Without it, language 7 would still show "Local about D" from the case before.
    form.TextLabel.SetCaption(L"kept");
    ShowDemo(Item(L"D"), c.language);
    EXPECT_EQ(form.TextLabel.Caption(), c.text) << "language " << c.language;
  }
}

// The first row has a readme and still expects its button hidden: for a demo, the readme is
// offered only once it is installed. Install changes its text from 42 to 43 when an installed game
// has a setup program, and disappears when it has none.
TEST_F(DetailPanelTest, ActionButtonsFollowTheInstalledState) {
  const struct {
    const char* what;
    bool notInstalled, canRun, canUninstall;
    const wchar_t* setup;
    const wchar_t* readme;
    int installText;  // 0: Install hidden
    bool run, uninstall, readmeShown;
  } cases[] = {
      {"not installed", true, false, false, L"", L"README.TXT", 42, false, false, false},
      {"installed, no setup", false, true, true, L"", L"README.TXT", 0, true, true, true},
      {"installed with setup", false, true, false, L"SETUP.EXE", L"", 43, true, false, false},
      {"installed, only uninstall", false, false, true, L"", L"", 0, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CatalogueItem demo = Item(L"Game");
    demo.SetupName = c.setup;
    demo.ReadmeName = c.readme;
    // Installed where its program still is, so the filler does not look again.
    demo.InstalledDir = windows.Path() + L"game";
    demo.GameName = L"GAME.EXE";
    // The file has to match InstalledDir and GameName together, or the program would not be found
    // where the record says it is.
    windows.WriteFile(L"game\\GAME.EXE");
    ShowDemo(demo);
    // The state as detection would leave it; the filler shows what it says.
    CatalogueItem& shown = Entry(form.DemoTable, 1);
    // These writes go through a reference into the table, which is what PageSelect reads; changing
    // the local demo here would have no effect. They come after ShowDemo so that nothing done
    // while the page opens can replace them.
    shown.InstalledDir = demo.InstalledDir;
    shown.NotInstalled = c.notInstalled;
    shown.CanRun = c.canRun;
    shown.CanUninstall = c.canUninstall;
    form.PageSelect();
    EXPECT_EQ(form.InstallButton.Visible(), c.installText != 0);
    if (c.installText) {
      EXPECT_EQ(form.InstallButton.Caption(), form.LanguageText(c.installText));
    }
    EXPECT_EQ(form.RunButton.Visible(), c.run);
    EXPECT_EQ(form.UnButton.Visible(), c.uninstall);
    EXPECT_EQ(form.ReadmeButton.Visible(), c.readmeShown);
  }
}

// The notice needs an issue of two discs and a record whose CD differs from the disc in the drive,
// here 2 against 1.
TEST_F(DetailPanelTest, ItemOnTheOtherDiscIsGreyWithANotice) {
  const struct {
    int language;
    const wchar_t* notice;
  } cases[] = {{1, L"NALEZNETE NA DRUHÉM CD!"}, {0, L"CAN BE FOUND ON CD NUMBER 2!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "language " << c.language);
    form.DiscCount = 2;
    form.DiscNumber = 1;
    CatalogueItem demo = Item(L"Far");
    demo.CD = 2;
    // A technical note of its own, so that the notice is seen to take its place.
    demo.TechInfo = L"P200";
    // Flag 1 brings up the 3Dfx mark, which is otherwise white, so that its grey can be checked
    // too.
    demo.Flags = 1;
    ShowDemo(demo, c.language);
    EXPECT_EQ(form.DemosLabel[1].Font().Color, kGrey);
    EXPECT_EQ(form.TechLabel.Caption(), c.notice);
    EXPECT_EQ(form.TechLabel.Font().Color, kWhite) << "the notice keeps its colour";
    for (const ui::Label* label : {&form.DemoNameLabel, &form.FirmLabel, &form.InstallButton, &form.TextLabel,
                                   &form.Label3D})
      EXPECT_EQ(label->Font().Color, kGrey);
    // Demo 2 is on this disc: everything white again.
    ClickRow(2);
    EXPECT_EQ(form.DemoNameLabel.Font().Color, kWhite);
    EXPECT_EQ(form.InstallButton.Font().Color, kWhite);
    // Item gives demo 2 no technical note, so the label must come out empty and not keep the
    // notice.
    EXPECT_EQ(form.TechLabel.Caption(), L"");
  }
}

// DiscCount is still 1 from SetUp, so a record marked for CD 2 counts as present and keeps its own
// technical note.
TEST_F(DetailPanelTest, OneDiscIssueNeverShowsTheNotice) {
  CatalogueItem demo = Item(L"Near");
  demo.CD = 2;
  demo.TechInfo = L"P200";
  ShowDemo(demo);
  EXPECT_EQ(form.DemoNameLabel.Font().Color, kWhite);
  EXPECT_EQ(form.TechLabel.Caption(), L"P200");
}

// The date code is two digits of month and two of year: "0798" reads as July 98 in language 0.
TEST_F(DetailPanelTest, DemoHeadingFirmAndDate) {
  CatalogueItem demo = Item(L"Short");
  demo.Date = L"0798";
  ShowDemo(demo);
  EXPECT_EQ(form.DemoNameLabel.Caption(), L"Short") << "no full name: the short one";
  EXPECT_EQ(form.FirmLabel.Caption(), L"Firm of Short");
  EXPECT_EQ(form.DateLabel.Caption(), L"July 98");
  EXPECT_EQ(form.DateLabel2.Caption(), L"Date of release: ");
  EXPECT_TRUE(form.DateLabel2.Visible());
  demo.FullName = L"The Long Title";
  ShowDemo(demo);
  EXPECT_EQ(form.DemoNameLabel.Caption(), L"The Long Title");
}

// The same codes mean less here than for demos: 4 and 5 show no mark, and 13, which gives a demo
// both the Czech and the network mark, shows neither. 12 still gives two marks.
TEST_F(DetailPanelTest, FullVersionsKnowFewerFlags) {
  const struct {
    int32_t flags;
    bool accelerator, czech, network;
  } cases[] = {{1, true, false, false}, {4, false, false, false}, {5, false, false, false},
               {3, false, true, false}, {13, false, false, false}, {12, true, false, true}};
  for (const auto& c : cases) {
    AddFulls(2);
    Entry(form.FullTable, 1).Flags = c.flags;
    // A valid date is supplied on purpose: the empty label then shows that full versions have no
    // date, not that the record lacked one.
    Entry(form.FullTable, 1).Date = L"0798";
    form.SetFullsPage();
    EXPECT_EQ(form.Label3D.Visible(), c.accelerator) << c.flags;
    EXPECT_EQ(form.LabelCZ.Visible(), c.czech) << c.flags;
    EXPECT_EQ(form.LabelNet.Visible(), c.network) << c.flags;
    EXPECT_EQ(form.DateLabel.Caption(), L"") << c.flags;
  }
}

// InstallType 0 marks a work that is only read, so its single button is Readme, even though Item
// leaves it not installed. The second work, with InstallType 2, gets Install instead.
TEST_F(DetailPanelTest, ReadersWorkOnlyToBeReadOffersReadme) {
  form.DisplayLanguage = 1;
  for (int n = 1; n <= 2; ++n) Entry(form.ReaderTable, n) = Item(Numbered(L"Reader", n));
  form.ReaderCount = 2;
  CatalogueItem& work = Entry(form.ReaderTable, 1);
  work.InstallType = 0;
  work.ReadmeName = L"CTI.TXT";
  work.InstallDir = L"E:\\Readers\\Poem";
  work.Firm = L"Novák";
  Entry(form.ReaderTable, 2).InstallType = 2;
  form.SetReadersPage();
  EXPECT_TRUE(form.ReadmeButton.Visible()) << "even not installed";
  EXPECT_FALSE(form.InstallButton.Visible());
  EXPECT_FALSE(form.RunButton.Visible());
  EXPECT_FALSE(form.UnButton.Visible());
  // The work is a reference into the table, so this sees what the filler wrote there: InstalledDir
  // was not set above and now equals InstallDir.
  EXPECT_EQ(work.InstalledDir, L"E:\\Readers\\Poem");
  EXPECT_EQ(form.TechLabel.Caption(), L"Autor: Novák");
  EXPECT_EQ(form.TextLabel.Caption(), L"Local about Reader 01");
  ClickRow(2);
  EXPECT_TRUE(form.InstallButton.Visible());
  EXPECT_EQ(form.InstallButton.Caption(), L"Instaluj");
  EXPECT_FALSE(form.ReadmeButton.Visible());
}

// Both records hold nothing but a name, so the difference between the two panels comes from the
// row and not from installer or readme fields.
TEST_F(DetailPanelTest, ThemesFirstEntryRunsTheThemesProgram) {
  for (int n = 1; n <= 2; ++n) Entry(form.ThemeTable, n).Name = Numbered(L"Theme", n);
  form.ThemeCount = 2;
  form.SetThemesPage();
  EXPECT_TRUE(form.RunButton.Visible());
  EXPECT_FALSE(form.InstallButton.Visible());
  EXPECT_FALSE(form.Image1.Visible());
  EXPECT_TRUE(form.UpdatesVersionLabel.Visible());
  EXPECT_EQ(form.UpdatesVersionLabel.Caption(), form.LanguageText(38));
  ClickRow(2);
  EXPECT_FALSE(form.RunButton.Visible());
  EXPECT_TRUE(form.InstallButton.Visible());
  EXPECT_TRUE(form.Image1.Visible());
  EXPECT_FALSE(form.UpdatesVersionLabel.Visible());
}

// Each button depends on its own field: the first update has only an installer, the second only a
// readme, and clicking across must hide one button and show the other.
TEST_F(DetailPanelTest, UpdatesShowNameAndVersionAndOfferWhatTheyHave) {
  Entry(form.UpdateTable, 1) = {L"Patch", L"1.02", L"PATCH.EXE", L"", 0};
  Entry(form.UpdateTable, 2) = {L"Notes", L"2.0", L"", L"NOTES.TXT", 0};
  form.UpdateCount = 2;
  form.SetUpdatesPage();
  EXPECT_EQ(form.UpdatesVersionLabel.Caption(), L"Patch 1.02");
  EXPECT_TRUE(form.InstallButton.Visible());
  EXPECT_FALSE(form.ReadmeButton.Visible());
  ClickRow(2);
  EXPECT_EQ(form.UpdatesVersionLabel.Caption(), L"Notes 2.0");
  EXPECT_FALSE(form.InstallButton.Visible());
  EXPECT_TRUE(form.ReadmeButton.Visible());
}

// Unlike a demo, shareware offers its readme without being installed, and shows Install only when
// the record names an installer.
TEST_F(DetailPanelTest, SharewareAndDriversOfferInstallerAndReadme) {
  AddShareware(2);
  Entry(form.ShareTable, 1).InstallName = L"SETUP.EXE";
  Entry(form.ShareTable, 2).ReadmeName = L"READ.ME";
  form.SetSharewarePage();
  EXPECT_TRUE(form.InstallButton.Visible());
  EXPECT_EQ(form.InstallButton.Caption(), form.LanguageText(42));
  EXPECT_FALSE(form.ReadmeButton.Visible());
  EXPECT_EQ(form.DemoNameLabel.Caption(), L"") << "shareware has no heading";
  ClickRow(2);
  EXPECT_FALSE(form.InstallButton.Visible());
  EXPECT_TRUE(form.ReadmeButton.Visible());

  AddDrivers(2);
  // A driver's technical text appears in the version label, the one that updates fill with name
  // and version.
  Entry(form.DriverTable, 1).TechInfo = L"Version 4.1";
  Entry(form.DriverTable, 1).InstallName = L"DRV.EXE";
  form.SetDriversPage();
  EXPECT_EQ(form.UpdatesVersionLabel.Caption(), L"Version 4.1");
  EXPECT_TRUE(form.InstallButton.Visible());
}

}  // namespace
}  // namespace zarvo::testing

// Opening pages from the section menu: what each page shows, what a switch resets, and the clicks
// the menu refuses.
#include "browser_fixture.h"

namespace zarvo::testing {
namespace {

// Opens the browser's pages, mostly by menu clicks, and checks what a switch must set afresh: the
// selection, the rows, the frames, the thumb, and the picture, text and Explorer controls. The
// tables, counts and disc numbers are filled in before Start, which opens on the Demos page. Later
// clicks on one form build on the page left by the click before, so the order of the cases
// matters. The other tests cover clicks that must change nothing and pages with one item or none.
class PageSwitchTest : public BrowserTest {
 protected:
  void FillEverySection() {
    // Demos get three items and the other sections two, so row 3 tells whether a switch cleared
    // the rows of the page before.
    AddDemos(3);
    AddFulls(2);
    AddShareware(2);
    AddDrivers(2);
    for (int n = 1; n <= 2; ++n) {
      Entry(form.UpdateTable, n).Name = Numbered(L"Update", n);
      Entry(form.MovieTable, n).Name = Numbered(L"Trailer", n);
      Entry(form.ShotTable, n).Name = Numbered(L"Shot", n);
      Entry(form.ThemeTable, n).Name = Numbered(L"Theme", n);
    }
    // The counts are set by hand and must match the two entries written by the loop.
    form.UpdateCount = form.MovieCount = form.ShotCount = form.ThemeCount = 2;
  }
};

TEST_F(PageSwitchTest, EveryMenuEntryOpensItsPage) {
  FillEverySection();
  Start();
  const struct {
    uint8_t page;
    bool picture, centredText, explorer;
    int centredTextNumber;  // 0: the caption is the filler's
    const wchar_t* firstRow;
  } cases[] = {
      {kFullsPage, true, false, false, 0, L"Full 01"},
      {kHotshotsPage, true, false, false, 0, L"Shot 01"},
      {kThemesPage, false, true, true, 38, L"Theme 01"},
      {kSharewarePage, false, true, true, 60, L"Share 01"},
      {kTrailersPage, true, false, true, 0, L"Trailer 01"},
      {kUpdatesPage, false, true, true, 0, L"Update 01"},
      {kDriversPage, false, true, true, 0, L"Driver 01"},
      {kDemosPage, true, false, true, 0, L"Demo 01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "page " << int(c.page));
    // Moved off item 1 so that the check for 1 below proves the switch resets the selection.
    form.SelectedItem = 2;
    ClickMenu(c.page);
    EXPECT_EQ(form.CurrentPage, c.page);
    EXPECT_EQ(form.CurrentEntry, MenuEntryOf(c.page));
    EXPECT_EQ(form.SelectedItem, 1);
    EXPECT_EQ(form.ListTop, 1);
    EXPECT_EQ(form.DemosLabel[1].Caption(), c.firstRow);
    EXPECT_EQ(form.DemosLabel[3].Caption(), c.page == kDemosPage ? L"Demo 03" : L"");
    EXPECT_EQ(form.Image1.Visible(), c.picture);
    EXPECT_EQ(form.UpdatesVersionLabel.Visible(), c.centredText);
    if (c.centredTextNumber != 0) {
      EXPECT_EQ(form.UpdatesVersionLabel.Caption(), form.LanguageText(c.centredTextNumber));
    }
    EXPECT_EQ(form.ExplorerLabel.Visible(), c.explorer);
    EXPECT_TRUE(form.JezdecPicture.Visible()) << "two or more items";
    // Row 1 carries the grey frame and no label the cursor frame.
    EXPECT_EQ(form.MarkedRow, 1);
    EXPECT_EQ(form.CursorTarget, 0);
    EXPECT_FALSE(form.DetailBusy);
    EXPECT_EQ(FrameCorner(form.DemosLabel[1]), kGrey);
    EXPECT_EQ(FrameBottomRight(form.DemosLabel[1]), kGrey);
  }
}

TEST_F(PageSwitchTest, SharewareAndUpdatesKeepTheirPageText) {
  FillEverySection();
  Start();
  ClickMenu(kSharewarePage);
  EXPECT_EQ(form.TextLabel.Caption(), L"English about Share 01") << "the filler replaces text 13";
  ClickMenu(kUpdatesPage);
  EXPECT_EQ(form.TextLabel.Caption(), form.LanguageText(61));
  // The name is followed by a space and the version; these entries have no version, so the space
  // stays at the end.
  EXPECT_EQ(form.UpdatesVersionLabel.Caption(), L"Update 01 ");
}

TEST_F(PageSwitchTest, RefusedMenuClicksChangeNothing) {
  FillEverySection();
  Start();
  const int shareware = MenuEntryOf(kSharewarePage);
  // The page already shown is not refilled.
  form.DemosLabel[1].SetCaption(L"marker");
  ClickMenu(kDemosPage);
  EXPECT_EQ(form.DemosLabel[1].Caption(), L"marker");

  const struct {
    const char* why;
    bool TForm1::*flag;
  } refusals[] = {{"a detail filler runs", &TForm1::DetailBusy},
                  {"the language question runs", &TForm1::LanguageQuestion}};
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.why);
    // Each flag is raised alone and lowered again, so a refusal can come only from the flag named
    // in the trace.
    form.*r.flag = true;
    ClickMenu(kSharewarePage);
    EXPECT_EQ(form.CurrentPage, kDemosPage);
    EXPECT_EQ(form.CurrentEntry, 1);
    form.*r.flag = false;
  }
  // With both flags down the same entry opens, which shows that the flags caused the refusals
  // above.
  form.MainButtonClick(shareware);
  EXPECT_EQ(form.CurrentPage, kSharewarePage);
}

TEST_F(PageSwitchTest, AButtonPastTheMenuIsIgnored) {
  AddDemos(2);
  Start();
  ASSERT_EQ(form.MenuCount, 2) << "Demos and Installed";
  // The third button is visible although the menu has two entries, so the click does land on a
  // button and has to be refused by its number.
  ASSERT_TRUE(form.MainButton[3].Visible());
  Click(form.MainButton[3].Left() + 120, form.MainButton[3].Top() + 10);
  EXPECT_EQ(form.CurrentPage, kDemosPage);
  EXPECT_EQ(form.CurrentEntry, 1);
}

TEST_F(PageSwitchTest, ExplorerFollowsTheDiscInTheDrive) {
  FillEverySection();
  form.DiscCount = 2;
  // With disc 2 of 2 in the drive the Explorer label is hidden on the Shareware, Updates and
  // Themes pages but stays on the Drivers page.
  form.DiscNumber = 2;
  Start();
  const struct {
    uint8_t page;
    bool explorer;
  } cases[] = {{kSharewarePage, false}, {kUpdatesPage, false}, {kThemesPage, false}, {kDriversPage, true}};
  for (const auto& c : cases) {
    ClickMenu(c.page);
    EXPECT_EQ(form.ExplorerLabel.Visible(), c.explorer) << "page " << int(c.page);
  }
}

TEST_F(PageSwitchTest, ReadersPageWithoutWorksShowsOnlyItsText) {
  AddDemos(3);
  form.DisplayLanguage = 1;
  Start();
  // ReaderCount is left unset, so the page has nothing to list. The demos shown by Start give it
  // rows, a mark and a thumb to clear away, and text 65 takes the place of the list's details.
  form.SetReadersPage();
  EXPECT_EQ(form.CurrentPage, kReadersPage);
  EXPECT_TRUE(form.UpdatesVersionLabel.Visible());
  EXPECT_EQ(form.UpdatesVersionLabel.Caption(), form.LanguageText(65));
  EXPECT_EQ(form.UpdatesVersionLabel.Font().Color, kWhite);
  EXPECT_EQ(form.TextLabel.Caption(), L"");
  EXPECT_FALSE(form.ExplorerLabel.Visible());
  EXPECT_FALSE(form.JezdecPicture.Visible());
  EXPECT_EQ(form.MarkedRow, 0);
  EXPECT_EQ(form.CursorTarget, 0);
  for (int row = 1; row <= 15; ++row) EXPECT_EQ(form.DemosLabel[row].Caption(), L"") << row;
  EXPECT_EQ(FrameCorner(form.DemosLabel[1]), kArtBackground);
}

// Hidden is not enough: the thumb must also stand at 70, its place for item 1.
TEST_F(PageSwitchTest, ThumbOfAOneItemPageIsHiddenAtTheTop) {
  AddDemos(1);
  Start();
  EXPECT_FALSE(form.JezdecPicture.Visible());
  EXPECT_EQ(form.JezdecPicture.Top(), 70);
}

}  // namespace
}  // namespace zarvo::testing

// The long-text viewer on the Credits page and after it: which lines show, the arrows, tabs,
// long lines, the edition's code page, empty texts, and the repaints that keep or end the text.
#include "text_pages_fixture.h"

namespace zarvo::testing {
namespace {

class LongTextTest : public TextPagesTest {
 protected:
  void OpenCredits(const std::string& text) {
    WriteMenuFile(L"CREDITS.TXT", text);
    AddDemos(3);
    Start();
    prompts.shown.clear();  // the demos' pictures are not on this CD
    ClickControl(form.ZarvoLogoWhite);
    form.Update();
    ASSERT_EQ(form.CurrentPage, kCreditsPage);
  }
  int DrawnLines() const {
    int n = 0;
    while (n < 32 && LineDrawn(n)) ++n;
    return n;
  }
};

TEST_F(LongTextTest, ThirtyLinesShowWholeThirtyOneScrollToTheirEnd) {
  const struct {
    int lines;
    bool arrows;
    int drawn;
  } cases[] = {{30, false, 30}, {31, true, 29}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lines << " lines");
    OpenCredits(Lines(Numbered(c.lines)));
    EXPECT_TRUE(form.LongTextMode);
    EXPECT_EQ(form.LongTextTop, 0);
    EXPECT_EQ(form.BigDownSpot.Visible(), c.arrows);
    EXPECT_EQ(form.BigUpSpot.Visible(), c.arrows);
    EXPECT_EQ(DrawnLines(), c.drawn);
    ClickMenu(kDemosPage);
  }

  // 31 lines: each step down brings in one line, up to "Line 31" in the last row.
  OpenCredits(Lines(Numbered(31)));
  const std::vector<bool> line2 = Ink(1), line3 = Ink(2);
  PressArrow(form.BigUpSpot);
  EXPECT_EQ(form.LongTextTop, 0) << "the up arrow at the first line does nothing";
  PressArrow(form.BigDownSpot);
  EXPECT_EQ(form.LongTextTop, 1);
  EXPECT_EQ(Ink(0), line2) << "lines 2 to 30";
  EXPECT_TRUE(form.BigDownSpot.Visible());
  PressArrow(form.BigDownSpot);
  EXPECT_EQ(form.LongTextTop, 2);
  EXPECT_EQ(Ink(0), line3) << "lines 3 to 31";
  const std::vector<bool> lastRow = Ink(28);
  PressArrow(form.BigDownSpot);
  EXPECT_EQ(form.LongTextTop, 2) << "the last line is shown: the down arrow does nothing";
  EXPECT_EQ(Ink(28), lastRow);
  EXPECT_FALSE(LineDrawn(29)) << "never a 30th row beside the arrows";
  PressArrow(form.BigUpSpot);
  EXPECT_EQ(form.LongTextTop, 1);
  EXPECT_EQ(Ink(0), line2);
}

TEST_F(LongTextTest, TabsAreDrawnAsFiveSpacesEach) {
  OpenCredits(Lines({"ab\t\tcd", "ab          cd", "ab cd"}));
  EXPECT_FALSE(Ink(0).empty());
  EXPECT_EQ(Ink(0), Ink(1));
  EXPECT_NE(Ink(0), Ink(2));
}

TEST_F(LongTextTest, LongLinesEndInsideTheTextArea) {
  const std::string wide(120, 'W');
  // Short text: the line ends at the area's right edge. Long text: before the arrows' column.
  const struct {
    int lines;
    int firstFreeColumn;
  } cases[] = {{3, 484}, {40, 469}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lines << " lines");
    OpenCredits(Lines(std::vector<std::string>(static_cast<size_t>(c.lines), wide)));
    EXPECT_FALSE(InkColumns(1, kTextLeft, c.firstFreeColumn).empty());
    // Rows 1 to 26 lie between the two arrows; the column's own line is at 468, the frame's at 485.
    for (int n = 1; n <= 26 && n < c.lines; ++n)
      EXPECT_EQ(InkColumns(n, c.firstFreeColumn, 485), std::vector<int>{}) << "row " << n;
    ClickMenu(kDemosPage);
  }
}

TEST_F(LongTextTest, TextsInTheEditionsCodePageReadRight) {
  // "Šéfredaktor: Žluťoučký kůň" in code page 1250.
  OpenCredits("\x8A\xE9\x66redaktor: \x8Elu\x9Do\x75\xE8\x6B\xFD k\xF9\xF2\r\n");
  ASSERT_EQ(form.LongTextLines.size(), 1u);
  EXPECT_EQ(form.LongTextLines[0], L"Šéfredaktor: Žluťoučký kůň");
  EXPECT_TRUE(LineDrawn(0));
}

TEST_F(LongTextTest, AnEmptyFileAndAnEmptyListOnlyEraseTheArea) {
  OpenCredits("");
  EXPECT_EQ(form.LongTextLines, std::vector<std::wstring>{L""});
  EXPECT_EQ(DrawnLines(), 0);
  EXPECT_FALSE(form.BigDownSpot.Visible());

  ClickMenu(kDemosPage);
  ClickControl(form.ZarvoLogoWhite);
  WriteMenuFile(L"CREDITS.TXT", Lines(Numbered(40)));
  ClickMenu(kDemosPage);
  ClickControl(form.ZarvoLogoWhite);
  form.Update();
  ASSERT_TRUE(LineDrawn(0));
  // The Cheats page of an edition without its info text shows an empty list.
  form.InfoTextLines.clear();
  form.SetCheaterPage();
  form.Update();
  EXPECT_TRUE(form.LongTextLines.empty());
  EXPECT_EQ(DrawnLines(), 0);
  EXPECT_EQ(form.Pixel(300, 100), kTextBackground);
}

TEST_F(LongTextTest, EveryRepaintDrawsTheTextUntilAnotherPageEndsIt) {
  OpenCredits(Lines(Numbered(40)));
  PressArrow(form.BigDownSpot);
  const std::vector<bool> shown = Ink(0);
  form.Invalidate();
  form.Update();
  EXPECT_EQ(Ink(0), shown) << "the repaint draws from the scrolled top";
  EXPECT_TRUE(form.BigUpSpot.Visible());

  // Leaving for the Demos page repaints the area as that page shows it without any text.
  ClickMenu(kDemosPage);
  form.Update();
  EXPECT_FALSE(form.LongTextMode);
  EXPECT_FALSE(form.BigUpSpot.Visible());
  const auto area = [this] {
    std::vector<COLORREF> pixels;
    for (int y = 61; y < 478; ++y)
      for (int x = 209; x < 500; ++x) pixels.push_back(form.Pixel(x, y));
    return pixels;
  };
  const std::vector<COLORREF> left = area();
  form.Invalidate();
  form.Update();
  const std::vector<COLORREF> repainted = area();
  int differing = 0;
  for (size_t i = 0; i < left.size(); ++i) differing += left[i] != repainted[i];
  EXPECT_EQ(differing, 0) << "the text was gone before this repaint";
}

// The long text is framed on its own: the description's box and the panel's lines give way to
// the text area's frame, and come back with the next page.
TEST_F(LongTextTest, TheTextAreaHasAFrameOfItsOwnUntilTheNextPage) {
  const struct {
    int x, y;
    bool white;  // on the Credits page; the Demos page shows the opposite
  } cases[] = {
      {215, 424, false},  // the panel's framing
      {340, 473, false},  // the description's box
      {238, 200, false},  // the panel's left side
      {485, 300, true},   // the text area's frame, right
      {210, 200, true},   // and left
  };
  OpenCredits(Lines(Numbered(3)));
  for (const bool credits : {true, false}) {
    form.Repaint();
    for (const auto& c : cases)
      EXPECT_EQ(form.Pixel(c.x, c.y) == kWhite, c.white == credits)
          << "(" << c.x << ", " << c.y << ") on the " << (credits ? "Credits" : "Demos") << " page";
    ClickMenu(kDemosPage);
  }
}

TEST_F(LongTextTest, MissingCreditsAreReportedAndThePageStopsThere) {
  AddDemos(3);
  Start();
  prompts.shown.clear();
  ReportHandlerErrorsToTheUser();
  ClickControl(form.ZarvoLogoWhite);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].kind, L"error");
  EXPECT_NE(prompts.shown[0].text.find(L"CREDITS.TXT"), std::wstring::npos);
  EXPECT_FALSE(form.LongTextMode);
  EXPECT_EQ(form.CurrentPage, kDemosPage);
}

// A second read while one is under way (its window answering meanwhile) gives up: the page
// shown stays as it is.
TEST_F(LongTextTest, ASecondReadDuringOneGivesUpAndLeavesThePage) {
  WriteMenuFile(L"CREDITS.TXT", Lines({"Credits"}));
  AddDemos(3);
  Start();
  prompts.shown.clear();
  form.TextReadRunning = true;
  ClickControl(form.ZarvoLogoWhite);
  EXPECT_EQ(form.CurrentPage, kDemosPage);
  EXPECT_FALSE(form.LongTextMode);
  form.TextReadRunning = false;
  ClickControl(form.ZarvoLogoWhite);
  EXPECT_EQ(form.CurrentPage, kCreditsPage);
  EXPECT_EQ(form.LongTextLines, std::vector<std::wstring>{L"Credits"});
}

}  // namespace
}  // namespace zarvo::testing

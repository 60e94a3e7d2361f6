// The Cheats and Cheat list pages on a real database file: the index, the games of a row, the
// way back, a game's cheats, and what the print label does without a printer.
#include "text_pages_fixture.h"

namespace zarvo::testing {
namespace {

class CheatsPagesTest : public TextPagesTest {
 protected:
  void SetUp() override {
    TextPagesTest::SetUp();
    WriteCheats({
        {"Quake", {"god", "", "impulse 9"}},
        {"Doom", {"idkfa"}},
        {"QUAKE", {"the second heading of the same game"}},
        {"Quest for Glory", {"ctrl+alt+c"}},
        {"quiet", {"a name in lower case"}},
        {"1602 A.D.", {"shift+ctrl+alt+F12"}},
        {"3D Ultra", {"hole"}},
        {"Long walkthrough",
         [] {
           std::vector<std::string> lines;
           for (int n = 1; n <= 40; ++n) lines.push_back("mission " + std::to_string(n));
           return lines;
         }()},
        {"Loot", {"one line"}},
    });
    WriteMenuFile(L"-historie-.txt", Lines({"History", "of the database"}));
    form.InfoTextLines = {L"Welcome", L"to the cheats"};
    form.DisplayLanguage = 1;  // the cheats have their menu entry in Czech and Slovak menus
    AddDemos(3);
    Start();
    prompts.shown.clear();  // the demos' pictures are not on this CD
  }
  // The Cheat list page of index row `row`, opened as the user opens it: the menu's Cheats entry
  // unless its page is shown, then a letter's row by the letter search, the history and digits
  // rows (no letter) by Home and Down; then Enter.
  void OpenRow(int row) {
    if (form.CurrentPage != kCheatsPage) ClickMenu(kCheatsPage);
    ASSERT_EQ(form.CurrentPage, kCheatsPage);
    if (row < kFirstLetterRow) {
      Key(VK_HOME);
      for (int down = 1; down < row; ++down) Key(VK_DOWN);
    } else {
      Key(static_cast<WORD>('A' + row - kFirstLetterRow));
    }
    ASSERT_EQ(form.SelectedItem, row);
    Key(VK_RETURN);
    form.Update();
  }
  void Key(WORD key) { SendMessageW(form.Handle(), WM_KEYDOWN, key, 1); }
  static constexpr int kFirstLetterRow = 3;  // after the history and the digits
  std::vector<std::wstring> Rows() const {
    std::vector<std::wstring> rows;
    for (int row = 1; row <= 15 && !form.DemosLabel[row].Caption().empty(); ++row)
      rows.push_back(form.DemosLabel[row].Caption());
    return rows;
  }
};

TEST_F(CheatsPagesTest, IndexShowsItsRowsAndTheInfoText) {
  ClickMenu(kCheatsPage);
  form.Update();
  EXPECT_EQ(form.CurrentPage, kCheatsPage);
  EXPECT_EQ(form.CheatIndexCount, 28);
  EXPECT_EQ(form.AssignTempNumber(kCheatsPage), 28);
  EXPECT_EQ(form.DemosLabel[1].Caption(), L"-historie-");
  EXPECT_EQ(form.DemosLabel[2].Caption(), L"0");
  EXPECT_EQ(form.DemosLabel[15].Caption(), L"M");
  EXPECT_EQ(form.LongTextLines, form.InfoTextLines);
  EXPECT_TRUE(form.LongTextMode);
  EXPECT_TRUE(LineDrawn(0));
  EXPECT_FALSE(form.ExplorerLabel.Visible());
  EXPECT_TRUE(form.TechLabel.Visible());
  EXPECT_EQ(form.MarkedRow, 1);
}

TEST_F(CheatsPagesTest, EachRowListsItsGamesAndLeadsBackToItself) {
  const struct {
    int row;
    std::vector<std::wstring> games;
    int top;  // of the Cheats page on the way back
  } cases[] = {
      {19, {L"..", L"quake", L"quest for glory"}, 14},  // Q: one row for Quake and QUAKE; not "quiet"
      {2, {L"..", L"1602 a.d.", L"3d ultra"}, 2},
      {6, {L"..", L"doom"}, 6},
      {14, {L"..", L"long walkthrough", L"loot"}, 14},
      {4, {L".."}, 4},  // B: no game
      {1, {L".."}, 1},  // the history row lists no game
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row);
    OpenRow(c.row);
    EXPECT_EQ(form.CurrentPage, kCheatListPage);
    EXPECT_EQ(form.CheatGames, c.games);
    EXPECT_EQ(form.CheatGameCount, static_cast<int32_t>(c.games.size()));
    EXPECT_EQ(Rows(), c.games);
    EXPECT_EQ(form.MarkedRow, 1);
    // ".." on row 1 is selected: a click on it leads back to the row just left.
    ClickRow(1);
    EXPECT_EQ(form.CurrentPage, kCheatsPage);
    EXPECT_EQ(form.SelectedItem, c.row);
    EXPECT_EQ(form.ListTop, c.top);
    EXPECT_EQ(form.MarkedRow, c.row - c.top + 1);
    EXPECT_EQ(form.LongTextLines, form.InfoTextLines);
  }
}

TEST_F(CheatsPagesTest, AGameShowsTheTextOfItsFirstHeading) {
  OpenRow(19);
  ClickRow(2);
  EXPECT_EQ(form.SelectedItem, 2);
  EXPECT_EQ(form.LongTextLines, (std::vector<std::wstring>{L"god", L" ", L"impulse 9"}));
  EXPECT_TRUE(LineDrawn(0));
  EXPECT_FALSE(LineDrawn(1)) << "an empty line is a blank line";
  EXPECT_TRUE(LineDrawn(2));
  EXPECT_EQ(form.CursorTarget, 2);

  // The game already shown keeps its text: the file is not read again.
  std::filesystem::remove(form.CdMenuDir + L"cheater.dat");
  form.PageSelect();
  EXPECT_TRUE(prompts.shown.empty()) << prompts.shown.front().text;
  EXPECT_EQ(form.LongTextLines[0], L"god");

  // "..": the text area is emptied, and there is nothing to print.
  form.ScrollListUp();
  form.Update();
  EXPECT_EQ(form.SelectedItem, 1);
  EXPECT_EQ(form.LongTextLines, std::vector<std::wstring>{L" "});
  EXPECT_FALSE(LineDrawn(0));
  EXPECT_FALSE(form.ExplorerLabel.Visible());
}

TEST_F(CheatsPagesTest, AShortTextAfterAScrolledLongOneStartsAtItsTop) {
  OpenRow(14);
  ClickRow(2);
  ASSERT_EQ(form.LongTextLines.size(), 40u);
  EXPECT_TRUE(form.BigDownSpot.Visible());
  PressArrow(form.BigDownSpot);
  PressArrow(form.BigDownSpot);
  EXPECT_EQ(form.LongTextTop, 2);
  ClickRow(3);
  form.Update();
  EXPECT_EQ(form.LongTextLines, std::vector<std::wstring>{L"one line"});
  EXPECT_EQ(form.LongTextTop, 0);
  EXPECT_TRUE(LineDrawn(0));
  EXPECT_FALSE(LineDrawn(1));
  EXPECT_FALSE(form.BigDownSpot.Visible());
}

TEST_F(CheatsPagesTest, TheHistoryRowShowsTheHistoryText) {
  OpenRow(1);
  EXPECT_EQ(form.LongTextLines, (std::vector<std::wstring>{L"History", L"of the database"}));
  EXPECT_TRUE(LineDrawn(1));
}

TEST_F(CheatsPagesTest, WithoutAPrinterThePrintLabelStaysHidden) {
  OpenRow(19);
  ClickRow(2);
  EXPECT_EQ(form.ExplorerLabel.Caption(), L"Vytiskni");
  EXPECT_FALSE(form.ExplorerLabel.Visible()) << "the test prefix has no printer";
}

TEST_F(CheatsPagesTest, TheDatabaseIsReadOnceForThePageAndItsGames) {
  OpenRow(19);
  ClickRow(2);
  // The CD's file goes away: the games chosen on the page come from what its entry read.
  std::filesystem::remove(form.CdMenuDir + L"cheater.dat");
  ClickRow(3);
  EXPECT_EQ(form.LongTextLines, std::vector<std::wstring>{L"ctrl+alt+c"});
  EXPECT_TRUE(prompts.shown.empty());
}

// A click on the menu while the database is read (here: waiting in the queue when the read lets
// the window answer) is refused as during a detail filler: the page being entered is completed.
TEST_F(CheatsPagesTest, AMenuClickDuringTheReadIsRefused) {
  ClickMenu(kCheatsPage);
  Key('Q');
  const int k = MenuEntryOf(kDemosPage);
  const LPARAM at = MAKELPARAM(form.MainButton[k].Left() + 120, form.MainButton[k].Top() + 10);
  PostMessageW(form.Handle(), WM_MOUSEMOVE, 0, at);
  PostMessageW(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(form.Handle(), WM_LBUTTONUP, 0, at);
  Key(VK_RETURN);
  app.ProcessMessages();
  EXPECT_EQ(form.CurrentPage, kCheatListPage);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"..", L"quake", L"quest for glory"}));
  EXPECT_FALSE(form.DetailBusy);
  EXPECT_FALSE(form.TextReadRunning);
}

TEST_F(CheatsPagesTest, AMissingDatabaseIsReportedByName) {
  std::filesystem::remove(form.CdMenuDir + L"cheater.dat");
  ReportHandlerErrorsToTheUser();
  ClickMenu(kCheatsPage);
  ClickRow(3);
  ASSERT_EQ(prompts.shown.size(), 1u) << prompts.shown[1].text;
  EXPECT_NE(prompts.shown[0].text.find(L"cheater.dat"), std::wstring::npos);
  EXPECT_EQ(form.CurrentPage, kCheatListPage);
}

}  // namespace
}  // namespace zarvo::testing

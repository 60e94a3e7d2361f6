// The key handler zone by zone, sent as real key messages: the list's keys and jumps, the action
// buttons' order, the picture, the section menu's wrap-around, the letter search, and Alt+Enter.
#include "navigation_fixture.h"

namespace zarvo::testing {
namespace {

// CursorTarget tells where the white frame is: a list row from 1 to 15, an action button's code,
// or 0 for none of these. MarkedRow is the row that keeps a grey frame while another zone has the
// keyboard. The tests check both, since a zone change has to move the one and set the other.
class KeyboardTest : public NavigationTest {
 protected:
  // The Updates page of count updates, opened from the menu; the list has the keyboard.
  void OpenUpdates(int count) {
    AddDemos(3);
    AddUpdates(count);
    Start();
    ClickMenu(kUpdatesPage);
    ASSERT_EQ(form.CurrentPage, kUpdatesPage);
    ListTakesTheKeyboard();
  }
  // The keyboard zones reached as the user reaches them. The pointer on the strip above the panel
  // gives the list the keyboard, on an action label the buttons, on a menu entry the menu.
  void ListTakesTheKeyboard() {
    Move(300, 20);
    ASSERT_EQ(form.FocusZone, 1);
  }
  void ButtonTakesTheKeyboard(const ui::Label& button) {
    MoveOver(button);
    ASSERT_EQ(form.FocusZone, 2);
  }
  // Entry 0 stands for the current entry, or the first one on a page that has no current entry.
  // The pointer only hovers there, so the page stays as it is.
  void MenuTakesTheKeyboard(int entry = 0) {
    if (entry == 0) entry = form.CurrentEntry != 0 ? form.CurrentEntry : 1;
    Move(form.MainButton[entry].Left() + 120, form.MainButton[entry].Top() + 10);
    ASSERT_EQ(form.FocusZone, 4);
  }
  // Zones 1, 2 and 4 as above (the Install label for the buttons). The picture's zone needs a
  // picture series, which a page of updates never has: it is set as such a page would leave it.
  void EnterZone(int zone) {
    switch (zone) {
      case 1: ListTakesTheKeyboard(); break;
      case 2: ButtonTakesTheKeyboard(form.InstallButton); break;
      case 3: form.FocusZone = 3; break;
      default: MenuTakesTheKeyboard(); break;
    }
  }
  // Checks that the selection, the scroll position, the row captions, the panel and the frame
  // agree. With item 40 selected and item 26 on top, the frame has to be on row 40 - 26 + 1 = 15.
  void ExpectSelection(int selected, int top) {
    EXPECT_EQ(form.SelectedItem, selected);
    EXPECT_EQ(form.ListTop, top);
    EXPECT_EQ(form.DemosLabel[1].Caption(), Numbered(L"Update", top)) << "row 1 shows item " << top;
    EXPECT_EQ(ShownUpdate(), Numbered(L"Update", selected) + L" v1") << "the panel shows the selection";
    EXPECT_EQ(form.CursorTarget, selected - top + 1) << "the cursor frame is on the selected row";
  }
  // Only these action buttons shown, in the picture's absence.
  void ShowOnlyButtons(std::initializer_list<ui::Label*> shown) {
    for (ui::Label* button : {&form.RunButton, &form.ReadmeButton, &form.InstallButton, &form.UnButton})
      button->SetVisible(std::find(shown.begin(), shown.end(), button) != shown.end());
  }
};

// The list shows 15 rows, so a page step of 14 keeps one item in view. From item 3, Page Down
// gives 17 and then 31. With 40 items the top stops at 26, which puts item 31 in row 6. The next
// step would reach 45 and is cut to 40.
TEST_F(KeyboardTest, PageDownAndUpMoveByFourteen) {
  OpenUpdates(40);
  Keys(VK_DOWN, 2);
  ExpectSelection(3, 1);
  // The steps build on one another: each starts from the selection and scroll position the one
  // before it left, so their order matters. The repeated last step in either direction shows that
  // the end of the list holds.
  const struct {
    WORD key;
    int selected, top;
  } steps[] = {{VK_NEXT, 17, 17}, {VK_NEXT, 31, 26}, {VK_NEXT, 40, 26}, {VK_NEXT, 40, 26},
               {VK_PRIOR, 26, 26}, {VK_PRIOR, 12, 12}, {VK_PRIOR, 1, 1}, {VK_PRIOR, 1, 1}};
  for (const auto& step : steps) {
    Key(step.key);
    SCOPED_TRACE(step.key == VK_NEXT ? "Page Down" : "Page Up");
    ExpectSelection(step.selected, step.top);
  }
}

// Four steps down select item 5, and 5 - 14 falls below the list, so the selection is cut to 1.
TEST_F(KeyboardTest, PageUpNearTheTopSelectsTheFirstItem) {
  OpenUpdates(20);
  Keys(VK_DOWN, 4);
  Key(VK_PRIOR);
  ExpectSelection(1, 1);
}

// End puts the last item in the bottom row: with 40 items the top becomes 40 - 15 + 1 = 26. Ten
// items fit on the screen, so there the top stays 1.
TEST_F(KeyboardTest, HomeAndEnd) {
  OpenUpdates(40);
  Key(VK_END);
  ExpectSelection(40, 26);
  EXPECT_EQ(form.DemosLabel[15].Caption(), Numbered(L"Update", 40));
  Key(VK_HOME);
  ExpectSelection(1, 1);

  OpenUpdates(10);
  Key(VK_END);
  ExpectSelection(10, 1);
}

// Sixteen items are one more than the rows, so the fifteenth step down scrolls the list by one. On
// the way back the top stays 2 until the step from item 2 to item 1.
TEST_F(KeyboardTest, ArrowsStepTheList) {
  OpenUpdates(16);
  Keys(VK_DOWN, 15);
  ExpectSelection(16, 2);
  Key(VK_DOWN);
  ExpectSelection(16, 2);
  Keys(VK_UP, 15);
  ExpectSelection(1, 1);
}

// SelectedItem and ListTop stay 1 even though there is no item 1. A key that computed its target
// from a count of 0 would move them to 0 or below.
TEST_F(KeyboardTest, ListKeysChangeNothingOnAPageWithoutEntries) {
  AddDemos(3);
  Start();
  ClickMenu(kInstalledPage);
  ASSERT_EQ(form.AssignTempNumber(kInstalledPage), 0);
  ListTakesTheKeyboard();
  for (WORD key : {VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_DOWN, VK_UP}) {
    Key(key);
    EXPECT_EQ(form.SelectedItem, 1) << key;
    EXPECT_EQ(form.ListTop, 1) << key;
    EXPECT_EQ(form.CurrentPage, kInstalledPage) << key;
  }
}

// The selection stays in row 3 while the keyboard is in the menu. Its frame turns from white to
// grey, which tells the user where Right from the menu will lead back to.
TEST_F(KeyboardTest, LeftFromTheListGoesToTheMenu) {
  OpenUpdates(5);
  Keys(VK_DOWN, 2);
  Key(VK_LEFT);
  EXPECT_EQ(form.FocusZone, 4);
  EXPECT_EQ(form.MarkedRow, 3) << "the selected row keeps its mark";
  EXPECT_EQ(FrameCorner(form.DemosLabel[3]), kGrey);
  const int entry = MenuEntryOf(kUpdatesPage);
  EXPECT_EQ(form.HoverEntry, entry) << "the current section shows its hover look";
  EXPECT_EQ(form.Pixel(form.MainButton[entry].Left() + 120, form.MainButton[entry].Top() + 10), kArtLit);
}

// The order in which the list looks for a button differs from the order of the Down key among the
// buttons, where Readme comes before Install.
TEST_F(KeyboardTest, RightFromTheListGoesToTheFirstVisibleButton) {
  OpenUpdates(5);
  Key(VK_DOWN);
  ASSERT_TRUE(form.ReadmeButton.Visible());
  ASSERT_TRUE(form.InstallButton.Visible());
  Key(VK_RIGHT);
  EXPECT_EQ(form.FocusZone, 2);
  EXPECT_EQ(form.CursorTarget, kInstallCode) << "Install comes before Readme when Run is hidden";
  EXPECT_EQ(FrameCorner(form.InstallButton), kWhite);
  EXPECT_EQ(form.MarkedRow, 2);
  EXPECT_EQ(FrameCorner(form.DemosLabel[2]), kGrey);
}

// This page offers no action buttons, so Right passes over the button zone and goes straight to
// the menu.
TEST_F(KeyboardTest, RightFromTheListOnTheHotShotsPageGoesToTheMenu) {
  AddDemos(3);
  AddShots(4);
  Start();
  ClickMenu(kHotshotsPage);
  ASSERT_EQ(form.CurrentPage, kHotshotsPage);
  ListTakesTheKeyboard();
  Key(VK_RIGHT);
  EXPECT_EQ(form.FocusZone, 4);
  EXPECT_EQ(form.CursorTarget, 0) << "no button takes the frame";
  EXPECT_EQ(form.HoverEntry, MenuEntryOf(kHotshotsPage));
  EXPECT_EQ(form.MarkedRow, 1);
}

// With all four shown, Down goes from Run to Readme and from Uninstall round to Run, and Up goes
// from Uninstall to Install. Hidden buttons are passed over. The trails are not a full ring: with
// only Install and Uninstall shown, Down from Uninstall stays there.
TEST_F(KeyboardTest, ButtonZoneDownAndUpFollowTheirTrails) {
  OpenUpdates(5);
  Key(VK_RIGHT);
  const struct {
    std::vector<ui::Label*> shown;
    uint8_t from;
    WORD key;
    uint8_t to;
  } cases[] = {
      {{&form.RunButton, &form.ReadmeButton, &form.InstallButton, &form.UnButton}, kRunCode, VK_DOWN, kReadmeCode},
      {{&form.RunButton, &form.ReadmeButton, &form.InstallButton, &form.UnButton}, kUninstallCode, VK_DOWN, kRunCode},
      {{&form.RunButton, &form.ReadmeButton, &form.InstallButton, &form.UnButton}, kUninstallCode, VK_UP, kInstallCode},
      {{&form.RunButton, &form.UnButton}, kRunCode, VK_DOWN, kUninstallCode},
      {{&form.RunButton, &form.UnButton}, kUninstallCode, VK_UP, kRunCode},
      {{&form.ReadmeButton, &form.InstallButton}, kInstallCode, VK_DOWN, kReadmeCode},  // wraps past the top
      {{&form.ReadmeButton}, kReadmeCode, VK_DOWN, kReadmeCode},  // comes back to itself
      {{&form.InstallButton, &form.UnButton}, kUninstallCode, VK_DOWN, kUninstallCode},  // stays
      {{&form.InstallButton, &form.UnButton}, kInstallCode, VK_DOWN, kUninstallCode},
      {{&form.InstallButton, &form.UnButton}, kUninstallCode, VK_UP, kInstallCode},
  };
  for (const auto& c : cases) {
    for (ui::Label* button : {&form.RunButton, &form.ReadmeButton, &form.InstallButton, &form.UnButton})
      button->SetVisible(std::find(c.shown.begin(), c.shown.end(), button) != c.shown.end());
    // The pointer puts the frame on the starting button, because the previous case left it on a
    // button that may now be hidden.
    ButtonTakesTheKeyboard(*form.AssignObject(c.from));
    ASSERT_EQ(form.CursorTarget, c.from);
    Key(c.key);
    EXPECT_EQ(form.CursorTarget, c.to) << (c.key == VK_DOWN ? "Down" : "Up") << " from " << int(c.from);
    EXPECT_EQ(FrameCorner(*form.AssignObject(c.to)), kWhite);
    EXPECT_EQ(form.FocusZone, 2);
  }
}

// Left returns to the selected item's row, here item 4 in row 4. The two Right keys then go from
// the list to Install and from Install to the menu.
TEST_F(KeyboardTest, ButtonZoneLeftAndRight) {
  OpenUpdates(5);
  Keys(VK_DOWN, 3);
  Key(VK_RIGHT);
  ASSERT_EQ(form.CursorTarget, kInstallCode);
  Key(VK_LEFT);
  EXPECT_EQ(form.FocusZone, 1);
  EXPECT_EQ(form.CursorTarget, 4) << "back on the selected row";
  EXPECT_EQ(FrameCorner(form.DemosLabel[4]), kWhite);
  EXPECT_EQ(FrameCorner(form.InstallButton), kArtBackground) << "the button's frame is gone";

  Key(VK_RIGHT);
  Key(VK_RIGHT);
  EXPECT_EQ(form.FocusZone, 4);
  EXPECT_EQ(form.CursorTarget, 0);
  EXPECT_EQ(FrameCorner(form.InstallButton), kArtBackground);
  EXPECT_EQ(form.HoverEntry, MenuEntryOf(kUpdatesPage));
}

// With Run and Readme hidden, Install is the top button, and on a page with a picture series Up
// from it leads to the picture. The picture has a frame of its own, so CursorTarget is 0 while
// PictureFramed is set.
TEST_F(KeyboardTest, UpFromTheTopButtonFramesThePictureOfADemo) {
  StartDemosWithSeries(3, 3);
  ASSERT_TRUE(form.PictureSeries);
  ShowOnlyButtons({&form.InstallButton, &form.UnButton});
  Key(VK_RIGHT);
  ASSERT_EQ(form.CursorTarget, kInstallCode);
  Key(VK_UP);
  EXPECT_EQ(form.FocusZone, 3);
  EXPECT_TRUE(form.PictureFramed);
  EXPECT_EQ(form.CursorTarget, 0);
  const RECT picture = form.Image1.BoundsRect();
  EXPECT_EQ(form.Pixel(picture.left - 1, picture.top - 1), kWhite) << "the picture's frame";

  // Up or Down in the picture gives the frame back to the buttons: Install, as Run is hidden.
  Key(VK_DOWN);
  EXPECT_EQ(form.FocusZone, 2);
  EXPECT_FALSE(form.PictureFramed);
  EXPECT_EQ(form.CursorTarget, kInstallCode);
  EXPECT_EQ(form.Pixel(picture.left - 1, picture.top - 1), kArtBackground);
  // Run now lies above Install, so the first Up moves the frame to Run and only the second one
  // reaches the picture.
  form.RunButton.Show();
  Key(VK_UP);
  Key(VK_UP);
  ASSERT_EQ(form.FocusZone, 3);
  Key(VK_UP);
  EXPECT_EQ(form.CursorTarget, kRunCode) << "Run is first when it is shown";
}

// PictureIndex counts from 1 and stops at both ends of the series of three. With Run as the only
// button, a single Up from it reaches the picture.
TEST_F(KeyboardTest, PictureZonePagesTheSeriesAndOpensTheViewer) {
  StartDemosWithSeries(3, 3);
  ShowOnlyButtons({&form.RunButton});
  Key(VK_RIGHT);
  Key(VK_UP);
  ASSERT_EQ(form.FocusZone, 3);
  Key(VK_LEFT);
  EXPECT_EQ(form.PictureIndex, 1) << "no previous picture: Left does nothing";
  ASSERT_TRUE(form.RightSpot.Visible());
  Key(VK_RIGHT);
  EXPECT_EQ(form.PictureIndex, 2);
  Key(VK_RIGHT);
  EXPECT_EQ(form.PictureIndex, 3);
  EXPECT_FALSE(form.RightSpot.Visible());
  Key(VK_RIGHT);
  EXPECT_EQ(form.PictureIndex, 3) << "past the last picture Right does nothing";
  Key(VK_LEFT);
  EXPECT_EQ(form.PictureIndex, 2);

  int viewers = 0;
  int shownIndex = 0;
  // Stands in for showing the viewer, so no window opens, and notes which picture was current at
  // the moment of the call.
  form.ShowPictureViewer = [&](TForm2&) {
    ++viewers;
    shownIndex = form.PictureIndex;
  };
  Key(VK_RETURN);
  EXPECT_EQ(viewers, 1);
  EXPECT_EQ(shownIndex, 2);
}

// In the menu Up and Down open the page at once, unlike a mere hover. The start is entry 1, the
// Demos page, so the first Up has to wrap round to the last entry.
TEST_F(KeyboardTest, MenuUpAndDownWrapAround) {
  AddDemos(3);
  AddUpdates(3);
  AddShots(3);
  AddFulls(3);
  Start();
  const int last = form.MenuCount;
  ASSERT_GE(last, 4);
  MenuTakesTheKeyboard();
  Key(VK_UP);
  EXPECT_EQ(form.CurrentEntry, last) << "Up on the first entry opens the last";
  EXPECT_EQ(form.CurrentPage, PageOf(last));
  EXPECT_EQ(form.FocusZone, 4) << "the menu keeps the keyboard after the page switch";
  Key(VK_DOWN);
  EXPECT_EQ(form.CurrentEntry, 1) << "Down on the last entry opens the first";
  EXPECT_EQ(form.CurrentPage, kDemosPage);
  Key(VK_DOWN);
  EXPECT_EQ(form.CurrentEntry, 2);
  EXPECT_EQ(form.CurrentPage, PageOf(2));
  Key(VK_UP);
  EXPECT_EQ(form.CurrentEntry, 1);
  EXPECT_EQ(form.HoverEntry, 1) << "the opened entry shows its hover look";
}

// The Credits page belongs to no menu entry, so CurrentEntry is 0. Up has nothing to go back from,
// while Down goes from 0 to 1.
TEST_F(KeyboardTest, MenuUpWithoutCurrentEntryOpensNothing) {
  AddDemos(3);
  Start();
  // The logo opens the Credits page only in this edition.
  form.Edition = 1;
  ClickControl(form.ZarvoLogoWhite);
  ASSERT_EQ(form.CurrentPage, kCreditsPage);
  MenuTakesTheKeyboard();
  Key(VK_UP);
  EXPECT_EQ(form.CurrentPage, kCreditsPage);
  EXPECT_EQ(form.FocusZone, 4);
  Key(VK_DOWN);
  EXPECT_EQ(form.CurrentPage, kDemosPage) << "Down from no entry opens the first";
  EXPECT_EQ(form.CurrentEntry, 1);
}

// Right leads round the zones from list to buttons to menu and back to the list, and Left goes the
// other way. The mark on row 3 survives the whole round, so the frame returns to that row.
TEST_F(KeyboardTest, MenuLeftAndRight) {
  OpenUpdates(5);
  Keys(VK_DOWN, 2);
  Key(VK_LEFT);
  ASSERT_EQ(form.FocusZone, 4);
  Key(VK_LEFT);
  EXPECT_EQ(form.FocusZone, 2) << "Left leads on to the buttons";
  EXPECT_EQ(form.CursorTarget, kInstallCode);
  EXPECT_EQ(form.HoverEntry, 0) << "the menu's hover look is gone";
  EXPECT_EQ(form.MarkedRow, 3);

  Key(VK_RIGHT);
  ASSERT_EQ(form.FocusZone, 4);
  Key(VK_RIGHT);
  EXPECT_EQ(form.FocusZone, 1) << "Right leads back to the list";
  EXPECT_EQ(form.CursorTarget, 3);
  EXPECT_EQ(form.HoverEntry, 0);
}

// Without action buttons Left passes over their zone and ends in the list, on the selected row.
TEST_F(KeyboardTest, MenuLeftOnTheHotShotsPageGoesToTheList) {
  AddDemos(3);
  AddShots(4);
  Start();
  ClickMenu(kHotshotsPage);
  MenuTakesTheKeyboard();
  Key(VK_LEFT);
  EXPECT_EQ(form.FocusZone, 1);
  EXPECT_EQ(form.CursorTarget, 1);
  EXPECT_EQ(form.HoverEntry, 0);
}

// The page has neither rows nor buttons to go to, so the keys must leave the menu's hover look as
// it is. Clearing HoverEntry first makes sure the pointer's move is what sets it to 1.
TEST_F(KeyboardTest, MenuLeftAndRightDoNothingOnAnEmptyReadersPage) {
  AddDemos(3);
  Start();
  form.SetReadersPage();
  form.HoverEntry = 0;
  MenuTakesTheKeyboard(1);
  for (WORD key : {VK_LEFT, VK_RIGHT}) {
    Key(key);
    EXPECT_EQ(form.FocusZone, 4) << key;
    EXPECT_EQ(form.HoverEntry, 1) << key;
    EXPECT_EQ(form.CursorTarget, 0) << key;
  }
}

// The list has to be given the keyboard again after each page change before Enter can act on a
// row.
TEST_F(KeyboardTest, EnterOnTheCheatsPagesOpensTheOtherOne) {
  AddDemos(3);
  Start();
  form.SetCheaterPage();
  ListTakesTheKeyboard();
  Key(VK_RETURN);
  EXPECT_EQ(form.CurrentPage, kCheatListPage);
  ListTakesTheKeyboard();
  Key(VK_RETURN);
  EXPECT_EQ(form.CurrentPage, kCheatsPage) << "the first row of a letter's list leads back";
  form.SetDemosPage();
  ListTakesTheKeyboard();
  Key(VK_RETURN);
  EXPECT_EQ(form.CurrentPage, kDemosPage) << "Enter does nothing in another page's list";
}

class LetterSearchTest : public KeyboardTest {
 protected:
  // The names fill the table from entry 1 on, and the count is set before Start. No version is
  // set, so the panel's caption ends in the space after the name.
  void OpenNamed(std::initializer_list<const wchar_t*> names) {
    AddDemos(3);
    int n = 0;
    for (const wchar_t* name : names) {
      UpdateItem& update = Entry(form.UpdateTable, ++n);
      update.Name = name;
      update.FileName = L"UPD.EXE";
    }
    form.UpdateCount = n;
    Start();
    ClickMenu(kUpdatesPage);
  }
};

// Pressing A first moves the selection away from Delta, where the previous zone's round left it.
// Without that, D would find its item already selected and prove nothing.
TEST_F(LetterSearchTest, ALetterOnScreenOnlyRefreshesThePanel) {
  OpenNamed({L"Alpha", L"Bravo", L"Charlie", L"Delta", L"Echo"});
  for (int zone : {1, 2, 3, 4}) {
    EnterZone(zone);
    Key('A');
    Key('D');
    EXPECT_EQ(form.SelectedItem, 4) << "zone " << zone;
    EXPECT_EQ(form.ListTop, 1);
    EXPECT_EQ(form.CursorTarget, 4);
    EXPECT_EQ(form.UpdatesVersionLabel.Caption(), L"Delta ");
    EXPECT_EQ(form.FocusZone, 1) << "the refreshed panel gives the list the keyboard";
  }
}

// The last possible top for 30 items is 30 - 14 = 16, so item 25 appears in row 10 instead of row
// 1. K then finds item 1 and not item 26, because the search takes the first match from the top of
// the list.
TEST_F(LetterSearchTest, ALetterOffScreenJumps) {
  std::vector<std::wstring> names;
  for (int n = 1; n <= 30; ++n) names.push_back((n == 25 ? L"Zulu " : L"Kilo ") + std::to_wstring(n));
  AddDemos(3);
  for (int n = 1; n <= 30; ++n) {
    Entry(form.UpdateTable, n).Name = names[n - 1];
    Entry(form.UpdateTable, n).FileName = L"UPD.EXE";
  }
  form.UpdateCount = 30;
  Start();
  ClickMenu(kUpdatesPage);
  Key('Z');
  EXPECT_EQ(form.SelectedItem, 25);
  EXPECT_EQ(form.ListTop, 16) << "the list ends with the last item";
  EXPECT_EQ(form.DemosLabel[10].Caption(), L"Zulu 25");
  Key('K');
  EXPECT_EQ(form.SelectedItem, 1);
  EXPECT_EQ(form.ListTop, 1);
  EXPECT_EQ(form.DemosLabel[1].Caption(), L"Kilo 1");
}

TEST_F(LetterSearchTest, ALetterInTheFirstRowJumpsAndTheSameItemStays) {
  std::vector<std::wstring> names;
  AddDemos(3);
  for (int n = 1; n <= 30; ++n) {
    Entry(form.UpdateTable, n).Name = (n == 10 ? L"Mike " : L"Kilo ") + std::to_wstring(n);
    Entry(form.UpdateTable, n).FileName = L"UPD.EXE";
  }
  form.UpdateCount = 30;
  Start();
  ClickMenu(kUpdatesPage);
  Key(VK_END);
  // From item 30 with the top at 16, fourteen steps reach row 1 and the other six scroll, which
  // leaves item 10 selected in row 1.
  Keys(VK_UP, 20);
  ASSERT_EQ(form.SelectedItem, 10);
  ASSERT_EQ(form.ListTop, 10);
  Key('M');
  EXPECT_EQ(form.SelectedItem, 10);
  EXPECT_EQ(form.ListTop, 10) << "the jump to the selected item changes nothing";
  Key(VK_DOWN);
  Key('M');
  EXPECT_EQ(form.SelectedItem, 10);
  EXPECT_EQ(form.ListTop, 10) << "the item in row 1 is reached by a jump that keeps it there";
  EXPECT_EQ(form.UpdatesVersionLabel.Caption(), L"Mike 10 ");
}

// A match would refresh the panel and give the list the keyboard, so a focus still in the menu
// shows that nothing was found.
TEST_F(LetterSearchTest, ALetterThatMatchesNothingChangesNothing) {
  OpenNamed({L"Alpha", L"Bravo", L"charlie"});
  ListTakesTheKeyboard();
  Key(VK_DOWN);
  MenuTakesTheKeyboard();
  Key('C');
  EXPECT_EQ(form.SelectedItem, 2) << "the search is exact: lower-case c is not C";
  EXPECT_EQ(form.PreviousItem, 2);
  EXPECT_EQ(form.FocusZone, 4);
}

// Records the requested modes instead of changing the display. Nothing here updates FullScreen, so
// a test has to set it itself.
class DisplaySwitchTest : public KeyboardTest {
 protected:
  void SetUp() override {
    KeyboardTest::SetUp();
    form.SwitchDisplayMode = [this](bool toFullScreen) { switches.push_back(toFullScreen); };
  }
  std::vector<bool> switches;
};

TEST_F(DisplaySwitchTest, AltEnterSwitchesInEveryZone) {
  OpenUpdates(5);
  Key(VK_RIGHT);
  ASSERT_EQ(form.CursorTarget, kInstallCode);
  for (int zone : {1, 2, 3, 4}) {
    EnterZone(zone);
    // Odd zones start in a window and must ask for full screen, even ones the reverse. Comparing
    // the whole vector also proves that the switch was asked for exactly once.
    form.FullScreen = zone % 2 == 0;
    switches.clear();
    KeyHeld(VK_RETURN, {VK_MENU});
    EXPECT_EQ(switches, std::vector<bool>{zone % 2 != 0}) << "zone " << zone;
    // In the picture zone, for one, a plain Enter opens the viewer, so the switch has to come
    // before the zone's own keys.
    EXPECT_EQ(form.FocusZone, zone) << "no zone key runs as well";
    EXPECT_EQ(form.CurrentPage, kUpdatesPage);
  }
}

TEST_F(DisplaySwitchTest, OtherEntersDoNotSwitch) {
  OpenUpdates(5);
  KeyHeld(VK_RETURN, {VK_CONTROL, VK_MENU});
  KeyHeld(VK_RETURN, {VK_SHIFT, VK_MENU});
  Key(VK_RETURN);
  KeyHeld(VK_RETURN, {VK_CONTROL});
  EXPECT_TRUE(switches.empty());
}

// Calls the handler directly because the key is passed by reference: a 0 left in it means the
// handler has used the key up. Ctrl+Alt+Enter is no switch and keeps its code.
TEST_F(DisplaySwitchTest, AltEnterIsConsumed) {
  OpenUpdates(5);
  WORD key = VK_RETURN;
  form.FormKeyDown(key, ui::Alt);
  EXPECT_EQ(key, 0);
  key = VK_RETURN;
  form.FormKeyDown(key, static_cast<ui::ShiftState>(ui::Ctrl | ui::Alt));
  EXPECT_EQ(key, VK_RETURN);
  key = VK_DOWN;
  form.FormKeyDown(key, ui::NoShift);
  EXPECT_EQ(key, VK_DOWN) << "zone keys are left to the system";
}

}  // namespace
}  // namespace zarvo::testing

// The item list as the user works it: arrows, track, thumb drag, row clicks and hovers, the row
// styles by disc and installed state, the frames, and the letter search.
#include "browser_fixture.h"

namespace zarvo::testing {
namespace {

// Drives the browser's item list through real presses, drags and moves on the form, then reads
// back the selection, the row captions, the thumb's position and the frame pixels. OpenDemos fills
// the demo table before it starts the form; tests that need special entries fill the tables
// themselves and open a page afterwards, because opening it is what writes the rows. SelectedItem
// and ListTop, the item shown in row 1, are the state nearly every check comes back to. With
// fifteen rows the last possible ListTop is count - 14, and shorter lists stay at 1.
class ItemListTest : public BrowserTest {
 protected:
  void OpenDemos(int count) {
    AddDemos(count);
    Start();
  }
  // A press on the scroll track at y pixels from its top.
  void PressTrack(int y) {
    const int x = form.Image2.Left() + 8;
    Click(x, form.Image2.Top() + y);
  }
  // Expects the fifteen rows to hold consecutive items starting at first, and rows past the last
  // item to be blank. With 16 items and first = 2, row 15 must read "Demo 16".
  void ExpectRowsFrom(int first) {
    for (int row = 1; row <= 15; ++row)
      EXPECT_EQ(form.DemosLabel[row].Caption(), first + row - 1 <= form.DemoCount ? Numbered(L"Demo", first + row - 1) : L"")
          << "row " << row;
  }
};

TEST_F(ItemListTest, ArrowsStepThroughSixteenItems) {
  OpenDemos(16);
  // Fifteen steps from item 1 reach item 16. Only the last of them has to scroll, which leaves
  // ListTop at 2 and the selection in row 16 - 2 + 1 = 15.
  for (int step = 0; step < 15; ++step) PressArrow(form.DownSpot);
  EXPECT_EQ(form.SelectedItem, 16);
  EXPECT_EQ(form.ListTop, 2);
  ExpectRowsFrom(2);
  EXPECT_EQ(form.DemoNameLabel.Caption(), L"Demo 16");
  EXPECT_EQ(form.CursorTarget, 15) << "the selection sits in the last row";
  PressArrow(form.DownSpot);
  EXPECT_EQ(form.SelectedItem, 16) << "nothing below the last item";

  // Fourteen steps up go from item 16 to item 2, which is row 1 while ListTop is 2, so the list
  // must not scroll yet. The next step has no row left above it and moves ListTop to 1.
  for (int step = 0; step < 14; ++step) PressArrow(form.UpSpot);
  EXPECT_EQ(form.SelectedItem, 2);
  EXPECT_EQ(form.ListTop, 2);
  PressArrow(form.UpSpot);
  EXPECT_EQ(form.SelectedItem, 1);
  EXPECT_EQ(form.ListTop, 1);
  ExpectRowsFrom(1);
  EXPECT_EQ(form.JezdecPicture.Top(), 70);
}

// Names cut with "..." in the list rows and the heading are read whole in the hint, the catalogue's
// doubled "&" as one; a name that fits gives no hint, and the firm's own hint stays while it fits.
TEST_F(ItemListTest, CutNamesAreReadWholeInTheHint) {
  AddDemos(2);
  // The row shows Name and the heading shows FullName, so each hint is checked against its own
  // field.
  CatalogueItem& cut = Entry(form.DemoTable, 1);
  cut.Name = L"Rally Fever 2000: Mistrovství Evropy";
  cut.FullName = L"Rally Fever 2000: Mistrovství Evropy && Světa v rallye";
  cut.Firm = L"Pixelwerk / Brno Interactive Entertainment";
  Entry(form.DemoTable, 2).Firm = L"Pixelwerk";
  Start();
  // The hint check below means something only if the name really is cut, so the test stops here
  // when the caption fits.
  ASSERT_FALSE(form.DemosLabel[1].CaptionFits());
  EXPECT_EQ(form.DemosLabel[1].ShownHint(), cut.Name);
  EXPECT_EQ(form.DemosLabel[2].ShownHint(), L"") << "Demo 02 fits its row";
  EXPECT_EQ(form.DemoNameLabel.ShownHint(), L"Rally Fever 2000: Mistrovství Evropy & Světa v rallye");
  EXPECT_EQ(form.FirmLabel.ShownHint(), cut.Firm);
  ClickRow(2);
  EXPECT_EQ(form.DemoNameLabel.ShownHint(), L"");
  EXPECT_EQ(form.FirmLabel.ShownHint(), L"") << "no hint of its own on the Demos page";
}

TEST_F(ItemListTest, FifteenItemsNeverScroll) {
  OpenDemos(15);
  // Fourteen presses reach item 15; the other two must change neither the selection nor ListTop.
  for (int step = 0; step < 16; ++step) PressArrow(form.DownSpot);
  EXPECT_EQ(form.SelectedItem, 15);
  EXPECT_EQ(form.ListTop, 1);
  EXPECT_EQ(form.JezdecPicture.Top(), 311);
}

TEST_F(ItemListTest, ThumbFollowsTheSelection) {
  const struct {
    int count, selected, top;
  } cases[] = {{2, 2, 255}, {15, 15, 311}, {30, 30, 311}};
  // A press at the foot of the track picks the last item in every case, yet the thumb need not
  // reach its lowest place, 311: with two items it stops at 255.
  for (const auto& c : cases) {
    OpenDemos(c.count);
    PressTrack(250);
    EXPECT_EQ(form.SelectedItem, c.selected) << c.count;
    EXPECT_EQ(form.JezdecPicture.Top(), c.top) << c.count;
  }
}

// The expected items agree with y * count / 250, rounded to the nearest and halves to the even
// number, but at least 1: 200 of 250 with 40 items gives 32, while with 5 items 125 gives 2.5, so
// 2, and 175 gives 3.5, so 4. The chosen item becomes the top row until the list's end stops it:
// item 20 of 40 gives ListTop 20, item 32 gives 40 - 14 = 26.
TEST_F(ItemListTest, TrackPressesSelectByPosition) {
  // Presses in this order so that the thumb never lies under the next press.
  const struct {
    int count;
    int y;
    int selected, top;
  } cases[] = {
      {40, 250, 40, 26}, {40, 1, 1, 1}, {40, 125, 20, 20}, {40, 200, 32, 26},
      {5, 125, 2, 1},    {5, 175, 4, 1},  {5, 240, 5, 1},
  };
  // The updates table is the one long enough for forty entries.
  int opened = 0;
  for (const auto& c : cases) {
    // The page is refilled only when the count changes, so presses with the same count carry on
    // from the selection and thumb position the press before left.
    if (c.count != opened) {
      for (int n = 1; n <= c.count; ++n) Entry(form.UpdateTable, n) = {Numbered(L"Update", n), L"1.0", L"", L"", 0};
      form.UpdateCount = opened = c.count;
      form.SetUpdatesPage();
    }
    PressTrack(c.y);
    EXPECT_EQ(form.SelectedItem, c.selected) << c.count << " items, y " << c.y;
    EXPECT_EQ(form.ListTop, c.top) << c.count << " items, y " << c.y;
    EXPECT_EQ(form.DemosLabel[1].Caption(), Numbered(L"Update", c.top));
    // The label joins the name and the version with a space, which shows that the detail followed
    // the selection as well as the rows.
    EXPECT_EQ(form.UpdatesVersionLabel.Caption(), Numbered(L"Update", c.selected) + L" 1.0");
  }
}

TEST_F(ItemListTest, DraggingTheThumbSelectsWhileOverTheTrack) {
  OpenDemos(30);
  const int x = form.JezdecPicture.Left() + 9;
  Move(x, form.JezdecPicture.Top() + 8);
  Press(x, form.JezdecPicture.Top() + 8);
  // Halfway down the track, 125 of 250, is item 15 of 30. ListTop can still follow it there; at
  // item 30 it stops at 30 - 14 = 16.
  DragTo(x, form.Image2.Top() + 125);
  EXPECT_EQ(form.SelectedItem, 15);
  EXPECT_EQ(form.ListTop, 15);
  DragTo(x, form.Image2.Top() + 250);
  EXPECT_EQ(form.SelectedItem, 30);
  EXPECT_EQ(form.ListTop, 16);
  EXPECT_EQ(form.JezdecPicture.Top(), 311);
  DragTo(300, 200);  // off the track: no change
  EXPECT_EQ(form.SelectedItem, 30);
  Release(300, 200);
  Move(x, form.Image2.Top() + 40);  // the drag has ended
  EXPECT_EQ(form.SelectedItem, 30);
}

TEST_F(ItemListTest, ThumbDragGoesOnWhenAnotherWindowTakesTheMouse) {
  OpenDemos(30);
  const int x = form.JezdecPicture.Left() + 9;
  Move(x, form.JezdecPicture.Top() + 8);
  Press(x, form.JezdecPicture.Top() + 8);
  // Another program's window took the mouse: the window no longer routes moves to the thumb.
  SendMessageW(form.Handle(), WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(GetDesktopWindow()));
  // The drag has to live on the form's own state, since the capture is already lost when this move
  // arrives.
  DragTo(x, form.Image2.Top() + 250);
  EXPECT_EQ(form.SelectedItem, 30);
  // The release over the track ends the drag there.
  Release(x, form.Image2.Top() + 250);
  Move(x, form.Image2.Top() + 40);
  EXPECT_EQ(form.SelectedItem, 30);
}

TEST_F(ItemListTest, RowClicksSelectAndMoveTheFrames) {
  OpenDemos(5);
  ClickRow(3);
  EXPECT_EQ(form.SelectedItem, 3);
  EXPECT_EQ(form.DemoNameLabel.Caption(), L"Demo 03");
  EXPECT_EQ(form.CursorTarget, 3);
  // A click replaces the grey mark on row 1 with the white cursor frame. MarkedRow 0 means no row
  // is marked, and both corners of row 1 must be back to the background.
  EXPECT_EQ(form.MarkedRow, 0);
  EXPECT_EQ(FrameCorner(form.DemosLabel[3]), kWhite);
  EXPECT_EQ(FrameBottomRight(form.DemosLabel[3]), kWhite);
  EXPECT_EQ(FrameCorner(form.DemosLabel[1]), kArtBackground) << "the grey frame is gone";
  EXPECT_EQ(FrameBottomRight(form.DemosLabel[1]), kArtBackground);

  // The selected row and the empty rows below the last item do nothing.
  form.DemoNameLabel.SetCaption(L"marker");
  ClickRow(3);
  ClickRow(6);
  EXPECT_EQ(form.SelectedItem, 3);
  EXPECT_EQ(form.DemoNameLabel.Caption(), L"marker");
}

TEST_F(ItemListTest, HoverMovesTheCursorFrameToRowsWithItems) {
  OpenDemos(5);
  HoverRow(2);
  EXPECT_EQ(form.CursorTarget, 2);
  EXPECT_EQ(FrameCorner(form.DemosLabel[2]), kWhite);
  HoverRow(4);
  EXPECT_EQ(form.CursorTarget, 4);
  EXPECT_EQ(FrameCorner(form.DemosLabel[2]), kArtBackground);
  HoverRow(9);
  EXPECT_EQ(form.CursorTarget, 4) << "no item in row 9";
  EXPECT_EQ(form.FocusZone, 1);
  // Set by hand to stand for a running filler; row 2 has an item, so only this flag can refuse the
  // hover.
  form.DetailBusy = true;
  HoverRow(2);
  EXPECT_EQ(form.CursorTarget, 4) << "refused while a detail filler runs";
}

// At 24 bits the old frame is gone as soon as the pointer reaches the next row. At 8 bits it stays
// white until the pending paint runs, which Update forces, so a pixel read before that still finds
// it.
TEST_F(ItemListTest, FewColoursRepaintTheFrameInsteadOfCopying) {
  const struct {
    uint8_t bits;
    COLORREF beforeRepaint;
  } cases[] = {{8, kWhite}, {24, kArtBackground}};
  for (const auto& c : cases) {
    OpenDemos(5);
    form.ColorBits = c.bits;
    HoverRow(2);
    HoverRow(4);
    EXPECT_EQ(FrameCorner(form.DemosLabel[2]), c.beforeRepaint) << int(c.bits) << " bits";
    form.Update();
    EXPECT_EQ(FrameCorner(form.DemosLabel[2]), kArtBackground) << int(c.bits) << " bits";
  }
}

// White means the item can be used with the disc in the drive, grey that it is on the other one.
// On the Demos page CD 1 and 11 count as disc 1, 2 and 12 as disc 2. Shareware goes by the drive
// alone: all grey with disc 2, whatever CD says. On the Drivers page only rows 1 to 3 turn grey.
TEST_F(ItemListTest, RowStylesFollowDiscAndInstalledState) {
  const COLORREF W = kWhite, G = kGrey;
  const struct {
    const char* what;
    uint8_t page, discNumber, discCount;
    uint8_t cd[5];
    COLORREF colours[5];
  } cases[] = {
      // First, while the rows are still as the layout made them: one disc leaves them alone.
      {"demos, one disc", kDemosPage, 1, 1, {2, 2, 2, 2, 2}, {W, W, W, W, W}},
      {"shareware, disc 2 of 2", kSharewarePage, 2, 2, {1, 1, 2, 1, 1}, {G, G, G, G, G}},
      {"shareware, disc 1 of 2", kSharewarePage, 1, 2, {2, 2, 2, 2, 2}, {W, W, W, W, W}},
      {"demos, disc 1", kDemosPage, 1, 2, {1, 11, 2, 12, 1}, {W, W, G, G, W}},
      {"demos, disc 2", kDemosPage, 2, 2, {1, 11, 2, 12, 1}, {G, G, W, W, G}},
      {"drivers test three rows", kDriversPage, 1, 2, {2, 2, 2, 2, 2}, {G, G, G, W, W}},
  };
  // The cases share one form, so each page must also undo the colours left by the one before: row
  // 5 is grey after "demos, disc 2" and has to be white again for the drivers.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AddDemos(5);
    AddShareware(5);
    AddDrivers(5);
    for (int n = 1; n <= 5; ++n) {
      Entry(form.DemoTable, n).CD = Entry(form.ShareTable, n).CD = Entry(form.DriverTable, n).CD = c.cd[n - 1];
    }
    form.DiscNumber = c.discNumber;
    form.DiscCount = c.discCount;
    if (c.page == kDemosPage) form.SetDemosPage();
    if (c.page == kSharewarePage) form.SetSharewarePage();
    if (c.page == kDriversPage) form.SetDriversPage();
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(form.DemosLabel[row].Font().Color, c.colours[row - 1]) << row;
  }
}

TEST_F(ItemListTest, InstalledItemsAreBold) {
  AddDemos(3);
  AddFulls(3);
  Entry(form.DemoTable, 2).CanUninstall = true;
  Entry(form.FullTable, 3).CanUninstall = true;
  AddShareware(3);
  Entry(form.ShareTable, 1).CanUninstall = true;
  form.SetDemosPage();
  EXPECT_EQ(form.DemosLabel[1].Font().Style, ui::Regular);
  EXPECT_EQ(form.DemosLabel[2].Font().Style, ui::Bold);
  form.SetFullsPage();
  // Row 2 was bold on the Demos page, so this also checks that a page switch takes the bold away.
  EXPECT_EQ(form.DemosLabel[2].Font().Style, ui::Regular);
  EXPECT_EQ(form.DemosLabel[3].Font().Style, ui::Bold);
  form.SetSharewarePage();
  EXPECT_EQ(form.DemosLabel[1].Font().Style, ui::Regular) << "shareware is never bold";
}

TEST_F(ItemListTest, LetterSearchFindsTheFirstExactInitial) {
  AddDemos(4);
  Entry(form.DemoTable, 1).Name = L"alpha";
  Entry(form.DemoTable, 2).Name = L"quiet";
  Entry(form.DemoTable, 3).Name = L"Quake";
  Entry(form.DemoTable, 4).Name = L"Quest";
  form.SetDemosPage();
  // "quiet" in entry 2 is passed over because case counts, and "Quake" in entry 3 wins over
  // "Quest" in entry 4. The result is a position counted from 1, with 0 for no match.
  EXPECT_EQ(form.FindPosition('Q'), 3);
  EXPECT_EQ(form.FindPosition('A'), 0) << "lower-case initials are not found";
  EXPECT_EQ(form.FindPosition('Z'), 0);
}

TEST_F(ItemListTest, JumpsAreClampedIntoTheList) {
  OpenDemos(30);
  const struct {
    int wanted, selected, top;
  } cases[] = {{20, 20, 16}, {100, 30, 16}, {-5, 1, 1}, {10, 10, 10}};
  for (const auto& c : cases) {
    // PreviousItem takes the old selection before SelectedItem is overwritten; JumpToSelection
    // then brings the wanted number into 1 to 30. A jump to 100 ends on item 30 with ListTop 16,
    // one to -5 on item 1.
    form.PreviousItem = form.SelectedItem;
    form.SelectedItem = c.wanted;
    form.JumpToSelection();
    EXPECT_EQ(form.SelectedItem, c.selected) << c.wanted;
    EXPECT_EQ(form.ListTop, c.top) << c.wanted;
    EXPECT_EQ(form.DemosLabel[1].Caption(), Numbered(L"Demo", c.top));
    EXPECT_EQ(form.DemoNameLabel.Caption(), Numbered(L"Demo", c.selected));
  }
}

}  // namespace
}  // namespace zarvo::testing

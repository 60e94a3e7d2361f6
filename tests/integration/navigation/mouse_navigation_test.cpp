// The mouse side of navigation with real mouse messages: the background hands the keyboard back
// to the list, the picture, action buttons and footer labels take the cursor frame, the logo
// opens the Credits page, and a press on the background starts the system's window drag.
#include <functional>
#include <numeric>

#include "navigation_fixture.h"

namespace zarvo::testing {
namespace {

// A place of the paint surface where no other control takes the mouse.
constexpr POINT kBackground{300, 20};

class MouseNavigationTest : public NavigationTest {};

TEST_F(MouseNavigationTest, BackgroundGivesTheKeyboardBackToTheList) {
  AddDemos(5);
  AddUpdates(3);
  Start();
  HoverRow(3);
  ASSERT_EQ(form.CursorTarget, 3);
  // Lit arrows, a menu hover and the button zone, all left behind by the pointer.
  MoveOver(form.UpSpot);
  ASSERT_TRUE(form.UpSpot2.Visible());
  const int entry = MenuEntryOf(kUpdatesPage);
  MoveOver(form.MainButton[entry]);
  ASSERT_EQ(form.HoverEntry, entry);
  ASSERT_EQ(form.FocusZone, 4);

  Move(kBackground.x, kBackground.y);
  EXPECT_FALSE(form.UpSpot2.Visible());
  EXPECT_EQ(form.HoverEntry, 0);
  EXPECT_EQ(form.FocusZone, 1);
  EXPECT_EQ(form.CursorTarget, 0) << "the white frame is gone";
  EXPECT_EQ(form.MarkedRow, 1) << "the selected row is marked";
  EXPECT_EQ(FrameCorner(form.DemosLabel[1]), kGrey);
  EXPECT_EQ(FrameCorner(form.DemosLabel[3]), kArtBackground);
}

TEST_F(MouseNavigationTest, BackgroundMarksNoRowWhileAnUninstallRuns) {
  AddDemos(5);
  Start();
  HoverRow(2);
  form.SetListOff();
  form.UninstallRunning = true;
  Move(kBackground.x, kBackground.y);
  EXPECT_EQ(form.MarkedRow, 0);
}

TEST_F(MouseNavigationTest, ThePassedThumbCountsAsBackground) {
  AddDemos(5);
  Start();
  form.FocusZone = 4;
  MoveOver(form.JezdecPicture);
  EXPECT_EQ(form.FocusZone, 1);
}

TEST_F(MouseNavigationTest, PictureHoverFramesASeriesAndTheBackgroundRemovesTheFrame) {
  StartDemosWithSeries(3, 2);
  const int entry = 1;
  form.HoverEntry = 0;
  form.InvertingProc(entry);
  MoveOver(form.Image1);
  EXPECT_EQ(form.FocusZone, 3);
  EXPECT_TRUE(form.PictureFramed);
  EXPECT_EQ(form.HoverEntry, 0);
  const RECT picture = form.Image1.BoundsRect();
  EXPECT_EQ(form.Pixel(picture.right, picture.bottom), kWhite);

  Move(kBackground.x, kBackground.y);
  EXPECT_FALSE(form.PictureFramed);
  EXPECT_EQ(form.FocusZone, 1);
  EXPECT_EQ(form.Pixel(picture.right, picture.bottom), kArtBackground);
}

TEST_F(MouseNavigationTest, ActionButtonsTakeTheFrameOnlyWhenWhite) {
  AddDemos(3);
  AddUpdates(3);
  Start();
  ClickMenu(kUpdatesPage);
  ASSERT_TRUE(form.InstallButton.Visible());
  MoveOver(form.InstallButton);
  EXPECT_EQ(form.FocusZone, 2);
  EXPECT_EQ(form.CursorTarget, kInstallCode);
  EXPECT_EQ(FrameCorner(form.InstallButton), kWhite);

  form.ReadmeButton.SetFontColor(kGrey);
  MoveOver(form.ReadmeButton);
  EXPECT_EQ(form.CursorTarget, kInstallCode) << "a grey button does not react";

  for (auto [button, code] : {std::pair{&form.RunButton, kRunCode}, std::pair{&form.UnButton, kUninstallCode}}) {
    button->Show();
    button->SetFontColor(kWhite);
    HoverRow(1);
    MoveOver(*button);
    EXPECT_EQ(form.CursorTarget, code);
    EXPECT_EQ(form.FocusZone, 2);
  }
}

// Regression: the labels without a handler of their own handed moves and presses to the paint
// surface beneath, which took the frame from the buttons and dragged the window.
TEST_F(MouseNavigationTest, LabelsWithoutHandlersCoverTheBackground) {
  AddDemos(3);
  Entry(form.DemoTable, 1).Flags = 12;  // Direct3D and network play
  Entry(form.DemoTable, 2).Flags = 13;  // Czech and network play
  for (int n : {1, 2}) {
    Entry(form.DemoTable, n).TechInfo = L"P200, 32 MB RAM";
    Entry(form.DemoTable, n).SetupName = L"SETUP.EXE";  // the button is offered whatever detection finds
  }
  Start();
  form.Draggable = true;
  const struct {
    const char* name;
    int row;
    const ui::Label& label;
    bool drags;
  } cases[] = {
      {"3D", 1, form.Label3D, false},        {"Net", 1, form.LabelNet, false},  {"CZ", 2, form.LabelCZ, false},
      {"issue", 1, form.CDNumberLabel, false}, {"disc 1", 1, form.CD1Label, false}, {"disc 2", 1, form.CD2Label, false},
      {"tech", 1, form.TechLabel, true},     {"text", 1, form.TextLabel, true},
  };
  for (const auto& c : cases) {
    ClickRow(c.row);
    ASSERT_TRUE(c.label.Visible() && c.label.Width() > 0) << c.name;
    MoveOver(form.InstallButton);
    ASSERT_EQ(form.CursorTarget, kInstallCode) << c.name;
    MoveOver(c.label);
    EXPECT_EQ(form.FocusZone, 2) << c.name;
    EXPECT_EQ(form.CursorTarget, kInstallCode) << c.name << ": the frame stays on the button";
    moveCommands.clear();
    ClickControl(c.label);
    EXPECT_EQ(moveCommands.size(), c.drags ? 1u : 0u) << c.name;
  }
}

// Regression: the pointer resting on Install while a setup program ran framed it again before the
// page was refreshed; the refresh narrowed the label to "Setup" and the frame was then removed by
// the label's new width, leaving the old right edge on the screen.
TEST_F(MouseNavigationTest, AFrameGoesWholeWhenItsLabelNarrowedMeanwhile) {
  AddDemos(3);
  Entry(form.DemoTable, 1).InstallType = 2;  // unpacked where the reader chooses: not on the disk yet
  Start();
  ASSERT_TRUE(form.InstallButton.Visible());
  ASSERT_EQ(form.InstallButton.Caption(), L"Install");
  const RECT label = form.InstallButton.BoundsRect();
  // The frame's outline: two columns left and right of the label, one row above and below.
  const auto outline = [&] {
    std::vector<COLORREF> pixels;
    for (int x = label.left - 2; x <= label.right + 1; ++x)
      pixels.insert(pixels.end(), {form.Pixel(x, label.top - 1), form.Pixel(x, label.bottom)});
    for (int y = label.top - 1; y <= label.bottom; ++y)
      pixels.insert(pixels.end(), {form.Pixel(label.left - 2, y), form.Pixel(label.right + 1, y)});
    return pixels;
  };
  const std::vector<COLORREF> unframed = outline();
  MoveOver(form.InstallButton);
  ASSERT_EQ(form.CursorTarget, kInstallCode);
  ASSERT_NE(outline(), unframed);

  // What the install leaves: the demo is installed and its setup program is offered.
  CatalogueItem& demo = Entry(form.DemoTable, 1);
  demo.NotInstalled = false;
  demo.SetupName = L"SETUP.EXE";
  form.PageSelect();
  ASSERT_LT(form.InstallButton.Width(), label.right - label.left) << "\"Setup\" is the narrower caption";
  Move(kBackground.x, kBackground.y);
  EXPECT_EQ(form.CursorTarget, 0);
  EXPECT_EQ(outline(), unframed);
  EXPECT_EQ(FrameBottomRight(form.InstallButton), kArtBackground);
}

// Regression: the frame was taken away by putting the background back over its sides, and with
// it the tail of the "g" of "Settings", which reaches below the label's box into the frame's row.
TEST_F(MouseNavigationTest, AFrameTakenAwayLeavesTheLettersItCrossed) {
  AddDemos(3);
  Start();
  const RECT ink = form.SetupLabel.PaintRect();
  ASSERT_GT(ink.bottom, form.SetupLabel.Top() + form.SetupLabel.Height()) << "no letter below the box";
  const auto letters = [&] {
    std::vector<COLORREF> pixels;
    for (int y = ink.top; y < ink.bottom; ++y)
      for (int x = ink.left; x < ink.right; ++x) pixels.push_back(form.Pixel(x, y));
    return pixels;
  };
  const std::vector<COLORREF> unframed = letters();
  MoveOver(form.SetupLabel);
  ASSERT_EQ(form.CursorTarget, 25);
  Move(kBackground.x, kBackground.y);
  ASSERT_EQ(form.CursorTarget, 0);
  const std::vector<COLORREF> after = letters();
  EXPECT_EQ(std::inner_product(after.begin(), after.end(), unframed.begin(), 0, std::plus<>(), std::not_equal_to<>()),
            0)
      << "pixels of the label changed";
}

TEST_F(MouseNavigationTest, FooterLabelsTakeTheFrame) {
  AddDemos(3);
  Start();
  MoveOver(form.ExitLabel);
  EXPECT_EQ(form.CursorTarget, 24);
  MoveOver(form.SetupLabel);
  EXPECT_EQ(form.CursorTarget, 25);
  ASSERT_TRUE(form.ExplorerLabel.Visible());
  form.ExplorerLabel.SetFontColor(kGrey);
  MoveOver(form.ExplorerLabel);
  EXPECT_EQ(form.CursorTarget, 25) << "a grey Explorer does not react";
  form.ExplorerLabel.SetFontColor(kWhite);
  MoveOver(form.ExplorerLabel);
  EXPECT_EQ(form.CursorTarget, 26);
}

TEST_F(MouseNavigationTest, OnTheCreditsPageOnlyExitTakesTheFrame) {
  AddDemos(3);
  Start();
  form.Edition = 1;
  ClickControl(form.ZarvoLogoWhite);
  ASSERT_EQ(form.CurrentPage, kCreditsPage);
  form.ExplorerLabel.Show();
  form.ExplorerLabel.SetFontColor(kWhite);
  MoveOver(form.SetupLabel);
  MoveOver(form.ExplorerLabel);
  EXPECT_EQ(form.CursorTarget, 0);
  MoveOver(form.ExitLabel);
  EXPECT_EQ(form.CursorTarget, 24);
}

TEST_F(MouseNavigationTest, PictureArrowsLightUnderThePointer) {
  StartDemosWithSeries(3, 3);
  ASSERT_TRUE(form.RightSpot.Visible());
  MoveOver(form.RightSpot);
  EXPECT_TRUE(form.RightSpot2.Visible());
  ClickControl(form.RightSpot2);
  ASSERT_EQ(form.PictureIndex, 2);
  ASSERT_TRUE(form.LeftSpot.Visible());
  Move(form.LeftSpot.Left() + 5, form.LeftSpot.Top() + 8);
  EXPECT_TRUE(form.LeftSpot2.Visible());
  Move(kBackground.x, kBackground.y);
  EXPECT_FALSE(form.LeftSpot2.Visible());
  EXPECT_FALSE(form.RightSpot2.Visible());
}

TEST_F(MouseNavigationTest, LogoLightsAndOpensTheCreditsOnlyInTheCzechEdition) {
  AddDemos(3);
  Start();
  form.Edition = 0;
  MoveOver(form.ZarvoLogoWhite);
  EXPECT_FALSE(form.ZarvoLogoRed.Visible());
  ClickControl(form.ZarvoLogoWhite);
  EXPECT_EQ(form.CurrentPage, kDemosPage);
  EXPECT_EQ(form.CurrentEntry, 1);

  form.Edition = 1;
  MoveOver(form.ZarvoLogoWhite);
  EXPECT_TRUE(form.ZarvoLogoRed.Visible());
  Move(kBackground.x, kBackground.y);
  EXPECT_FALSE(form.ZarvoLogoRed.Visible()) << "the background puts the white logo back";

  ClickControl(form.ZarvoLogoWhite);
  EXPECT_EQ(form.CurrentPage, kCreditsPage);
  EXPECT_EQ(form.CurrentEntry, 0);
  EXPECT_EQ(form.HoverEntry, 0);
  const ui::Image& button = form.MainButton[1];
  EXPECT_EQ(form.Pixel(button.Left() + 120, button.Top() + 10), kArtBackground)
      << "the Demos button is no longer lit";
  MoveOver(form.ZarvoLogoWhite);
  Move(kBackground.x, kBackground.y);
  EXPECT_TRUE(form.ZarvoLogoRed.Visible()) << "on the Credits page the logo stays red";
  ClickControl(form.ZarvoLogoRed);
  EXPECT_EQ(form.CurrentPage, kCreditsPage) << "a click there opens nothing";
  EXPECT_EQ(form.CurrentEntry, 0);

  ClickMenu(kDemosPage);
  EXPECT_EQ(form.CurrentPage, kDemosPage);
  EXPECT_EQ(form.CurrentEntry, 1);
  EXPECT_EQ(form.Pixel(button.Left() + 120, button.Top() + 10), kArtLit);
}

TEST_F(MouseNavigationTest, APressOnTheBackgroundDragsTheWindow) {
  AddDemos(3);
  Start();
  form.Draggable = true;
  form.FullScreen = false;
  Press(kBackground.x, kBackground.y);
  Release(kBackground.x, kBackground.y);
  EXPECT_EQ(moveCommands, std::vector<WPARAM>{SC_MOVE | HTCAPTION});
  EXPECT_EQ(GetCapture(), nullptr) << "the system takes the mouse";

  // Labels of the panel drag too.
  for (const ui::Control* label : std::initializer_list<const ui::Control*>{&form.TextLabel, &form.DemoNameLabel}) {
    moveCommands.clear();
    ClickControl(*label);
    EXPECT_EQ(moveCommands.size(), 1u);
  }
}

TEST_F(MouseNavigationTest, NoDragWhenNotDraggableInFullScreenOrWithTheRightButton) {
  AddDemos(3);
  Start();
  const struct {
    bool draggable, fullScreen, right;
  } cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
  for (const auto& c : cases) {
    form.Draggable = c.draggable;
    form.FullScreen = c.fullScreen;
    if (c.right) {
      RightPress(kBackground.x, kBackground.y);
    } else {
      Press(kBackground.x, kBackground.y);
      Release(kBackground.x, kBackground.y);
    }
    EXPECT_TRUE(moveCommands.empty()) << c.draggable << c.fullScreen << c.right;
  }
  // A press on a row is a click, not a drag.
  form.Draggable = true;
  form.FullScreen = false;
  ClickRow(2);
  EXPECT_TRUE(moveCommands.empty());
  EXPECT_EQ(form.SelectedItem, 2);
}

}  // namespace
}  // namespace zarvo::testing

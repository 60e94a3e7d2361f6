// What the paint handler and the menu highlight put on the screen, read back from the window's
// buffer.
#include "app/unit4.h"
#include "browser_fixture.h"

namespace zarvo::testing {
namespace {

class PaintingTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    AddDemos(3);
    AddFulls(2);
    AddShareware(2);
    Start();
  }
  // A point of the button's own picture, right of its caption.
  COLORREF ButtonPixel(int k) const { return form.Pixel(630, form.MainButton[k].Top() + 10); }
  int CountInLabel(int k, COLORREF colour) const {
    const ui::Label& label = form.MainLabel[k];
    int count = 0;
    for (int y = label.Top(); y < label.Top() + label.Height(); ++y)
      for (int x = label.Left(); x < label.Left() + label.Width(); ++x) count += form.Pixel(x, y) == colour;
    return count;
  }
};

TEST_F(PaintingTest, FrameLinesLeaveTheirLastPointsUnpainted) {
  const struct {
    int x, y;
    bool white;
  } cases[] = {
      {593, 1, true},     // first line, first point
      {188, 479, true},   // the long line down the list's right side
      {384, 280, true},   // line 34 ...
      {384, 281, false},  // ... ends one short of its last point
      {244, 342, true},   // the line under the panel, drawn by the paint handler
      {244, 343, false},  // line 37's last point
      {215, 424, true},   // the panel's framing
      {485, 300, false},  // no long text: no frame of its own
      {340, 473, true},   // the description's box
      {238, 200, true},   // and the panel's left side
  };
  form.Repaint();
  for (const auto& c : cases) EXPECT_EQ(form.Pixel(c.x, c.y) == kWhite, c.white) << "(" << c.x << ", " << c.y << ")";
}

TEST_F(PaintingTest, EveryMenuEntryHasASeparator) {
  form.Repaint();
  ASSERT_EQ(form.MenuCount, 4) << "Demos, Full versions, Shareware, Installed";
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(form.Pixel(600, 80 + 21 * k) == kWhite, k <= form.MenuCount) << "separator " << k;
  EXPECT_EQ(form.Pixel(581, 80 + 21 * 4 + 10), kWhite) << "the line below the menu";
  EXPECT_NE(form.Pixel(581, 80 + 21 * 3 + 10), kWhite);
}

TEST_F(PaintingTest, TechnicalNoteIsFramedAndJoinedToTheLine) {
  form.TechLabel.SetCaption(L"P200, 32 MB");
  form.Repaint();
  const RECT frame = form.TechFrame;
  EXPECT_EQ(frame.left, form.TechLabel.Left() - 6);
  EXPECT_EQ(form.Pixel(frame.left - 1, frame.top - 1), kWhite);
  EXPECT_EQ(form.Pixel(frame.right, frame.bottom), kWhite);
  EXPECT_EQ(form.Pixel(frame.left - 3, 342), kWhite);
  EXPECT_NE(form.Pixel(frame.left + 3, 342), kWhite) << "no line through the note";

  form.TechLabel.SetCaption(L"");
  form.InvalidateLine();
  form.Update();
  EXPECT_EQ(form.Pixel(400, 342), kWhite);
  EXPECT_EQ(form.Pixel(506, 340), kWhite);
}

// Regression: the note re-measured itself to its font's cell, 10 rows, and its frame ended at 350.
TEST_F(PaintingTest, TechnicalNoteOfASelectedDemoIsNineRowsHigh) {
  Entry(form.DemoTable, 2).TechInfo = L"P200, 32 MB RAM";
  ClickRow(2);
  form.Update();  // the repaint the click asked for
  ASSERT_EQ(form.TechLabel.Caption(), L"P200, 32 MB RAM");
  EXPECT_EQ(form.TechLabel.Top(), 338);
  EXPECT_EQ(form.TechLabel.Height(), 9);
  EXPECT_EQ(form.TechLabel.Left() + form.TechLabel.Width(), 526);
  const int x = form.TechLabel.Left() + 2;
  EXPECT_EQ(form.Pixel(x, 335), kWhite) << "the frame's top";
  EXPECT_EQ(form.Pixel(x, 349), kWhite) << "the frame's bottom";
  EXPECT_NE(form.Pixel(x, 350), kWhite);
}

using SmallTextTest = BrowserTest;

// Regression: the nine-pixel lines lost the accents of capitals, which rise above the font's
// ascent at that size ("JAN NOVAK" for Novák).
TEST_F(SmallTextTest, AccentsOfCapitalsShowAboveTheAuthorLine) {
  const struct {
    const wchar_t* author;
    bool accent;
  } cases[] = {{L"JAN NOVAK", false}, {L"JAN NOVÁK", true}, {L"ŠEDÉ VRÁNY", true}};
  form.DisplayLanguage = 1;  // the readers' works are offered in Czech
  AddDemos(1);
  for (int n = 1; n <= 3; ++n) {
    Entry(form.ReaderTable, n) = Item(Numbered(L"Work", n));
    Entry(form.ReaderTable, n).Firm = cases[n - 1].author;
  }
  form.ReaderCount = 3;
  Start();
  ClickMenu(kReadersPage);
  for (int n = 1; n <= 3; ++n) {
    ClickRow(n);
    form.Update();
    const ui::Label& line = form.TechLabel;
    ASSERT_EQ(line.Caption(), std::wstring(L"Autor: ") + cases[n - 1].author);
    EXPECT_EQ(line.Top(), 338);
    int lit = 0;  // the two rows between the frame's top and the label's box
    for (int y = line.Top() - 2; y < line.Top(); ++y)
      for (int x = line.Left(); x < line.Left() + line.Width(); ++x) lit += GetRValue(form.Pixel(x, y)) > 100;
    EXPECT_EQ(lit > 0, cases[n - 1].accent) << n << ": " << lit << " lit pixels above the box";
  }
}

using MenuRepaintTest = BrowserTest;

// Regression: switching to a language with fewer entries left the separators drawn below the
// menu's area until a restart.
TEST_F(MenuRepaintTest, LanguageSwitchInTheSettingsBoxRepaintsTheSeparatorsItDrops) {
  form.Edition = 1;
  form.DisplayLanguage = 1;
  AddDemos(2);
  AddFulls(1);
  AddShareware(1);
  AddDrivers(1);
  Entry(form.ExtraTable, 1).Name = L"Extra";
  Entry(form.ShotTable, 1).Name = L"Shot";
  Entry(form.ThemeTable, 1).Name = L"Theme";
  Entry(form.MovieTable, 1).Name = L"Movie";
  Entry(form.ReaderTable, 1) = Item(L"Work");
  Entry(form.UpdateTable, 1).Name = L"Update";
  form.ExtraCount = form.ShotCount = form.ThemeCount = form.MovieCount = form.ReaderCount = form.UpdateCount = 1;
  Start();
  ASSERT_EQ(form.MenuCount, 12) << "the readers' works and the cheats only in Czech";
  const int twelfth = 80 + 21 * 12;
  ASSERT_EQ(form.Pixel(600, twelfth), kWhite);

  ui::Form::ModalHook = [](ui::Form& shown) {
    auto& box = static_cast<TForm4&>(shown);
    box.SetupLang2Click();  // English
    box.SetupLabelOKClick();
  };
  ClickControl(form.SetupLabel);
  ui::Form::ModalHook = nullptr;
  form.Update();
  ASSERT_EQ(form.MenuCount, 10);
  EXPECT_EQ(form.Pixel(600, 80 + 21 * 10), kWhite) << "the new last separator";
  EXPECT_NE(form.Pixel(600, 80 + 21 * 11), kWhite);
  EXPECT_NE(form.Pixel(600, twelfth), kWhite);
  EXPECT_EQ(form.Pixel(581, twelfth), kWhite) << "the line under the menu runs past it now";
}

TEST_F(PaintingTest, MarkedRowSurvivesARepaint) {
  form.Repaint();
  EXPECT_EQ(FrameCorner(form.DemosLabel[1]), kGrey);
}

TEST_F(PaintingTest, HoverLightsButtonsWithBlackCaptions) {
  EXPECT_EQ(ButtonPixel(1), kArtLit) << "the current section";
  EXPECT_EQ(ButtonPixel(2), kArtBackground);

  Move(630, form.MainButton[2].Top() + 10);
  EXPECT_EQ(form.HoverEntry, 2);
  EXPECT_EQ(form.FocusZone, 4);
  EXPECT_EQ(ButtonPixel(2), kArtLit);
  EXPECT_GT(CountInLabel(2, kBlack), 0) << "black caption on the lit button";
  EXPECT_EQ(ButtonPixel(1), kArtLit);
  EXPECT_GT(CountInLabel(1, kWhite), 0);

  Move(630, form.MainButton[3].Top() + 10);
  EXPECT_EQ(ButtonPixel(2), kArtBackground) << "restored to the background";
  EXPECT_GT(CountInLabel(2, kWhite), 0) << "and its own caption label";
  EXPECT_EQ(ButtonPixel(3), kArtLit);

  // Clicking makes the hovered entry current; moving on leaves it lit with a white caption.
  Click(630, form.MainButton[3].Top() + 10);
  EXPECT_EQ(form.CurrentPage, kSharewarePage);
  EXPECT_EQ(ButtonPixel(1), kArtBackground);
  Move(630, form.MainButton[4].Top() + 10);
  EXPECT_EQ(ButtonPixel(3), kArtLit);
  EXPECT_EQ(CountInLabel(3, kBlack), 0);
  EXPECT_GT(CountInLabel(3, kWhite), 0);
  EXPECT_EQ(ButtonPixel(4), kArtLit);

  // A full repaint keeps the current entry lit and drops the hover.
  form.Repaint();
  EXPECT_EQ(ButtonPixel(3), kArtLit);
  EXPECT_EQ(ButtonPixel(4), kArtBackground);
}

TEST_F(PaintingTest, MissingArtLeavesTheWindowColour) {
  form.BackgroundImage.SetPicture(ui::Picture());
  form.TempImage.SetPicture(ui::Picture());
  form.Repaint();
  EXPECT_EQ(ButtonPixel(1), form.Color());
  HoverRow(2);
  HoverRow(3);
  EXPECT_EQ(FrameCorner(form.DemosLabel[2]), form.Color()) << "a frame is removed down to the window colour";
}

}  // namespace
}  // namespace zarvo::testing

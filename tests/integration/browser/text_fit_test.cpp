// Texts that are longer than their boxes, as the user meets them: each stays inside its box and
// ends on a whole letter, read back from the window's buffer.
#include <optional>

#include "browser_fixture.h"

namespace zarvo::testing {
namespace {

// Pixels of text (anything but the art's plain colour) in area, leaving out those in except.
int CountInk(const ui::Surface& surface, const RECT& area, const RECT& except = RECT{}) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      const POINT point{x, y};
      count += surface.Pixel(x, y) != kArtBackground && !PtInRect(&except, point);
    }
  return count;
}

bool SameArea(const ui::Surface& a, const ui::Surface& b, const RECT& area) {
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// The text in the label's font and place, drawn whole (nothing clipped) over the art's colour.
ui::Surface Unclipped(const ui::Label& label, const std::wstring& text, UINT alignment) {
  ui::Surface surface = Solid(640, 480, kArtBackground);
  SelectObject(surface.Dc(), ui::CachedFont(label.Font()));
  SetBkMode(surface.Dc(), TRANSPARENT);
  SetTextColor(surface.Dc(), label.Font().Color);
  RECT area = label.BoundsRect();
  DrawTextW(surface.Dc(), text.c_str(), static_cast<int>(text.size()), &area, alignment | DT_NOCLIP | DT_NOPREFIX);
  return surface;
}

// What a one-line label shows of name, when it is whole letters only: the name itself or a start of
// it followed by "...", drawn whole within the box's columns. Letters cut by the box's edge match
// neither.
std::optional<std::wstring> WholeLettersShown(const ui::Form& form, const ui::Label& label, const std::wstring& name,
                                              UINT alignment) {
  const RECT box = label.BoundsRect();
  const RECT band{0, box.top, 640, box.bottom};
  const auto shows = [&](const std::wstring& text) {
    const ui::Surface whole = Unclipped(label, text, alignment);
    return CountInk(whole, band, box) == 0 && SameArea(form.Buffer(), whole, box);
  };
  if (shows(name)) return name;
  for (size_t letters = name.size(); letters-- > 0;)
    if (shows(name.substr(0, letters) + L"...")) return name.substr(0, letters) + L"...";
  return std::nullopt;
}

using TextFitTest = BrowserTest;

// Regression: a long name was cut in the middle of a letter in its row, and the heading, placed by
// its right edge, lost the name's start.
TEST_F(TextFitTest, LongNamesEndOnWholeLettersInTheRowAndTheHeading) {
  const struct {
    const wchar_t* name;
    bool fits;
  } cases[] = {
      {L"Rally", true},
      {L"Rally Fever 2000: Mistrovství Evropy v závodech", false},
      {L"Hrad Šedé Vrány a Zlatý Klíč od Mořského Oka", false},
      {L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", false},
  };
  const int count = static_cast<int>(std::size(cases));
  for (int n = 1; n <= count; ++n) {
    CatalogueItem& demo = Entry(form.DemoTable, n) = Item(cases[n - 1].name);
    demo.FullName = cases[n - 1].name;
    demo.Firm = cases[n - 1].name;
  }
  form.DemoCount = count;
  Start();
  for (int n = 1; n <= count; ++n) {
    ClickRow(n);
    form.Update();
    const std::wstring name = cases[n - 1].name;
    const struct {
      const ui::Label& label;
      UINT alignment;
    } shown[] = {{form.DemosLabel[n], DT_LEFT}, {form.DemoNameLabel, DT_RIGHT}, {form.FirmLabel, DT_LEFT}};
    for (const auto& box : shown) {
      const std::optional<std::wstring> text = WholeLettersShown(form, box.label, name, box.alignment);
      ASSERT_TRUE(text.has_value()) << "letters cut at the edge of the box at x " << box.label.Left() << ": "
                                    << ::testing::PrintToString(name);
      EXPECT_EQ(*text == name, cases[n - 1].fits) << ::testing::PrintToString(*text);
      EXPECT_GT(text->size(), 4u) << "the start of the name shows";
    }
  }
}

// Regression: the centred text in the picture's place ran over the frame round the picture.
TEST_F(TextFitTest, TextInThePicturesPlaceStaysInsideThePictureFrameInEveryLanguage) {
  for (int n = 1; n <= 2; ++n) Entry(form.ThemeTable, n).Name = Numbered(L"Theme", n);
  form.ThemeCount = 2;
  AddDemos(1);
  AddShareware(1);
  const RECT panel{239, 78, 470, 259};  // inside the white frame lines round the picture
  const RECT picture = form.Image1.BoundsRect();
  for (int language = 0; language <= 5; ++language) {
    form.DisplayLanguage = language;
    Start();
    for (const uint8_t page : {kThemesPage, kSharewarePage}) {
      ClickMenu(page);
      form.Update();
      ASSERT_TRUE(form.UpdatesVersionLabel.Visible());
      EXPECT_GT(CountInk(form.Buffer(), picture), 100) << "language " << language << ", page " << int(page);
      EXPECT_EQ(CountInk(form.Buffer(), panel, picture), 0) << "language " << language << ", page " << int(page);
    }
  }
}

// Whether a wrapped label shows the start of text in whole words with "..." after the last, all of
// it on lines inside the box.
bool ShowsStartEndingInDots(const ui::Form& form, const ui::Label& label, const std::wstring& text) {
  const RECT box = label.BoundsRect();
  const RECT below{box.left, box.bottom, box.right, 480};  // to the window's bottom
  for (size_t end = text.find(L' '); end != std::wstring::npos; end = text.find(L' ', end + 1)) {
    const ui::Surface whole = Unclipped(label, text.substr(0, end) + L"...", DT_WORDBREAK);
    if (CountInk(whole, below) == 0 && SameArea(form.Buffer(), whole, box)) return true;
  }
  return false;
}

// Regression: a description longer than its box showed the top of a line cut off by the box, and
// nothing told that the text went on.
TEST_F(TextFitTest, LongDescriptionShowsWholeLinesEndingInDots) {
  AddDemos(1);
  std::wstring text;
  for (int n = 1; n <= 40; ++n) text += L"Ťažké Úrovně " + std::to_wstring(n) + L" ";
  Entry(form.DemoTable, 1).Describe0 = text;
  Start();
  form.Update();
  const ui::Label& description = form.TextLabel;
  ASSERT_EQ(description.Caption(), text);
  ASSERT_FALSE(description.CaptionFits());
  TEXTMETRICW metrics{};
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, ui::CachedFont(description.Font()));
  GetTextMetricsW(dc, &metrics);
  DeleteDC(dc);
  const int wholeLines = description.Height() / metrics.tmHeight;
  const RECT box = description.BoundsRect();
  const RECT lastLine{box.left, box.top + (wholeLines - 1) * metrics.tmHeight, box.right,
                      box.top + wholeLines * metrics.tmHeight};
  const RECT belowIt{box.left, lastLine.bottom, box.right, box.bottom};
  EXPECT_GT(CountInk(form.Buffer(), lastLine), 20) << "the last whole line shows";
  EXPECT_EQ(CountInk(form.Buffer(), belowIt), 0);
  EXPECT_TRUE(ShowsStartEndingInDots(form, description, text)) << "the cut shows";
}

}  // namespace
}  // namespace zarvo::testing

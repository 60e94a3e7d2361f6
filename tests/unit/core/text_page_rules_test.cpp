/*
 * Checks the rules behind the text pages: which lines of a long text show and whether it can
 * scroll further, how tabs and the heading of printed cheats come out, and which issue number
 * DorvikIssueFor picks.
 */
#include "core/text_page_rules.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(LongTextWindow, ThirtyLinesWholeLongerOnesTwentyNineBesideTheArrows) {
  // With 31 lines the arrows appear and 29 lines show, so the last useful top is 31 - 29 = 2,
  // where down turns false. A top of 40 in a text of 5 lines is clamped to 5 with a count of 0.
  const struct {
    int32_t lines, top;
    LongTextWindow shown;
    bool down;
  } cases[] = {
      {0, 0, {0, 0, false}, false},   {1, 0, {0, 1, false}, false},   {30, 0, {0, 30, false}, false},
      {31, 0, {0, 29, true}, true},   {31, 1, {1, 29, true}, true},   {31, 2, {2, 29, true}, false},
      {100, 71, {71, 29, true}, false}, {100, 70, {70, 29, true}, true},
      // A top left over from a longer text never reads past the end.
      {5, 40, {5, 0, false}, false},  {40, 30, {30, 10, true}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lines << " lines from " << c.top);
    const LongTextWindow shown = ShownLines(c.lines, c.top);
    EXPECT_EQ(shown.first, c.shown.first);
    EXPECT_EQ(shown.count, c.shown.count);
    EXPECT_EQ(shown.arrows, c.shown.arrows);
    EXPECT_EQ(CanScrollDown(c.lines, c.top), c.down);
  }
}

TEST(LongTextWindow, TabsBecomeFiveSpaces) {
  // Tabs are replaced one for one, not aligned to columns: two of them give ten spaces.
  EXPECT_EQ(TabsAsSpaces(L"a\t\tb"), L"a          b");
  EXPECT_EQ(TabsAsSpaces(L"\t"), L"     ");
  EXPECT_EQ(TabsAsSpaces(L"no tab"), L"no tab");
}

TEST(CheatsPrinting, HeadingNamesGameAndIssue) {
  EXPECT_EQ(CheatsPrintHeading(L"QUAKE", L"0399"), L"\t   QUAKE - Zarvo CD Cheats - 03-99");
  EXPECT_EQ(CheatsPrintHeading(L"ŠKODA", L"1200"), L"\t   ŠKODA - Zarvo CD Cheats - 12-00");
  // A damaged issue code still gives a heading.
  EXPECT_EQ(CheatsPrintHeading(L"X", L"07"), L"\t   X - Zarvo CD Cheats - 07-  ");
}

TEST(DorvikIssue, CatalogueValueExceptTheIssuesOf1997) {
  // 1197 and 1297 have fixed numbers that override the catalogue, and 1097 keeps the previous one.
  // Otherwise the catalogue's value is taken even when it is 0, and "97" alone is too short to
  // count as an issue of that year.
  const struct {
    const wchar_t* cdId;
    int32_t catalogue, previous, issue;
  } cases[] = {
      {L"0700", 41, 0, 41}, {L"0700", 0, 12, 0},  {L"1197", 5, 0, 33}, {L"1297", 5, 0, 34},
      {L"1097", 5, 7, 7},   {L"0198", 35, 0, 35}, {L"97", 3, 1, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(DorvikIssueFor(c.cdId, c.catalogue, c.previous), c.issue) << c.cdId;
}

}  // namespace
}  // namespace zarvo

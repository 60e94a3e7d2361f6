/*
 * Tests the list rules for the mouse and the letter keys: where the scroll thumb stands, which
 * item a track position selects, which entry a letter finds, and how entries are coloured and
 * matched to a disc. Item numbers count from 1.
 */
#include "browser/list_rules.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(ListRules, ThumbTopRoundsHalvesToEven) {
  const struct {
    int count, selected, top;
  } cases[] = {{1, 1, 70}, {2, 2, 255}, {15, 15, 311}, {30, 30, 311}, {30, 1, 70}, {5, 2, 128}};
  for (const auto& c : cases) EXPECT_EQ(ThumbTop(c.count, c.selected), c.top) << c.count << "/" << c.selected;
}

// The track is 250 high, so y selects round(y * count / 250): 125 of 5 items is 2.5, which rounds
// to 2. Row 1 follows the selection up to count - 14, as for the page keys.
TEST(ListRules, TrackPositionSelectsAndKeepsTheListFull) {
  const struct {
    int y, count, selected, top;
  } cases[] = {
      {250, 40, 40, 26}, {1, 40, 1, 1},  // round(0.16) is 0, raised to 1
      {125, 5, 2, 1},    {175, 5, 4, 1},  // 2.5 and 3.5 round to even
      {0, 5, 1, 1},      {400, 5, 5, 1},  // clamped to the track
      {125, 16, 8, 2},   {250, 16, 16, 2},  // sixteen items: row 1 shows item 2 near the end
  };
  for (const auto& c : cases) {
    const ListPosition p = TrackPosition(c.y, c.count);
    EXPECT_EQ(p.selected, c.selected) << "y " << c.y << " of " << c.count;
    EXPECT_EQ(p.top, c.top) << "y " << c.y << " of " << c.count;
  }
}

// The result is 0 when nothing matches. With false the first letter must match in case, so 'Q'
// passes over "quiet"; with true the second letter is compared, and 'U' finds "quake".
TEST(ListRules, LetterSearch) {
  const std::vector<std::wstring> demos = {L"alpha", L"quiet", L"Quake", L"Quest"};
  EXPECT_EQ(FindLetter(demos, 'Q', false), 3);
  EXPECT_EQ(FindLetter(demos, 'A', false), 0);
  // A letter's games share their first letter; the ".." row leads back and is never found.
  const std::vector<std::wstring> cheats = {L"..", L"qin", L"quake", L"quest"};
  EXPECT_EQ(FindLetter(cheats, 'U', true), 3);
  EXPECT_EQ(FindLetter(cheats, 'I', true), 2);
  EXPECT_EQ(FindLetter(cheats, 'Q', true), 0);
  EXPECT_EQ(FindLetter({L"", L"Xenon"}, 'X', false), 2) << "an empty name is passed over";
}

TEST(ListRules, DiscColours) {
  EXPECT_EQ(WholeListColour(1, 2), RGB(255, 255, 255));
  EXPECT_EQ(WholeListColour(2, 2), RGB(0xC0, 0xC0, 0xC0));
  EXPECT_FALSE(WholeListColour(2, 1));
  EXPECT_FALSE(WholeListColour(3, 2));
  const struct {
    uint8_t cd, disc;
    bool other;
  } cases[] = {{1, 1, false}, {11, 1, false}, {2, 1, true}, {12, 1, true}, {11, 2, true}, {12, 2, false}};
  // Values 11 and 12 belong to discs 1 and 2, just as 1 and 2 do.
  for (const auto& c : cases) EXPECT_EQ(OnOtherDisc(c.cd, c.disc), c.other) << int(c.cd) << " on " << int(c.disc);
}

}  // namespace
}  // namespace zarvo

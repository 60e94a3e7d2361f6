/*
 * Tests the rules that turn a key press into a browser action: sorting keys into zones,
 * recognising the two shortcut keys, and working out the next list position, menu entry or button.
 * The functions under test get the key and the current position as arguments and return the new
 * one, so the cases are plain tables with no window and no set-up. List positions and menu entries
 * count from 1, and 0 stands for no menu entry.
 */
#include "browser/key_rules.h"

#include <gtest/gtest.h>

#include "browser/pages.h"

namespace zarvo {
namespace {

TEST(KeyRules, ZoneKeysAndLetters) {
  const struct {
    WORD key;
    ZoneKey zoneKey;
  } cases[] = {{VK_RETURN, ZoneKey::Enter}, {VK_PRIOR, ZoneKey::PageUp}, {VK_NEXT, ZoneKey::PageDown},
               {VK_HOME, ZoneKey::Home},    {VK_END, ZoneKey::End},      {VK_UP, ZoneKey::Up},
               {VK_DOWN, ZoneKey::Down},    {VK_LEFT, ZoneKey::Left},    {VK_RIGHT, ZoneKey::Right},
               {VK_ESCAPE, ZoneKey::None},  {VK_TAB, ZoneKey::None},     {VK_SPACE, ZoneKey::None},
               {'A', ZoneKey::None},        {VK_NUMPAD2, ZoneKey::None}};
  for (const auto& c : cases) EXPECT_EQ(ZoneKeyOf(c.key), c.zoneKey) << c.key;

  // The rejected '@' and '[' are the codes directly before 'A' and after 'Z', so an off-by-one at
  // either end shows.
  for (WORD key : {WORD('A'), WORD('Q'), WORD('Z')}) EXPECT_TRUE(IsLetterKey(key)) << key;
  // Digits, the key just outside the letters, and lower-case codes (numpad keys) are no letters.
  for (WORD key : {WORD('0'), WORD('@'), WORD('['), WORD('a'), WORD(VK_RETURN)}) EXPECT_FALSE(IsLetterKey(key)) << key;
}

TEST(KeyRules, AltEnterAloneSwitchesTheDisplay) {
  // The shift state is kept as an int because the cases combine flags with |; it is cast back for
  // the call.
  const struct {
    WORD key;
    int shift;
    bool switches;
  } cases[] = {
      {VK_RETURN, ui::Alt, true},
      {VK_RETURN, ui::Alt | ui::LeftButton, true},  // a held mouse button is no shift key
      {VK_RETURN, ui::NoShift, false},
      {VK_RETURN, ui::Ctrl | ui::Alt, false},
      {VK_RETURN, ui::Shift | ui::Alt, false},
      {VK_RETURN, ui::Ctrl, false},
      {VK_SPACE, ui::Alt, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsDisplaySwitchKey(c.key, static_cast<ui::ShiftState>(c.shift)), c.switches) << c.key << "/" << c.shift;
}

TEST(KeyRules, F11AloneStepsTheScale) {
  const struct {
    WORD key;
    int shift;
    bool steps;
  } cases[] = {
      {VK_F11, ui::NoShift, true}, {VK_F11, ui::LeftButton, true}, {VK_F11, ui::Alt, false},  {VK_F11, ui::Ctrl, false},
      {VK_F11, ui::Shift, false},  {VK_F12, ui::NoShift, false},   {'S', ui::NoShift, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsScaleStepKey(c.key, static_cast<ui::ShiftState>(c.shift)), c.steps) << c.key << "/" << c.shift;
}

// A page key moves the selection by 14 and limits it to 1..count. The selected item then becomes
// row 1, but row 1 goes no further than count - 14, and no lower than 1, so that fifteen rows stay
// filled. Page Down from 17 of 40 selects 31, yet row 1 stops at 40 - 14 = 26. With 15 items row 1
// stays at 1; with 16 it can reach 2.
TEST(KeyRules, PageKeysMoveByFourteenAndKeepTheListFull) {
  const struct {
    ZoneKey key;
    int32_t selected, top, count;
    int32_t newSelected, newTop;
  } cases[] = {
      // Page Down through forty items: 3 -> 17, 31 (row 1 stops at 26), then the last.
      {ZoneKey::PageDown, 3, 1, 40, 17, 17},
      {ZoneKey::PageDown, 17, 17, 40, 31, 26},
      {ZoneKey::PageDown, 31, 26, 40, 40, 26},
      {ZoneKey::PageDown, 40, 26, 40, 40, 26},
      {ZoneKey::PageDown, 2, 1, 10, 10, 1},  // short list: the last item, row 1 stays
      {ZoneKey::PageUp, 5, 1, 40, 1, 1},
      {ZoneKey::PageUp, 40, 26, 40, 26, 26},
      {ZoneKey::PageUp, 30, 20, 40, 16, 16},
      {ZoneKey::PageUp, 15, 1, 15, 1, 1},
      {ZoneKey::Home, 33, 26, 40, 1, 1},
      {ZoneKey::End, 3, 1, 40, 40, 26},
      {ZoneKey::End, 3, 1, 10, 10, 1},
      {ZoneKey::End, 1, 1, 15, 15, 1},
      {ZoneKey::End, 1, 1, 16, 16, 2},
      {ZoneKey::Up, 7, 3, 40, 7, 3},  // not a list jump
  };
  for (const auto& c : cases) {
    const ListPosition p = ListKeyPosition(c.key, {c.selected, c.top}, c.count);
    EXPECT_EQ(p.selected, c.newSelected) << int(c.key) << " from " << c.selected << " of " << c.count;
    EXPECT_EQ(p.top, c.newTop) << int(c.key) << " from " << c.selected << " of " << c.count;
  }
}

// With no current entry, Down starts at the first entry while Up stays at 0. A key other than Up
// and Down, here Left, also gives 0.
TEST(KeyRules, MenuWrapsAroundAtBothEnds) {
  const struct {
    ZoneKey key;
    int32_t current, count, entry;
  } cases[] = {
      {ZoneKey::Up, 1, 9, 9},   {ZoneKey::Up, 5, 9, 4},   {ZoneKey::Up, 0, 9, 0},  // no current entry
      {ZoneKey::Down, 9, 9, 1}, {ZoneKey::Down, 4, 9, 5}, {ZoneKey::Down, 0, 9, 1},
      {ZoneKey::Up, 1, 14, 14},  // entries past the eleventh button are opened all the same
      {ZoneKey::Down, 1, 1, 1}, {ZoneKey::Left, 3, 9, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MenuNeighbour(c.key, c.current, c.count), c.entry) << int(c.key) << " from " << c.current;
}

// The trail lists the buttons in the order the key meets them, nearest first, with Run, Readme,
// Install and Uninstall from top to bottom. Up ends at Run without wrapping, so Run itself has an
// empty trail. Down wraps from Uninstall to Run: starting at Install it gives Uninstall, Run,
// Readme. From Run or Readme the trail comes back to the starting button as its last step.
TEST(KeyRules, ButtonTrails) {
  using Trail = std::vector<uint8_t>;
  const struct {
    ZoneKey key;
    uint8_t from;
    Trail trail;
  } cases[] = {
      {ZoneKey::Up, kRunCode, {}},
      {ZoneKey::Up, kReadmeCode, {kRunCode}},
      {ZoneKey::Up, kInstallCode, {kReadmeCode, kRunCode}},
      {ZoneKey::Up, kUninstallCode, {kInstallCode, kReadmeCode, kRunCode}},
      {ZoneKey::Down, kRunCode, {kReadmeCode, kInstallCode, kUninstallCode, kRunCode}},
      {ZoneKey::Down, kReadmeCode, {kInstallCode, kUninstallCode, kRunCode, kReadmeCode}},
      {ZoneKey::Down, kInstallCode, {kUninstallCode, kRunCode, kReadmeCode}},
      {ZoneKey::Down, kUninstallCode, {kRunCode, kReadmeCode}},
      {ZoneKey::Down, 3, {}},  // a list row is no button
      {ZoneKey::Enter, kRunCode, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ButtonTrail(c.key, c.from), c.trail) << int(c.key) << " from " << int(c.from);
}

TEST(KeyRules, PagesWithoutActionButtons) {
  for (uint8_t page : {kHotshotsPage, kCheatListPage}) EXPECT_TRUE(ButtonlessPage(page)) << int(page);
  for (uint8_t page : {kDemosPage, kTrailersPage, kInstalledPage, kCheatsPage, kCreditsPage, kReadersPage})
    EXPECT_FALSE(ButtonlessPage(page)) << int(page);
}

}  // namespace
}  // namespace zarvo

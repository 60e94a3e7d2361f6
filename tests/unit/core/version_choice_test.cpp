/*
 * Checks how one of several versions of a game is picked and how the question about it is laid
 * out. ChooseProgram takes a text of programs and labels, looks for their files through one
 * callback and asks through another; LayOutVersionDialog works out boxes from plain measurements.
 * So the tests open no window and read no disk.
 */
#include "core/version_choice.h"

#include <gtest/gtest.h>

#include <set>

namespace zarvo {
namespace {

using Labels = std::vector<std::wstring>;

TEST(ChooseProgram, AsksOnlyBetweenInstalledVersionsAndStartsTheChosenOne) {
  // The text of a single program comes back as it is, even with nothing installed. From a list,
  // just an installed program is returned, or an empty string if there is none.
  const struct {
    const char* label;
    const wchar_t* gameName;
    // Names without arguments: "A.EXE -x" is looked up as "A.EXE" but returned with its -x.
    std::set<std::wstring> installed;
    // Counted from 1. With two buttons, -10 and 3 are both out of range and start nothing.
    int answer;             // what the user picks when asked
    // The question needs a semicolon list with more than one version installed. In the comma row
    // both are installed, yet A.EXE starts unasked.
    bool asked;
    Labels labels;          // shown when asked
    const wchar_t* program;
  } cases[] = {
      {"one program with arguments", L"GAME.EXE -window", {}, 0, false, {}, L"GAME.EXE -window"},
      {"both versions, first", L"A.EXE:Software;B.EXE:3Dfx", {L"A.EXE", L"B.EXE"}, 1, true, {L"Software", L"3Dfx"}, L"A.EXE"},
      {"both versions, second", L"A.EXE:Software;B.EXE:3Dfx", {L"A.EXE", L"B.EXE"}, 2, true, {L"Software", L"3Dfx"}, L"B.EXE"},
      {"only one installed", L"A.EXE:Software;B.EXE:3Dfx", {L"B.EXE"}, 0, false, {}, L"B.EXE"},
      {"none installed", L"A.EXE:Software;B.EXE:3Dfx", {}, 0, false, {}, L""},
      {"dialog closed", L"A.EXE:Software;B.EXE:3Dfx", {L"A.EXE", L"B.EXE"}, -10, true, {L"Software", L"3Dfx"}, L""},
      {"answer past the buttons", L"A.EXE:x;B.EXE:y", {L"A.EXE", L"B.EXE"}, 3, true, {L"x", L"y"}, L""},
      {"arguments do not hide the file", L"A.EXE -x:Fast;B.EXE:Slow", {L"A.EXE", L"B.EXE"}, 1, true, {L"Fast", L"Slow"},
       L"A.EXE -x"},
      {"label cut to fifty", L"A.EXE:12345678901234567890123456789012345678901234567890XYZ;B.EXE:b",
       {L"A.EXE", L"B.EXE"}, 2, true, {L"12345678901234567890123456789012345678901234567890", L"b"}, L"B.EXE"},
      {"colon list starts the first installed", L"A.EXE:B.EXE", {L"B.EXE"}, 0, false, {}, L"B.EXE"},
      {"comma list of labelled entries", L"A.EXE:x,B.EXE:y", {L"A.EXE", L"B.EXE"}, 0, false, {}, L"A.EXE"},
  };
  for (const auto& c : cases) {
    // Fresh for each row: if the callback is not run, shown stays empty and matches the row's
    // empty labels.
    bool asked = false;
    Labels shown;
    const std::wstring program = ChooseProgram(
        c.gameName, [&](const std::wstring& f) { return c.installed.count(f) > 0; },
        [&](const Labels& labels) {
          asked = true;
          shown = labels;
          return c.answer;
        });
    EXPECT_EQ(program, c.program) << c.label;
    EXPECT_EQ(asked, c.asked) << c.label;
    EXPECT_EQ(shown, c.labels) << c.label;
  }
}

TEST(LayOutVersionDialog, MeasuresInFontUnitsAndCentresOnTheScreen) {
  // Average letter 6 x 13, question 300 x 26, two buttons, frame adds 8 x 27.
  const VersionDialogLayout layout = LayOutVersionDialog({6, 13, 300, 26, 2, 1024, 768, 8, 27});
  // Margins 12 and 13, spacing 16, buttons 75 x 22 with 6 between: row 156.
  EXPECT_EQ(layout.clientWidth, 300 + 24);
  // The first 26 is the question's height, the last one the two margins of 13; with the buttons
  // and the spacing that makes 90.
  EXPECT_EQ(layout.clientHeight, 26 + 22 + 16 + 26);
  EXPECT_EQ(layout.message, (Box{12, 13, 300, 26}));
  ASSERT_EQ(layout.buttons.size(), 2u);
  // The row of buttons is centred in the client area: (324 - 156) / 2 = 84 from the left, and 13 +
  // 26 + 16 = 55 from the top.
  EXPECT_EQ(layout.buttons[0], (Box{(324 - 156) / 2, 13 + 26 + 16, 75, 22}));
  // One step to the right is a button and a gap, 75 + 6 = 81.
  EXPECT_EQ(layout.buttons[1], (Box{(324 - 156) / 2 + 81, 55, 75, 22}));
  // The frame counts when centring, though the client size leaves it out: 512 - 332 / 2 = 346, and
  // 384 - 117 / 2 = 326 in whole numbers.
  EXPECT_EQ(layout.left, 512 - (324 + 8) / 2);
  EXPECT_EQ(layout.top, 384 - (90 + 27) / 2);
}

TEST(LayOutVersionDialog, ManyButtonsWidenTheDialogAndNoneLeaveTheQuestion) {
  // The row of 369 is wider than the question's 100, so the row sets the client width and starts
  // right at the margin.
  const VersionDialogLayout wide = LayOutVersionDialog({7, 15, 100, 15, 4, 640, 480, 0, 0});
  // Buttons 87 wide, 7 apart: 4 * 87 + 3 * 7 = 369, margins 14.
  EXPECT_EQ(wide.clientWidth, 369 + 28);
  EXPECT_EQ(wide.buttons.front().left, 14);
  EXPECT_EQ(wide.buttons.back().left + wide.buttons.back().width, 369 + 14);
  // Zero buttons must not give a negative row width; the question's width then decides.
  const VersionDialogLayout none = LayOutVersionDialog({7, 15, 100, 15, 0, 640, 480, 0, 0});
  EXPECT_EQ(none.clientWidth, 100 + 28);
  EXPECT_TRUE(none.buttons.empty());
}

}  // namespace
}  // namespace zarvo

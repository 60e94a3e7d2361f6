/*
 * Checks the parsing of one comma-separated update line and the order in which demos are listed
 * for a disc, both as pure functions over tables.
 */
#include "core/catalogue_values.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// Missing trailing fields come back empty, with method 0. The method may have spaces around it,
// but 256, -1 and text do not fit a byte and also give 0.
TEST(ParseUpdateLine, FieldsInOrderAndTheMethodOnlyWhenItIsAByte) {
  const struct {
    const wchar_t* line;
    const wchar_t* name;
    const wchar_t* file;
    const wchar_t* readme;
    int method;
  } cases[] = {
      {L"Quake,1.1,Q\\Q11.EXE,README.TXT,1", L"Quake", L"Q\\Q11.EXE", L"README.TXT", 1},
      {L"Tank Brigade,1.1 beta", L"Tank Brigade", L"", L"", 0},
      {L"A,1,F,R, 2 ", L"A", L"F", L"R", 2},
      {L"A,1,F,R,256", L"A", L"F", L"R", 0},
      {L"A,1,F,R,-1", L"A", L"F", L"R", 0},
      {L"A,1,F,R,one", L"A", L"F", L"R", 0},
      {L"", L"", L"", L"", 0},
  };
  for (const auto& c : cases) {
    const UpdateLine update = ParseUpdateLine(c.line);
    EXPECT_EQ(update.Name, c.name) << c.line;
    EXPECT_EQ(update.FileName, c.file) << c.line;
    EXPECT_EQ(update.ReadmeName, c.readme) << c.line;
    EXPECT_EQ(update.InstallMethod, c.method) << c.line;
  }
}

// The result holds indices into the CD list, not CD values. Value 12 counts as disc 2, so {1, 1,
// 12} for disc 2 gives 2, 0, 1. Without a demo for that disc the order stays unchanged.
TEST(DemoOrder, SecondDiscStartsWithItsFirstDemo) {
  const struct {
    std::vector<uint8_t> cds;
    uint8_t disc;
    std::vector<size_t> order;
  } cases[] = {
      {{1, 1, 1, 2, 12, 2}, 2, {3, 4, 5, 0, 1, 2}},
      {{1, 1, 1, 2, 12, 2}, 1, {0, 1, 2, 3, 4, 5}},
      {{1, 1, 12}, 2, {2, 0, 1}},
      {{1, 1, 1}, 2, {0, 1, 2}},
      {{}, 2, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(DemoOrder(c.cds, c.disc), c.order);
}

}  // namespace
}  // namespace zarvo

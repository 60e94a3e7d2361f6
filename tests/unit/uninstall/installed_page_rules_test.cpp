/*
 * Checks the rules that turn stored records into a list of items: which sections and keys count,
 * how an issue is labelled, which CD an item needs, how records are ordered and which program file
 * belongs to an item. The current year and the CD in the drive are passed in as arguments, so a
 * test can fix both.
 */
#include "uninstall/installed_page_rules.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// The last two characters are the year: 98 and 99 mean the 1990s, lower values 20xx, so with 2026
// as this year "CD0526" is listed and "CD0127" is not. The two characters before them are not
// checked as a month, which lets "CDXX98" and "CDSP00" through.
TEST(IsListedIssueSection, IssuesFrom98UpToThisYearNeverMain) {
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"CD0198", true},  {L"CD1299", true},  {L"cd0598", true}, {L"CD1297", false}, {L"CD0197", false},
      {L"CD0100", true},  {L"CD0700", true},  {L"CD0526", true}, {L"CD0127", false}, {L"CD1296", false},
      {L"CD0150", false}, {L"Main", false},   {L"MAIN", false},  {L"CDAB9x", false}, {L"CD01", false},
      {L"CDXX98", true},  {L"CD01 8", false}, {L"CDSP00", true},
  };
  for (const auto& [section, listed] : cases)
    EXPECT_EQ(IsListedIssueSection(section, 2026), listed) << testing::PrintToString(std::wstring(section));
  EXPECT_FALSE(IsListedIssueSection(L"CD0700", 1999)) << "the year 2000 is not yet in 1999";
  EXPECT_TRUE(IsListedIssueSection(L"CD0100", 2000));
  EXPECT_FALSE(IsListedIssueSection(L"CD0101", 2000));
}

// Only an underscore at the very end rules a key out; "Rally_2" has one inside and stays an item.
// The empty key is refused too.
TEST(IsRecordKey, KeysEndingInUnderscoreAreNotItems) {
  EXPECT_TRUE(IsRecordKey(L"Rally"));
  EXPECT_TRUE(IsRecordKey(L"Rally_2"));
  EXPECT_FALSE(IsRecordKey(L"Rally_"));
  EXPECT_FALSE(IsRecordKey(L"Rally__"));
  EXPECT_FALSE(IsRecordKey(L""));
}

// Only months 01 to 12 give a built label. "1398", "0098" and "XX98" fall back to the stored text,
// even when that is empty.
TEST(IssueLabel, NumberedIssuesByMonthSpecialOnesByTheirStoredLabel) {
  EXPECT_EQ(IssueLabel(L"0198", L"ignored"), L"Zarvo 01-98");
  EXPECT_EQ(IssueLabel(L"1299", L""), L"Zarvo 12-99");
  EXPECT_EQ(IssueLabel(L"1398", L"Zarvo Special"), L"Zarvo Special");
  EXPECT_EQ(IssueLabel(L"0098", L"Summer"), L"Summer");
  EXPECT_EQ(IssueLabel(L"XX98", L""), L"");
}

// A single digit gives at most a suffix and binds to no CD. In "12" the 2 is both suffix and disc
// number: the item runs only with disc 2 of its own issue 0598 in the drive. "10" means disc 0 and
// has no suffix.
TEST(CdBindingOf, DiscSuffixAndTheCdAnItemNeedsToRun) {
  struct Case {
    const wchar_t* field;
    const wchar_t* cdInDrive;
    uint8_t disc;
    const wchar_t* suffix;
    bool canRun;
  } const cases[] = {
      {L"", L"0598", 1, L"", true},      {L"0", L"0598", 1, L"", true},    {L"2", L"0100", 1, L"-2", true},
      {L"9", L"0100", 1, L"-9", true},   {L"12", L"0598", 2, L"-2", true}, {L"12", L"0598", 1, L"-2", false},
      {L"12", L"0698", 2, L"-2", false}, {L"10", L"0598", 0, L"", true},   {L"10", L"0598", 1, L"", false},
      {L"x", L"0598", 1, L"", true},
  };
  for (const Case& c : cases) {
    const CdBinding binding = CdBindingOf(c.field, L"0598", c.cdInDrive, c.disc);
    EXPECT_EQ(binding.suffix, c.suffix) << testing::PrintToString(std::wstring(c.field)) << " disc " << int(c.disc);
    EXPECT_EQ(binding.canRun, c.canRun) << testing::PrintToString(std::wstring(c.field)) << " disc " << int(c.disc);
  }
}

// "rally" comes first in the input but ends last: its name equals "Rally" when case is ignored, so
// CD0198 goes before CD0598.
TEST(SortRecords, ByNameIgnoringCaseThenBySectionKeepingDuplicates) {
  std::vector<RecordRef> records = {{L"rally", L"CD0598"},
                                    {L"Alpha", L"CD0298"},
                                    {L"Rally", L"CD0198"},
                                    {L"beta, the game", L"CD0398"},
                                    {L"Rally", L"CD0198"}};
  SortRecords(records);
  const std::vector<std::pair<std::wstring, std::wstring>> expected = {{L"Alpha", L"CD0298"},
                                                                       {L"beta, the game", L"CD0398"},
                                                                       {L"Rally", L"CD0198"},
                                                                       {L"Rally", L"CD0198"},
                                                                       {L"rally", L"CD0598"}};
  // ASSERT ends the test on a size mismatch, since the loop below would otherwise index past the
  // end of expected.
  ASSERT_EQ(records.size(), expected.size());
  for (size_t n = 0; n < records.size(); ++n) {
    EXPECT_EQ(records[n].name, expected[n].first) << n;
    EXPECT_EQ(records[n].section, expected[n].second) << n;
  }
}

// The name ends at the first space or colon, so of "RALLY.EXE:Rally,SETUP.EXE:Setup" only
// RALLY.EXE is left. A subfolder in the name is kept.
TEST(ProgramFileOf, ArgumentsAndAlternativesFallAway) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"RALLY.EXE", L"C:\\GAMES\\RALLY\\RALLY.EXE"},
      {L"RALLY.EXE -window", L"C:\\GAMES\\RALLY\\RALLY.EXE"},
      {L"RALLY.EXE:Rally,SETUP.EXE:Setup", L"C:\\GAMES\\RALLY\\RALLY.EXE"},
      {L"BIN\\RALLY.EXE", L"C:\\GAMES\\RALLY\\BIN\\RALLY.EXE"},
  };
  for (const auto& [game, file] : cases) {
    CatalogueItem item;
    item.InstalledDir = L"C:\\GAMES\\RALLY";
    item.GameName = game;
    EXPECT_EQ(ProgramFileOf(item), file);
  }
}

}  // namespace
}  // namespace zarvo

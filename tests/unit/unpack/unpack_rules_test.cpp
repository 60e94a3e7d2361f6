/*
 * Checks the arithmetic and decisions around unpacking: the percentages shown, whether a run
 * counts as incomplete, when a measured size is worth keeping, how a size is read from text and
 * how the progress lines are worded. All of it works on plain values, so no archive is needed.
 */
#include "core/unpack_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarvo {
namespace {

// The result is not capped: 9 of 7 is 128.6 and gives 129. It can also reach 100 before the end,
// as the last row shows, so 100 does not prove completion.
TEST(RoundedPercent, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int64_t part, whole, percent;
  };
  const std::vector<Case> cases{
      {0, 7, 0},
      {1, 8, 12},   // 12.5 -> 12
      {3, 8, 38},   // 37.5 -> 38
      {1, 200, 0},  // 0.5 -> 0
      {3, 200, 2},  // 1.5 -> 2
      {1, 3, 33},
      {2, 3, 67},
      {7, 7, 100},
      {9, 7, 129},
      // Past 32 bits: a 5 GB archive half unpacked.
      {2'500'000'000LL, 5'000'000'000LL, 50},
      {4'999'999'999LL, 5'000'000'000LL, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundedPercent(c.part, c.whole), c.percent) << c.part << "/" << c.whole;
}

TEST(PercentTexts, BytesAndEntriesGiveTheirOwnShare) {
  EXPECT_EQ(BytePercentText(512, 1024), L"50%");
  // Four entries: the value after the k-th extraction is the share of the k - 1
  // before it.
  EXPECT_EQ(EntryPercentText(4, 4), L"0%");
  // The first argument counts entries left, the one just extracted included: 3 of 4 is 75, and 100
  // - 75 gives 25.
  EXPECT_EQ(EntryPercentText(3, 4), L"25%");
  EXPECT_EQ(EntryPercentText(1, 4), L"75%");
  // 100 - 62.5 with the half to even: 100 - 62 = 38.
  EXPECT_EQ(EntryPercentText(5, 8), L"38%");
}

// With a known size, any other non-zero byte count is incomplete, too many as well as too few. A
// run that unpacked nothing and listed no entries is not incomplete, even with a broken walk,
// unless an entry could not be written. A measured size is recorded only when none was known and
// nothing went wrong.
TEST(UnpackIncomplete, SizeEntriesAndBreaksDecide) {
  struct Case {
    const char* what;
    UnpackTally tally;
    bool incomplete, recordSize;
  };
  const std::vector<Case> cases{
      {"demo of the right size", {.unpacked = 100, .expected = 100}, false, false},
      {"demo cut short", {.unpacked = 99, .expected = 100}, true, false},
      {"the catalogue's size is wrong", {.unpacked = 101, .expected = 100}, true, false},
      {"nothing unpacked", {.expected = 100}, false, false},
      {"size unknown: measured", {.unpacked = 100}, false, true},
      {"size unknown, broken off", {.unpacked = 100, .cancelled = true}, true, false},
      {"size unknown, archive cut", {.unpacked = 100, .walkBroken = true}, true, false},
      {"known size, broken off at the last byte", {.unpacked = 100, .expected = 100, .cancelled = true}, true, false},
      {"every entry extracted", {.entries = 4}, false, false},
      {"one entry never reached", {.entries = 4, .entriesLeft = 1, .walkBroken = true}, true, false},
      {"every entry reached, the last one cut", {.entries = 4, .walkBroken = true}, true, false},
      {"an archive that could not be opened", {.walkBroken = true}, false, false},
      {"an archive that listed nothing", {}, false, false},
      {"every entry reached, one not written", {.entries = 4, .entryNotWritten = true}, true, false},
      {"size unknown, one entry not written", {.unpacked = 100, .entryNotWritten = true}, true, false},
      {"only entries that could not be written", {.expected = 100, .entryNotWritten = true}, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnpackIncomplete(c.tally), c.incomplete) << c.what;
    EXPECT_EQ(MeasuredSizeWorthRecording(c.tally), c.recordSize) << c.what;
  }
}

// Text that is not all digits, or a number too large for 64 bits, gives 0, the same as a real "0";
// no leading part is used, so "12a" is not 12.
TEST(ExpectedSizeOf, DecimalDigitsOnly) {
  struct Case {
    const wchar_t* text;
    int64_t size;
  };
  const std::vector<Case> cases{
      {L"0", 0},    {L"123456", 123456}, {L"5000000000", 5'000'000'000LL}, {L"", 0}, {L"12a", 0}, {L"-5", 0},
      {L"0x10", 0}, {L" 12", 0},         {L"99999999999999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpectedSizeOf(c.text), c.size) << c.text;
}

// Turkish puts the folder and the verb together on the second line and leaves the third empty. The
// two English words passed in do not appear in it.
TEST(UnpackLinesFor, TurkishCarriesTheSuffixes) {
  const UnpackLines english = UnpackLinesFor(false, L"Rally", L"C:\\RALLY", L"Installing", L"in");
  EXPECT_EQ(english.first, L"Installing Rally");
  EXPECT_EQ(english.second, L"in");
  EXPECT_EQ(english.third, L"C:\\RALLY");
  const UnpackLines turkish = UnpackLinesFor(true, L"Rally", L"C:\\RALLY", L"Installing", L"in");
  EXPECT_EQ(turkish.first, L"Rally'den");
  EXPECT_EQ(turkish.second, L"C:\\RALLY'e kuruluyor");
  EXPECT_EQ(turkish.third, L"");
}

}  // namespace
}  // namespace zarvo

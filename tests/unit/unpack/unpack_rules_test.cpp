#include "core/unpack_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace zarvo {
namespace {

TEST(RoundedPercent, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int64_t part, whole, percent;
  };
  const std::vector<Case> cases{
      {0, 7, 0},
      {1, 8, 12},  // 12.5 -> 12
      {3, 8, 38},  // 37.5 -> 38
      {1, 200, 0}, // 0.5 -> 0
      {3, 200, 2}, // 1.5 -> 2
      {1, 3, 33},
      {2, 3, 67},
      {7, 7, 100},
      {9, 7, 129},
      // Past 32 bits: a 5 GB archive half unpacked.
      {2'500'000'000LL, 5'000'000'000LL, 50},
      {4'999'999'999LL, 5'000'000'000LL, 100},
  };
  for (const Case &c : cases)
    EXPECT_EQ(RoundedPercent(c.part, c.whole), c.percent)
        << c.part << "/" << c.whole;
}

TEST(PercentTexts, BytesAndEntriesGiveTheirOwnShare) {
  EXPECT_EQ(BytePercentText(512, 1024), L"50%");
  // Four entries: the value after the k-th extraction is the share of the k - 1
  // before it.
  EXPECT_EQ(EntryPercentText(4, 4), L"0%");
  EXPECT_EQ(EntryPercentText(3, 4), L"25%");
  EXPECT_EQ(EntryPercentText(1, 4), L"75%");
  // 100 - 62.5 with the half to even: 100 - 62 = 38.
  EXPECT_EQ(EntryPercentText(5, 8), L"38%");
}

TEST(UnpackIncomplete, SizeOrEntriesDecide) {
  struct Case {
    int64_t unpacked, expected, entries, left;
    bool incomplete;
  };
  const std::vector<Case> cases{
      {100, 100, 0, 0, false}, // demo with the right size
      {99, 100, 0, 0, true},   // demo cut short or cancelled
      {101, 100, 0, 0, true},  // the catalogue's size is wrong
      {0, 100, 0, 0, false}, // nothing unpacked: nothing to offer for deletion
      {100, 0, 0, 0, false}, // size unknown: measured, not compared
      {0, 0, 4, 0, false},   // every entry extracted
      {0, 0, 4, 1, true},    // one entry never reached
      {0, 0, 0, 0, false},   // an archive that listed nothing
  };
  for (const Case &c : cases)
    EXPECT_EQ(UnpackIncomplete(c.unpacked, c.expected, c.entries, c.left),
              c.incomplete)
        << c.unpacked << " " << c.expected << " " << c.entries << " " << c.left;
}

TEST(ExpectedSizeOf, DecimalDigitsOnly) {
  struct Case {
    const wchar_t *text;
    int64_t size;
  };
  const std::vector<Case> cases{
      {L"0", 0},    {L"123456", 123456}, {L"5000000000", 5'000'000'000LL},
      {L"", 0},     {L"12a", 0},         {L"-5", 0},
      {L"0x10", 0}, {L" 12", 0},         {L"99999999999999999999", 0},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ExpectedSizeOf(c.text), c.size) << c.text;
}

TEST(UnpackLinesFor, TurkishCarriesTheSuffixes) {
  const UnpackLines english =
      UnpackLinesFor(false, L"Rally", L"C:\\RALLY", L"Installing", L"in");
  EXPECT_EQ(english.first, L"Installing Rally");
  EXPECT_EQ(english.second, L"in");
  EXPECT_EQ(english.third, L"C:\\RALLY");
  const UnpackLines turkish =
      UnpackLinesFor(true, L"Rally", L"C:\\RALLY", L"Installing", L"in");
  EXPECT_EQ(turkish.first, L"Rally'den");
  EXPECT_EQ(turkish.second, L"C:\\RALLY'e kuruluyor");
  EXPECT_EQ(turkish.third, L"");
}

} // namespace
} // namespace zarvo

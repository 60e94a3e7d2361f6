/*
 * Checks that ParseVersion turns dotted text into four numbers and that IsOlderVersion compares
 * two such results from the left.
 */
#include "core/version_text.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(ParseVersion, FourNumbersOrNothing) {
  // Too few, too many, empty or non-numeric parts void the whole text. A part keeps 16 bits, so
  // 65537 becomes 65537 - 65536 = 1.
  const struct {
    const wchar_t* text;
    VersionNumbers numbers;
  } cases[] = {
      {L"4.06.02.0436", {4, 6, 2, 436}}, {L"4.07.00.0700", {4, 7, 0, 700}}, {L"", {}},
      {L"4.06.02", {}},                   {L"4..02.0436", {}},               {L"4.06.02.x", {}},
      {L"4.06.02.0436.9", {}},            {L"65537.0.0.1", {1, 0, 0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseVersion(c.text), c.numbers) << c.text;
}

TEST(IsOlderVersion, FirstDifferingFieldDecides) {
  EXPECT_FALSE(IsOlderVersion(ParseVersion(L"4.06.02.0436"), ParseVersion(L"4.05.00.0155")));
  EXPECT_TRUE(IsOlderVersion(ParseVersion(L"4.05.00.0155"), ParseVersion(L"4.06.00.0318")));
  // An unreadable version ranks below a real one, so on the right-hand side, as with "garbage", it
  // makes nothing older.
  EXPECT_TRUE(IsOlderVersion(ParseVersion(L""), ParseVersion(L"4.05.00.0155")));
  EXPECT_FALSE(IsOlderVersion(ParseVersion(L"4.05.00.0155"), ParseVersion(L"garbage")));
  EXPECT_FALSE(IsOlderVersion(ParseVersion(L"4.05.00.0155"), ParseVersion(L"4.05.00.0155")));
}

}  // namespace
}  // namespace zarvo

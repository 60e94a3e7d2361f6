/*
 * Pins down which texts ParseIntegerText reads as a 32-bit int, in decimal or in 0x form, and
 * which give nullopt instead of a partial or clamped number.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(ParseIntegerText, DecimalAndHexadecimal) {
  // Hexadecimal is read as a 32-bit pattern, so 0xFFFFFFFF is -1, while decimal 2147483648 is one
  // past INT_MAX and gives nothing.
  const struct {
    const wchar_t* text;
    std::optional<int> value;
  } cases[] = {
      {L"0", 0},           {L"145", 145},      {L"-3", -3},        {L"0x91", 0x91},
      {L"0X1f", 31},       {L"0xFFFFFFFF", -1}, {L"2147483647", INT_MAX},
      {L"-2147483648", INT_MIN},
      {L"", std::nullopt}, {L"0x", std::nullopt}, {L"12a", std::nullopt}, {L"abc", std::nullopt},
      {L"2147483648", std::nullopt}, {L"0x100000000", std::nullopt}, {L"$10", std::nullopt},
      {L"1 2", std::nullopt},
      // Regression: negating the pattern 0x80000000 overflowed an int.
      {L"-0x80000000", INT_MIN}, {L"-0x1", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseIntegerText(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace zarvo

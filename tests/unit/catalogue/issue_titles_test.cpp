/*
 * Checks two text builders against tables of exact strings: one makes an issue's titles, the other
 * the caption that points the user to the other disc. Each row is an independent call, so rows do
 * not depend on their order. The checks are non-fatal and stream their inputs, so one run reports
 * every mismatching row and names it.
 */
#include "catalogue/issue_titles.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

// The first two characters of the identifier lose a leading zero and the rest follow the dash, so
// 0700 gives 7-2000 in the titles and 7-00 in the number label. A short identifier such as 07
// leaves that part empty. A label outranks the identifier and brings the number 2-98. Debug mode
// changes the application title alone.
TEST(MakeIssueTitles, TitlesFromTheIssueIdentifierOrLabel) {
  const struct {
    const wchar_t* cdId;
    const wchar_t* cdLabel;
    bool debug;
    const wchar_t* applicationTitle;
    const wchar_t* caption;
    std::optional<std::wstring> numberLabel;
  } cases[] = {
      {L"0700", L"", false, L"Zarvo CD 7-2000", L"Zarvo CD 7-2000", L"7-00"},
      {L"1100", L"", false, L"Zarvo CD 11-2000", L"Zarvo CD 11-2000", L"11-00"},
      {L"0998", L"", false, L"Zarvo CD 9-2098", L"Zarvo CD 9-2098", L"9-98"},
      {L"1197", L"", false, L"Zarvo CD 11-2097", L"Zarvo CD 11-2097", L"11-97"},
      {L"0700", L"SPECIAL", false, L"ZARVO SPECIAL", L"ZARVO SPECIAL", L"2-98"},
      {L"", L"SPECIAL", false, L"ZARVO SPECIAL", L"ZARVO SPECIAL", L"2-98"},
      {L"0700", L"", true, L"Zarvo CD 7-2000 - DEBUG MODE", L"Zarvo CD 7-2000", L"7-00"},
      {L"", L"SPECIAL", true, L"ZARVO SPECIAL - DEBUG MODE", L"ZARVO SPECIAL", L"2-98"},
      {L"", L"", false, L"Zarvo CD", L"Zarvo CD", std::nullopt},
      {L"07", L"", false, L"Zarvo CD 7-20", L"Zarvo CD 7-20", L"7-"},
  };
  for (const auto& c : cases) {
    const IssueTitles titles = MakeIssueTitles(c.cdId, c.cdLabel, c.debug);
    EXPECT_EQ(titles.ApplicationTitle, c.applicationTitle) << c.cdId << " / " << c.cdLabel;
    EXPECT_EQ(titles.WindowCaption, c.caption) << c.cdId << " / " << c.cdLabel;
    EXPECT_EQ(titles.NumberLabel, c.numberLabel) << c.cdId << " / " << c.cdLabel;
  }
}

// Languages 0, 2 and 3 use the English text with the opposite disc: disc 1 gives 2, and disc 0 or
// 3 gives no caption. Languages 1 and 4 go by the CD value instead, where 1 or 11 selects the
// first ordinal and 2 or 12 the second, even for disc 0.
TEST(WhatCdCaption, NamesTheOtherDisc) {
  const std::wstring english = L"CAN BE FOUND ON CD NUMBER %1!";
  const std::wstring czech = L"NALEZNETE NA %1 CD!";
  const std::wstring slovak = L"NÁJDETE NA %1 CD!";
  const struct {
    int32_t language;
    uint8_t discNumber;
    int32_t cdValue;
    std::wstring languageText;
    std::optional<std::wstring> caption;
  } cases[] = {
      {0, 1, 2, english, L"CAN BE FOUND ON CD NUMBER 2!"},
      {0, 2, 1, english, L"CAN BE FOUND ON CD NUMBER 1!"},
      {2, 1, 12, L"", L"CAN BE FOUND ON CD NUMBER 2!"},
      {3, 2, 11, L"", L"CAN BE FOUND ON CD NUMBER 1!"},
      {0, 0, 2, english, std::nullopt},
      {3, 3, 1, L"", std::nullopt},
      {1, 2, 1, czech, L"NALEZNETE NA PRVNÍM CD!"},
      {1, 1, 12, czech, L"NALEZNETE NA DRUHÉM CD!"},
      {4, 0, 11, slovak, L"NÁJDETE NA PRVNÍM CD!"},
      {4, 2, 2, slovak, L"NÁJDETE NA DRUHÉM CD!"},
      {1, 1, 3, czech, std::nullopt},
      {1, 1, 0, czech, std::nullopt},
      {5, 1, 2, L"", std::nullopt},
      {6, 1, 2, L"", std::nullopt},
      {10, 1, 2, czech, std::nullopt},
  };
  for (const auto& c : cases) {
    // The disc number is widened to int because a uint8_t would stream as a character.
    EXPECT_EQ(WhatCdCaption(c.language, c.discNumber, c.cdValue, english, c.languageText), c.caption)
        << "language " << c.language << ", disc " << int{c.discNumber} << ", CD " << c.cdValue;
  }
}

}  // namespace
}  // namespace zarvo

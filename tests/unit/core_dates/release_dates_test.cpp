/*
 * Checks how MakeReleaseDate turns a short date code and a language number into a display text and
 * a caption. The tests cover the text in each language, the captions by language number, and the
 * input for which neither is given.
 */
#include "core/release_dates.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(MakeReleaseDate, SpellsTheCodeInTheDisplayLanguage) {
  // The first two characters name a month or, with a Q, a season; the rest is the year. Years 00
  // to 36 gain a leading 20 and later ones stay as written, so "0836" ends in 2036 and "1237" in
  // 37. An unknown month or season leaves its name out but keeps the space: "1536" gives " 2036".
  const struct {
    const wchar_t* code;
    int32_t language;
    const wchar_t* text;
  } cases[] = {
      {L"0798", 0, L"July 98"},
      {L"1201", 1, L"Prosinec 2001"},
      {L"0201", 1, L"Únor 2001"},
      {L"3Q99", 5, L"Herbst 99"},
      {L"1Q00", 2, L"Ilkbahar 2000"},
      {L"4Q01", 2, L"Kış 2001"},
      {L"0836", 2, L"Ağustos 2036"},
      {L"2Q98", 3, L"Vară 98"},
      {L"3Q2001", 4, L"Jeseň 2001"},
      {L"00", 4, L"Už vyšlo"},
      {L"0099", 0, L"Out now"},
      {L"?", 3, L"Necunoscută"},
      {L"?Q", 1, L" "},
      {L"??99", 5, L"Unbekannt"},
      {L"111999", 0, L"November 1999"},
      {L"0398", 5, L"März 98"},
      {L"1536", 0, L" 2036"},
      {L"1237", 0, L"December 37"},
      {L"0537", 1, L"Květen 37"},
      {L"06", 0, L"June "},
      // Codes the catalogue should never hold: a season without a name, a month that is no number.
      {L"5Q99", 0, L" 99"},
      {L"xx99", 0, L" 99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakeReleaseDate(c.code, c.language).Text, c.text) << "code " << c.code << ", language " << c.language;
  }
}

TEST(MakeReleaseDate, CaptionFollowsTheLanguage) {
  // Indexed by language number, so the order must match the numbers used in the table above.
  const wchar_t* const captions[] = {L"Date of release: ", L"Datum vydání: ",   L"Çıkış tarihi: ",
                                     L"Data lansării: ",  L"Dátum vydania: ", L"Datum der Herausgabe: "};
  for (int32_t language = 0; language < 6; ++language) {
    EXPECT_EQ(MakeReleaseDate(L"0798", language).Caption, captions[language]) << "language " << language;
  }
}

TEST(MakeReleaseDate, EmptyCodeAndLanguagesWithoutWordsGiveNothing) {
  const struct {
    const wchar_t* code;
    int32_t language;
  } cases[] = {{L"", 0}, {L"", 1}, {L"0798", 6}, {L"0798", 10}, {L"0798", -1}};
  for (const auto& c : cases) {
    const ReleaseDate date = MakeReleaseDate(c.code, c.language);
    EXPECT_EQ(date.Text, L"") << "code " << c.code << ", language " << c.language;
    // The caption is unset, not empty, so a caller must test it before reading it.
    EXPECT_FALSE(date.Caption.has_value()) << "code " << c.code << ", language " << c.language;
  }
}

}  // namespace
}  // namespace zarvo

/*
 * Turns a short catalogue code into words by looking up one row of a fixed word table.
 * MakeReleaseDate picks the row by language, takes the year from the third character on, and then
 * tests the code in a fixed order: a "Q" in second place, a "?" in first place, and last a
 * two-digit month. The small helpers return nothing or a null name instead of failing, so a
 * malformed code still gives a caption and whatever year it holds.
 */
#include "core/release_dates.h"

#include <array>
#include <optional>

namespace zarvo {
namespace {

struct DateWords {
  const wchar_t* caption;
  const wchar_t* outNow;
  const wchar_t* unknown;
  std::array<const wchar_t*, 12> months;
  std::array<const wchar_t*, 4> seasons;  // spring, summer, autumn, winter
};

// The display language is the index into this table, so the order of the rows must not change: row
// 0 is English, row 5 German. The range check in MakeReleaseDate follows the size of the array.
constexpr std::array<DateWords, 6> kWords = {{
    {L"Date of release: ", L"Out now", L"Unknown",
     {L"January", L"February", L"March", L"April", L"May", L"June", L"July", L"August", L"September",
      L"October", L"November", L"December"},
     {L"Spring", L"Summer", L"Autumn", L"Winter"}},
    {L"Datum vydání: ", L"Již vyšlo", L"Neznámé",
     {L"Leden", L"Únor", L"Březen", L"Duben", L"Květen", L"Červen", L"Červenec", L"Srpen", L"Září",
      L"Říjen", L"Listopad", L"Prosinec"},
     {L"Jaro", L"Léto", L"Podzim", L"Zima"}},
    {L"Çıkış tarihi: ", L"Çıktı", L"Bilinmiyor",
     {L"Ocak", L"Şubat", L"Mart", L"Nisan", L"Mayıs", L"Haziran", L"Temmuz", L"Ağustos", L"Eylül",
      L"Ekim", L"Kasım", L"Aralık"},
     {L"Ilkbahar", L"Yaz", L"Sonbahar", L"Kış"}},
    {L"Data lansării: ", L"A fost lansat", L"Necunoscută",
     {L"Ianuarie", L"Februarie", L"Martie", L"Aprilie", L"Mai", L"Iunie", L"Iulie", L"August",
      L"Septembrie", L"Octombrie", L"Noiembrie", L"Decembrie"},
     {L"Primăvară", L"Vară", L"Toamnă", L"Iarnă"}},
    {L"Dátum vydania: ", L"Už vyšlo", L"Neznáme",
     {L"Január", L"Február", L"Marec", L"Apríl", L"Máj", L"Jún", L"Júl", L"August", L"September",
      L"Október", L"November", L"December"},
     {L"Jar", L"Leto", L"Jeseň", L"Zima"}},
    {L"Datum der Herausgabe: ", L"Schon erschienen", L"Unbekannt",
     {L"Januar", L"Februar", L"März", L"April", L"Mai", L"Juni", L"Juli", L"August", L"September",
      L"Oktober", L"November", L"Dezember"},
     {L"Frühling", L"Sommer", L"Herbst", L"Winter"}},
}};

// The value of a text made of decimal digits only; nothing for any other text.
std::optional<int> DigitsValue(const std::wstring& text) {
  // Without this test an empty text would count as 0, and a code without a number would be taken
  // for month 0.
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    // Cannot overflow with the callers here, which pass at most four characters.
    value = value * 10 + (c - L'0');
  }
  return value;
}

// Two-digit years below 37 are this century's; 37 and later, and four-digit years, stay as written.
std::wstring Year(const std::wstring& code) {
  // The size test comes first because substr throws when the start lies past the end. "00" has no
  // year part and gives an empty year.
  const std::wstring year = code.size() > 2 ? code.substr(2, 4) : std::wstring();
  const std::optional<int> value = DigitsValue(year);
  // "0705" gives "05", which becomes "2005", while "0798" keeps "98".
  return year.size() == 2 && value && *value < 37 ? L"20" + year : year;
}

// A name and the year; a code whose month or season has no name shows the year alone.
std::wstring NamedDate(const wchar_t* name, const std::wstring& year) {
  return (name ? std::wstring(name) : std::wstring()) + L" " + year;
}

}  // namespace

ReleaseDate MakeReleaseDate(const std::wstring& code, int32_t displayLanguage) {
  if (code.empty() || displayLanguage < 0 || displayLanguage >= static_cast<int32_t>(kWords.size())) return {};
  const DateWords& words = kWords[static_cast<size_t>(displayLanguage)];
  ReleaseDate date{{}, words.caption};
  const std::wstring year = Year(code);
  // Tested before the "?" so that a code such as "?Q99" is still read as a season code and keeps
  // its year.
  if (code.size() > 1 && code[1] == L'Q') {
    const wchar_t season = code[0];
    // "3Q99" picks seasons[2], which gives "Autumn 99" in English. A season outside 1 to 4 passes
    // a null name.
    date.Text = NamedDate(season >= L'1' && season <= L'4' ? words.seasons[season - L'1'] : nullptr, year);
  } else if (code[0] == L'?') {
    date.Text = words.unknown;
  } else {
    const std::optional<int> month = DigitsValue(code.substr(0, 2));
    // An optional without a value never equals 0, so text that is not a number goes on to the
    // other branch. Taking 0 out here also keeps the index below from going under zero.
    if (month == 0) {
      date.Text = words.outNow;
    } else {
      // "0798" gives month 7 and months[6], so "July 98" in English.
      date.Text = NamedDate(month && *month <= 12 ? words.months[static_cast<size_t>(*month - 1)] : nullptr, year);
    }
  }
  return date;
}

}  // namespace zarvo

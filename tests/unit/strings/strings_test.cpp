// The string table linked into this test program, read back the way the menu reads it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "platform/language_texts.h"

namespace zarvo {
namespace {

// A null name gives the module of the running executable, which is where the table is linked.
HINSTANCE ThisModule() { return GetModuleHandleW(nullptr); }

// Each language owns a block of 100 identifiers, so Text(1, 39) reads 139. Keep n within 0 to 99,
// or the identifier falls into another language's block.
std::wstring Text(int language, int n) {
  return LoadLanguageText(ThisModule(), language, language * 100 + n);
}

// Both ends of a range are included, so {48, 48} adds the single number 48.
std::set<int> Numbers(std::initializer_list<std::pair<int, int>> ranges) {
  std::set<int> numbers;
  for (const auto& [from, to] : ranges) {
    for (int n = from; n <= to; ++n) numbers.insert(n);
  }
  return numbers;
}

// The set is taken by value, so the list it starts from stays as it was. Removal comes last: a
// number both added and removed ends up absent, and removing one that is not there does nothing.
std::set<int> Changed(std::set<int> numbers, std::initializer_list<int> added,
                      std::initializer_list<int> removed) {
  numbers.insert(added.begin(), added.end());
  for (int n : removed) numbers.erase(n);
  return numbers;
}

// Which text numbers each language holds, built the way the language lists are worded.
const std::set<int> kEnglish = Numbers({{1, 7},
                                        {10, 16},
                                        {18, 20},
                                        {22, 24},
                                        {26, 38},
                                        {40, 46},
                                        {48, 48},
                                        {50, 50},
                                        {52, 58},
                                        {60, 64},
                                        {66, 66},  // ours: a readme that no program opens
                                        {70, 70},
                                        {80, 84},
                                        {90, 91}});
// Sets in one source file are initialised from top to bottom, so each must stand below the one it
// is built from: kEnglish before this, and this before kSlovak and kGerman.
const std::set<int> kCzech = Changed(kEnglish, {39, 65, 85}, {10});
const std::set<int> kTurkish = Changed(kEnglish, {17}, {56, 64});
const std::set<int> kRomanian = Changed(kEnglish, {17, 21}, {56, 62, 64});
const std::set<int> kSlovak = Changed(kCzech, {}, {62, 63});
// Relative to English this leaves 39 added and 10, 62 and 63 removed, because 65 and 85 came in
// only with the Czech list.
const std::set<int> kGerman = Changed(kCzech, {}, {62, 63, 65, 85});

struct LanguageSet {
  const char* name;
  int language;
  // Points to one of the constant sets above and does not own it.
  const std::set<int>* numbers;
};

void PrintTo(const LanguageSet& set, std::ostream* out) { *out << set.name; }

class StringsTable : public ::testing::TestWithParam<LanguageSet> {};

TEST_P(StringsTable, HoldsExactlyTheListedNumbers) {
  std::set<int> found;
  // Goes through the language's whole block, so an unlisted text fails the test just as a missing
  // one does. An empty text counts as absent. Number 0 is in no list and must therefore be empty.
  for (int n = 0; n <= 99; ++n) {
    if (!Text(GetParam().language, n).empty()) found.insert(n);
  }
  EXPECT_EQ(found, *GetParam().numbers);
}

// Only the first "%1" is ever replaced, and a translation that lost it would drop the path or
// number the user needs to see.
TEST_P(StringsTable, KeepsOnePlaceholderWhereEnglishHasOne) {
  for (int n : *GetParam().numbers) {
    const std::wstring text = Text(GetParam().language, n);
    const size_t first = text.find(L"%1");
    SCOPED_TRACE(n);
    // The second search starts just past the first match: in "%1 and %1" the first is at 0, the
    // search resumes at 2 and finds the one at 7. Without any match it starts at 0 and again finds
    // nothing.
    EXPECT_EQ(text.find(L"%1", first == std::wstring::npos ? 0 : first + 2), std::wstring::npos);
    // A number that English lacks, such as 39 in Czech, reads as an empty English text and so
    // demands no placeholder.
    if (Text(0, n).find(L"%1") != std::wstring::npos) {
      EXPECT_NE(first, std::wstring::npos);
    }
  }
}

// A doubled apostrophe is how another source form escapes one; shown, it reads "you''ll".
TEST_P(StringsTable, HoldsNoDoubledApostrophe) {
  for (int n : *GetParam().numbers)
    EXPECT_EQ(Text(GetParam().language, n).find(L"''"), std::wstring::npos) << Text(GetParam().language, n);
}

INSTANTIATE_TEST_SUITE_P(
    StringsPerLanguage, StringsTable,
    ::testing::Values(LanguageSet{"English", 0, &kEnglish}, LanguageSet{"Czech", 1, &kCzech},
                      LanguageSet{"Turkish", 2, &kTurkish}, LanguageSet{"Romanian", 3, &kRomanian},
                      LanguageSet{"Slovak", 4, &kSlovak}, LanguageSet{"German", 5, &kGerman}),
    [](const auto& info) { return std::string(info.param.name); });

struct StoredText {
  // The full identifier, language block included: 464 is text 64 of language 4.
  int id;
  const wchar_t* text;
};

// Apostrophes, double blanks, the ellipsis character, double quotes, a backslash and
// the longest texts are where the resource compiler or a loader with a fixed buffer goes wrong.
TEST(StringsStoredTexts, ComeBackExactlyAsStored) {
  const StoredText cases[] = {
      {11, L"Would you like to delete all files in %1 ?"},
      {13, L"All files are stored  in directory \\SHAREWARE"},
      {15, L"Can't create directory!"},
      {19,
       L"On this CD you'll find newer version of DirectX libraries than in your Windows. So "
       L"we recommend you to install it, if you want to avoid problems with running the "
       L"newest demos."},
      {34,
       L"After uninstallation process some files has been left in directory %1. These are "
       L"usually savegames, pictures or temporary files, that wasn't deleted. Do you want to "
       L"delete them (recommended)?"},
      {38,
       L"To make you computer work more fun, every month you can find on our CD couple of "
       L"Desktop Themes based on games. We hope you'll like it. Thanks to Desktop Themes "
       L"program you can install them, even without  MS Plus Pack..."},
      {58,
       L"Demo is accelerated for 3D cards supported via Direct3D (chipsets 3Dfx, Riva 128, "
       L"Permedia, PowerVR2, Rage II\u2026 )"},
      {61,
       L"Updates are programs, made by game developers, which corrects \"bugs\" or adds some "
       L"new features. Before updating, we recommend you to back-up the original "
       L"installation."},
      {62, L"Dorvik is czech \"diskmag\"\u2026"},
      {80,
       L"Can I run menu in fullscreen mode? (You can do change it later in \"Settings\" or by "
       L"pressing Alt/Enter)"},
      // Czech and Slovak texts as the program quotes them: their diacritics survive the build.
      {139, L"Demo vyžaduje CD, z kterého bylo nainstalováno!"},
      {164, L"NALEZNETE NA %1 CD!"},
      {391, L"%1 conține foldere de sistem sau fișierele dumneavoastră și este păstrat."},
      {185, L"Od čtenářů"},
      {464, L"NÁJDETE NA %1 CD!"},
  };
  for (const StoredText& c : cases) {
    // Integer division recovers the language: 139 / 100 is 1, and 11 / 100 is 0.
    EXPECT_EQ(LoadLanguageText(ThisModule(), c.id / 100, c.id), c.text) << "identifier " << c.id;
  }
}

// The Turkish exit caption is defined by its bytes in code page 1254; the string table's
// Turkish word for it must read the same, dotless i and cedillas included.
TEST(StringsStoredTexts, TurkishTextKeepsItsLetters) {
  const char bytes[] = "\xC7\xFD\x6B\xFD\xFE";
  wchar_t decoded[8] = {};
  // The length 5 leaves out the terminator, so none is written; the zero-filled buffer ends the
  // string. The code page has one byte per character here, so five bytes must give five
  // characters.
  ASSERT_EQ(MultiByteToWideChar(1254, 0, bytes, 5, decoded, 8), 5);
  EXPECT_EQ(Text(2, 6), decoded);
  EXPECT_EQ(FindLanguageFacts(2)->exitCaption, std::wstring(decoded));
}

TEST(LanguageTexts, NotChosenYetReadsTheCzechTexts) {
  // With no language chosen, identifiers from 1000 up are moved down by 900 into the Czech block:
  // 1002 reads 102, and 1039 below reads 139.
  EXPECT_EQ(LoadLanguageText(ThisModule(), kLanguageNotChosen, 1002), Text(1, 2));
  // Were the Czech and English texts equal, the check above could not tell which of them had been
  // read.
  EXPECT_NE(Text(1, 2), Text(0, 2));
  EXPECT_EQ(LoadLanguageText(ThisModule(), kLanguageNotChosen, 1039),
            L"Demo vyžaduje CD, z kterého bylo nainstalováno!");
}

TEST(LanguageTexts, LanguageWithoutTextsGivesEmptyTexts) {
  // Language 6 has an entry in the facts table, with base 600, but no strings behind it; 601 to
  // 699 must come back empty rather than fall back to another language.
  for (int n = 1; n <= 99; ++n) {
    EXPECT_EQ(Text(6, n), L"") << n;
  }
}

TEST(LanguageTexts, MissingIdentifierGivesEmptyText) {
  EXPECT_EQ(Text(0, 39), L"");  // no English text 39
  EXPECT_EQ(LoadLanguageText(ThisModule(), 0, 0), L"");
  EXPECT_EQ(LoadLanguageText(ThisModule(), kLanguageNotChosen, 5), L"");  // would be -895
  EXPECT_EQ(LoadLanguageText(ThisModule(), 0, 65536 + 2), L"");           // not 16-bit: not text 2
}

struct Replacement {
  const wchar_t* text;
  const wchar_t* p;
  const wchar_t* expected;
};

TEST(LanguageTextsReplace, ReplacesOnlyTheFirstPercentOne) {
  // The rows cover the edges: an empty replacement simply removes the placeholder, a text without
  // one comes back unchanged, and a "%1" inside the replacement is kept as it is.
  const Replacement cases[] = {
      {L"Can't delete file %1!", L"C:\\GAMES\\X.DAT", L"Can't delete file C:\\GAMES\\X.DAT!"},
      {L"Installed", L"C:\\X", L"Installed"},
      {L"%1 and %1", L"A", L"A and %1"},
      {L"%1", L"", L""},
      {L"at the end %1", L"2-98", L"at the end 2-98"},
      {L"replacement %1 is not scanned again", L"%1%1", L"replacement %1%1 is not scanned again"},
      {L"100% sure, %2 and % 1 are not placeholders", L"X", L"100% sure, %2 and % 1 are not placeholders"},
      {L"", L"X", L""},
  };
  for (const Replacement& c : cases) {
    EXPECT_EQ(ReplaceFirstPercentOne(c.text, c.p), c.expected) << "text: " << c.text;
  }
}

TEST(LanguageTextsReplace, FillsATextOfTheStringTable) {
  EXPECT_EQ(ReplaceFirstPercentOne(Text(0, 27), L"C:\\GAMES\\X.DAT"), L"Can't delete file C:\\GAMES\\X.DAT!");
}

struct ExpectedFacts {
  int language;
  int base;
  BYTE charset;
  const wchar_t* slogan;  // nullptr: unchanged
  const wchar_t* exit;    // nullptr: unchanged
};

// Makes a null pointer comparable and printable, since a std::wstring must not be built from null.
// It also makes the comparison go by content; two raw pointers would be compared by address.
std::wstring OrNone(const wchar_t* text) { return text ? text : L"(unchanged)"; }

TEST(LanguageFactsTable, MatchesTheLanguageTable) {
  const ExpectedFacts cases[] = {
      {0, 0, 1, L"SLOGAN_E", L"Exit"},      {1, 100, 238, L"SLOGAN_C", L"Exit"},
      {2, 200, 162, L"SLOGAN_T", L"Çıkış"}, {3, 300, 238, L"SLOGAN_R", L"Exit"},
      {4, 400, 238, L"SLOGAN_S", L"Exit"},  {5, 500, 1, L"SLOGAN_E", L"Exit"},
      {6, 600, 134, nullptr, nullptr},
  };
  for (const ExpectedFacts& c : cases) {
    SCOPED_TRACE(c.language);
    const LanguageFacts* facts = FindLanguageFacts(c.language);
    // Stops the test before the null pointer would be used below; the remaining rows are then not
    // checked.
    ASSERT_NE(facts, nullptr);
    EXPECT_EQ(facts->stringBase, c.base);
    EXPECT_EQ(facts->charset, c.charset);
    EXPECT_EQ(OrNone(facts->sloganResource), OrNone(c.slogan));
    EXPECT_EQ(OrNone(facts->exitCaption), OrNone(c.exit));
  }
}

TEST(LanguageFactsTable, OtherNumbersChangeNothing) {
  // -1 and 7 lie just outside the table's 0 to 6. The not-chosen value does get Czech texts from
  // LoadLanguageText, yet it has no facts of its own.
  for (int language : {-1, 7, kLanguageNotChosen}) {
    EXPECT_EQ(FindLanguageFacts(language), nullptr) << language;
  }
}

}  // namespace
}  // namespace zarvo

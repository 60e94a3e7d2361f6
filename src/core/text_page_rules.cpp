/*
 * Pure calculations and fixed texts for the text pages. ShownLines and CanScrollDown share the
 * same two limits, so the window drawn and the state of the down arrow agree as long as both get
 * the same line count and top.
 */
#include "text_page_rules.h"

#include <algorithm>

namespace zarvo {

LongTextWindow ShownLines(int32_t lineCount, int32_t top) {
  const bool arrows = lineCount > kWholeTextLines;
  // A top past the end is pulled back to lineCount, where no line is left to draw. With 100 lines
  // and top 80, first is 80 and count is 20, not 29.
  const int32_t first = std::clamp(top, 0, std::max(lineCount, 0));
  const int32_t wanted = arrows ? kScrolledTextLines : lineCount;
  return {first, std::min(wanted, lineCount - first), arrows};
}

bool CanScrollDown(int32_t lineCount, int32_t top) {
  // Compares the last visible index with the last index of the text. With 31 lines, top 1 still
  // scrolls (29 < 30) and top 2 does not (30 < 30).
  return lineCount > kWholeTextLines && top + kScrolledTextLines - 1 < lineCount - 1;
}

std::wstring TabsAsSpaces(const std::wstring& line) {
  std::wstring out;
  out.reserve(line.size());
  for (wchar_t c : line) {
    if (c == L'\t') {
      out.append(5, L' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::wstring CheatsPrintHeading(const std::wstring& upperCaseGame, const std::wstring& cdId) {
  // Padding to four characters keeps the second substr within the text, which would throw on an id
  // shorter than two characters.
  const std::wstring id = cdId + std::wstring(cdId.size() < 4 ? 4 - cdId.size() : 0, L' ');
  return L"\t   " + upperCaseGame + L" - Zarvo CD Cheats - " + id.substr(0, 2) + L"-" + id.substr(2, 2);
}

int32_t DorvikIssueFor(const std::wstring& cdId, int32_t catalogueValue, int32_t previous) {
  // The id is month then year, "1197" for example. The length test has to come first, because
  // substr throws on a very short id.
  if (cdId.size() < 4 || cdId.substr(2, 2) != L"97") return catalogueValue;
  const std::wstring month = cdId.substr(0, 2);
  if (month == L"11") return 33;
  if (month == L"12") return 34;
  return previous;
}

}  // namespace zarvo

namespace zarvo {

std::wstring CheatsProgramCaption(int32_t displayLanguage) {
  switch (displayLanguage) {
    case 2: return L"Pek çok oyun hakkindaki en son hile kodlari. Ingilizce bilmeyenler hemen bir sözlük bulsun.";
    case 3:
      return L"Tulok este la ora actuală unul din cele mai cunoscute programe de cheaturi. Veţi găsi aici tot ce nu "
             L"vă trece prin cap!";
    default: return L"Tulok can give you the most wanted cheats of the moment. So, go and try it!";
  }
}

}  // namespace zarvo

#pragma once
// Decisions of the text pages that need no window: which lines of a long text are shown, what the
// printed cheats' heading says, and the disk magazine's issue number.
#include <cstdint>
#include <string>

namespace zarvo {

// A text of up to 30 lines is shown whole; a longer one 29 lines at a time beside the arrows.
inline constexpr int32_t kWholeTextLines = 30;
inline constexpr int32_t kScrolledTextLines = 29;

struct LongTextWindow {
  int32_t first = 0;  // index of the first line drawn
  int32_t count = 0;  // how many lines are drawn
  bool arrows = false;
};
LongTextWindow ShownLines(int32_t lineCount, int32_t top);
// Whether the down arrow of a scrolled text still has a line to bring in (the last line is not
// yet shown).
bool CanScrollDown(int32_t lineCount, int32_t top);

// Every tab as five spaces, as the long-text viewer draws it.
std::wstring TabsAsSpaces(const std::wstring& line);

// "\t   RALLY - Zarvo CD Cheats - 03-99" for game "rally" of issue "0399".
std::wstring CheatsPrintHeading(const std::wstring& upperCaseGame, const std::wstring& cdId);
// Each printed line of the cheats carries this prefix.
inline constexpr const wchar_t* kCheatsPrintPrefix = L"\t  ";

// The disk magazine's issue: the catalogue's value, except on the issues of 1997, whose numbers
// are fixed by month (11: 33, 12: 34; other months keep `previous`).
int32_t DorvikIssueFor(const std::wstring& cdId, int32_t catalogueValue, int32_t previous);

}  // namespace zarvo

namespace zarvo {

// What the Cheats program page says about the program, by display language: English for the
// languages that have no text of their own.
std::wstring CheatsProgramCaption(int32_t displayLanguage);

}  // namespace zarvo

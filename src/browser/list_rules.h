#pragma once
// The arithmetic of the item list: where the scroll thumb sits, what a press on the track
// selects, which item row 1 shows, how the rows are styled, and the letter search.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

inline constexpr int kListRows = 15;

// Top of the scroll thumb for item `selected` of `count` (count >= 1): 70 for the first item,
// rounded to the nearest pixel with halves to even.
int ThumbTop(int32_t count, int32_t selected);

struct ListPosition {
  int32_t selected;
  int32_t top;
};

// The item that shows the selection in row 1 or, near the end, the item that fills the last row
// with the last item; not clamped.
int32_t TopShowing(int32_t selected, int32_t count);

// What a press at y (pixels from the top of the 251-pixel track) selects in a list of count >= 1.
ListPosition TrackPosition(int y, int32_t count);

// The selection brought back into the list: at least item 1 with row 1 at least item 1, at most
// the last item.
ListPosition ClampedPosition(ListPosition position, int32_t count);

// How FillList styles the rows of a page before it writes their texts.
enum class RowWeight { Unchanged, Regular, BoldInstalled };
enum class RowColour { Unchanged, White, WholeList, PerItem, WhiteThenPerItem };
struct RowStyling {
  RowWeight weight;
  RowColour colour;
  int testedRows;  // rows whose item's disc is tested (PerItem colours)
};
RowStyling RowStylingFor(uint8_t page);

// Colour of the whole list for the disc in the drive; nothing leaves the rows as they are.
std::optional<COLORREF> WholeListColour(uint8_t discNumber, uint8_t discCount);
// True when an item with this CD value lies on the other disc of the issue.
bool OnOtherDisc(uint8_t cd, uint8_t discNumber);

// First name (1-based) whose compared character is the key's letter, 0 when none. The Cheat
// list compares the second character without regard to case (its games share the first letter
// and are held in lower case); every other list compares the first character exactly.
int32_t FindLetter(const std::vector<std::wstring>& names, uint8_t key, bool cheatList);

}  // namespace zarvo

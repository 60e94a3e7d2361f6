/*
 * Turns item numbers into pixels and pixels back into item numbers, and keeps the selection and
 * the first row consistent. TopShowing proposes a first row that may lie outside the list, so its
 * callers must clamp the result. The remaining functions choose row styles by page and disc, and
 * search names by letter. Nothing here holds state.
 */
#include "browser/list_rules.h"

#include <cmath>
#include <cwctype>

#include "browser/colours.h"
#include "browser/pages.h"

namespace zarvo {

// For 10 items the step is 25.7 + 0.97 = 26.67, so item 10 sits at 310 and a 16-pixel thumb ends
// at 326.
int ThumbTop(int32_t count, int32_t selected) {
  const double step = 257.0 / count + (257.0 / count - 16.0) / count;
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return static_cast<int>(std::nearbyint(70.0 + (selected - 1) * step));
}

int32_t TopShowing(int32_t selected, int32_t count) {
  // Of 40 items, item 10 becomes row 1 itself, while item 30 gives top 26 so that item 40 fills
  // row 15.
  return count - selected >= 14 ? selected : count - 14;
}

ListPosition TrackPosition(int y, int32_t count) {
  y = y < 1 ? 1 : (y > 250 ? 250 : y);
  // Each item owns 250 / count pixels: with 40 items that is 6.25, so y = 100 selects item 16. A
  // press at y = 1 rounds to 0 and is raised to 1 below.
  int32_t selected = static_cast<int32_t>(std::nearbyint(y / (250.0 / count)));
  if (selected < 1) selected = 1;
  if (selected > count) selected = count;
  int32_t top = TopShowing(selected, count);
  if (top < 1 || (top > 1 && count < 16)) top = 1;
  return {selected, top};
}

ListPosition ClampedPosition(ListPosition p, int32_t count) {
  if (p.selected < 1) p = {1, 1};
  if (p.top < 1) p.top = 1;
  // Done last, so a count of 0 leaves the selection at 0 with top 1.
  if (p.selected > count) p.selected = count;
  return p;
}

RowStyling RowStylingFor(uint8_t page) {
  switch (page) {
    case kDemosPage:
    case kFullsPage: return {RowWeight::BoldInstalled, RowColour::PerItem, kListRows};
    case kSharewarePage:
    case kUpdatesPage:
    case kThemesPage: return {RowWeight::Regular, RowColour::WholeList, 0};
    case kTrailersPage: return {RowWeight::Regular, RowColour::Unchanged, 0};
    case kReadersPage: return {RowWeight::BoldInstalled, RowColour::WholeList, 0};
    case kHotshotsPage:
    case kInstalledPage:
    case kCheatsPage:
    case kCheatListPage: return {RowWeight::Regular, RowColour::White, 0};
    case kDriversPage:
    case kExtraPage: return {RowWeight::Regular, RowColour::WhiteThenPerItem, 3};
    default: return {RowWeight::Unchanged, RowColour::Unchanged, 0};
  }
}

std::optional<COLORREF> WholeListColour(uint8_t discNumber, uint8_t discCount) {
  if (discNumber == 1) return kWhite;
  if (discNumber == 2 && discCount != 1) return kGrey;
  return std::nullopt;
}

// An item belongs to disc 1 when its value is 1 or 11, and to disc 2 when it is 2 or 12.
bool OnOtherDisc(uint8_t cd, uint8_t discNumber) { return cd != discNumber && cd != discNumber + 10; }

int32_t FindLetter(const std::vector<std::wstring>& names, uint8_t key, bool cheatList) {
  const size_t position = cheatList ? 1 : 0;
  const wchar_t letter = static_cast<wchar_t>(key);
  for (size_t b = 0; b < names.size(); ++b) {
    // Names too short to have the compared character are passed over, which also keeps the index
    // below in range.
    if (names[b].size() <= position) continue;
    const wchar_t c = names[b][position];
    if (cheatList ? std::towupper(c) == std::towupper(letter) : c == letter) return static_cast<int32_t>(b + 1);
  }
  return 0;
}

}  // namespace zarvo

// The fifteen list rows: their texts and styles, step scrolling, the track, row clicks, the
// letter search and the jumps.
#include "browser/colours.h"
#include "browser/list_rules.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {
namespace {

// Maps the current page's items onto the fifteen row labels and moves the selection through them.
// SelectedItem is the 1-based chosen item and ListTop the item shown in row 1, so row r shows item
// ListTop + r - 1. AssignTempNumber gives the item count that the movement methods test against.
// Scrolling, track presses and jumps first change this pair, then remove the frames and refill the
// rows where needed, and finish with PageSelect for the new item.
template <typename Table>
std::vector<std::wstring> Names(const Table& table, int32_t count) {
  std::vector<std::wstring> names;
  for (int32_t n = 1; n <= count; ++n) names.push_back(Entry(table, n).Name);
  return names;
}

}  // namespace

// Gives null past either end of the list and on pages outside these six, so callers can pass any
// row's item number and must test the result.
const CatalogueItem* TForm1::ListedItem(uint8_t page, int32_t n) const {
  if (n < 1 || n > AssignTempNumber(page)) return nullptr;
  switch (page) {
    case kDemosPage: return &Entry(DemoTable, n);
    case kSharewarePage: return &Entry(ShareTable, n);
    case kReadersPage: return &Entry(ReaderTable, n);
    case kFullsPage: return &Entry(FullTable, n);
    case kDriversPage: return &Entry(DriverTable, n);
    case kExtraPage: return &Entry(ExtraTable, n);
    default: return nullptr;
  }
}

// Counts are narrowed to 8 bits, so a table must stay at 255 entries or fewer; 256 would read as
// an empty page.
uint8_t TForm1::AssignTempNumber(uint8_t page) const {
  switch (page) {
    case kDemosPage: return static_cast<uint8_t>(DemoCount);
    case kSharewarePage: return static_cast<uint8_t>(ShareCount);
    case kUpdatesPage: return static_cast<uint8_t>(UpdateCount);
    case kTrailersPage: return static_cast<uint8_t>(MovieCount);
    case kReadersPage: return static_cast<uint8_t>(ReaderCount);
    case kHotshotsPage: return static_cast<uint8_t>(ShotCount);
    case kFullsPage: return static_cast<uint8_t>(FullCount);
    case kDriversPage: return static_cast<uint8_t>(DriverCount);
    case kThemesPage: return static_cast<uint8_t>(ThemeCount);
    case kExtraPage: return static_cast<uint8_t>(ExtraCount);
    // Matches FindPosition, where Z, the last letter, lands on item 90 - 62 = 28.
    case kCheatsPage: return 28;
    case kInstalledPage: return static_cast<uint8_t>(InstalledCount);
    case kCheatListPage: return static_cast<uint8_t>(OtherPageEntries(page).size());
    case kDorvikPage:
    // FillList writes no names on these two pages, but ShowCursor refuses a row above the count,
    // so 1 still lets row 1 take the frame.
    case kCheatsProgramPage: return 1;
    default: return 0;
  }
}

std::vector<std::wstring> TForm1::AssignTempNamesList(uint8_t page) const {
  const int32_t count = AssignTempNumber(page);
  switch (page) {
    case kDemosPage: return Names(DemoTable, count);
    case kSharewarePage: return Names(ShareTable, count);
    case kReadersPage: return Names(ReaderTable, count);
    case kFullsPage: return Names(FullTable, count);
    case kDriversPage: return Names(DriverTable, count);
    case kUpdatesPage: return Names(UpdateTable, count);
    case kTrailersPage: return Names(MovieTable, count);
    case kHotshotsPage: return Names(ShotTable, count);
    case kThemesPage: return Names(ThemeTable, count);
    case kInstalledPage: return Names(InstalledItems, count);
    case kCheatListPage: return OtherPageEntries(page);
    default: return {};  // no letter search on the other pages
  }
}

void TForm1::ApplyRowStyling() {
  const RowStyling styling = RowStylingFor(CurrentPage);
  const auto paintAll = [this](COLORREF colour) {
    for (int row = 1; row <= kListRows; ++row) DemosLabel[row].SetFontColor(colour);
  };
  // Weight and colour are decided separately: a page may leave either as the previous fill set it.
  if (styling.weight != RowWeight::Unchanged) {
    for (int row = 1; row <= kListRows; ++row) {
      const CatalogueItem* item = ListedItem(CurrentPage, ListTop + row - 1);
      // A row below the last item has no item and falls back to regular, so bold from an earlier
      // fill does not stay.
      const bool bold = styling.weight == RowWeight::BoldInstalled && item != nullptr && item->CanUninstall;
      DemosLabel[row].SetFontStyle(bold ? ui::Bold : ui::Regular);
    }
  }
  switch (styling.colour) {
    case RowColour::Unchanged: return;
    case RowColour::White: paintAll(kWhite); return;
    case RowColour::WholeList:
      // With no colour returned, the rows keep what they had.
      if (const auto colour = WholeListColour(DiscNumber, DiscCount)) paintAll(*colour);
      return;
    // White is set even when there is a single disc; plain PerItem returns below in that case with
    // the colours untouched.
    case RowColour::WhiteThenPerItem: paintAll(kWhite); break;
    case RowColour::PerItem: break;
  }
  if (DiscCount == 1) return;
  // Labels are reused as the list scrolls, so a row that was grey for its former item must be
  // reset before the disc test.
  paintAll(kWhite);
  for (int row = 1; row <= styling.testedRows; ++row) {
    const CatalogueItem* item = ListedItem(CurrentPage, ListTop + row - 1);
    if (item != nullptr && OnOtherDisc(item->CD, DiscNumber)) DemosLabel[row].SetFontColor(kGrey);
  }
}

// Styles the rows, then rewrites all fifteen captions from ListTop on. The Extra page reads its
// table directly because AssignTempNamesList returns nothing for it.
void TForm1::FillList() {
  if (CurrentPage == kCreditsPage || CurrentPage == kCheatsProgramPage) return;
  ApplyRowStyling();
  if (CurrentPage == kDorvikPage) {
    ClearList();
    return;
  }
  // The Cheats page has its letters as entries, not a list the search looks in.
  const std::vector<std::wstring> names =
      CurrentPage == kCheatsPage ? OtherPageEntries(kCheatsPage)
      : CurrentPage == kExtraPage ? Names(ExtraTable, AssignTempNumber(kExtraPage))
                                  : AssignTempNamesList(CurrentPage);
  const int writtenRows = CurrentPage == kTrailersPage ? 2 : kListRows;
  for (int row = 1; row <= kListRows; ++row) {
    const size_t n = static_cast<size_t>(ListTop + row - 1);
    // Rows without an item are blanked rather than skipped, or old text would remain. With ListTop
    // 1 and 6 names, rows 7 to 15 become empty.
    DemosLabel[row].SetCaption(row <= writtenRows && n >= 1 && n <= names.size() ? names[n - 1] : L"");
  }
}

void TForm1::ClearList() {
  for (int row = 1; row <= kListRows; ++row) DemosLabel[row].SetCaption(L"");
}

void TForm1::ScrollListDown() {
  const int32_t count = AssignTempNumber(CurrentPage);
  if (count == 0 || SelectedItem == count) return;
  ++SelectedItem;
  // With ListTop 1, stepping from item 15 to 16 gives 16 == 1 + 15, so ListTop becomes 2 and item
  // 16 appears in row 15. Any smaller step leaves the rows alone.
  if (SelectedItem == ListTop + kListRows) {  // it left the bottom row
    SetListOff();
    CursorOff();
    ++ListTop;
    FillList();
  }
  // Handles the waiting messages, repaints among them, before PageSelect starts on the new item.
  App().ProcessMessages();
  PageSelect();
}

void TForm1::ScrollListUp() {
  const int32_t count = AssignTempNumber(CurrentPage);
  if (count == 0 || SelectedItem == 1) return;
  --SelectedItem;
  // The selection has passed above row 1, so the rows follow by one item.
  if (SelectedItem == ListTop - 1) {
    SetListOff();
    CursorOff();
    --ListTop;
    FillList();
  }
  App().ProcessMessages();
  PageSelect();
}

void TForm1::UpdateScrollBar(int, int y) {
  const int32_t count = AssignTempNumber(CurrentPage);
  // TrackPosition divides by the count, so an empty page must leave here.
  if (count == 0) return;
  const ListPosition position = TrackPosition(y, count);
  // Several pixels of the track can belong to one item; a move among them redraws nothing.
  if (position.selected == SelectedItem) return;
  // Must be compared before ListTop is overwritten below.
  const bool scrolled = position.top != ListTop;
  SelectedItem = position.selected;
  ListTop = position.top;
  SetListOff();
  CursorOff();
  if (scrolled) FillList();
  App().ProcessMessages();
  PageSelect();
}

// Takes a 0-based row. The item already selected is refused, except on the Cheats page, where a
// click opens the letter even if it is selected.
bool TForm1::DemosLabelTest(uint8_t index) const {
  if (ListTop + index == SelectedItem && CurrentPage != kCheatsPage) return false;
  // Rejects the blank rows of a short list: with 6 items, index 6 is row 7 and fails.
  return index + 1 <= AssignTempNumber(CurrentPage);
}

void TForm1::DemosLabelClick(uint8_t index) {
  // Has to come before DemosLabelTest, which would refuse this click because item 1 is already
  // selected.
  if (CurrentPage == kCheatListPage && index == 0 && SelectedItem == 1) {
    // The first row of a letter's list leads back to the letters.
    SetListOff();
    CursorOff();
    App().ProcessMessages();
    SetCheaterPage();
    return;
  }
  if (!DemosLabelTest(index)) return;
  SelectedItem = ListTop + index;
  if (CurrentPage == kCheatsPage) {
    SetCheater2Page();
  } else {
    PageSelect();
  }
}

uint8_t TForm1::FindPosition(uint8_t key) const {
  // The Cheats page has no searchable names, so the item comes from the key code: A is 65 - 62 =
  // 3. Elsewhere the result stays 0, meaning no match, unless a name is found.
  int32_t result = CurrentPage == kCheatsPage ? key - 62 : 0;
  if (const int32_t found = FindLetter(AssignTempNamesList(CurrentPage), key, CurrentPage == kCheatListPage))
    result = found;
  return static_cast<uint8_t>(result);
}

void TForm1::ClampSelection() {
  const ListPosition clamped = ClampedPosition({SelectedItem, ListTop}, AssignTempNumber(CurrentPage));
  SelectedItem = clamped.selected;
  ListTop = clamped.top;
}

// The caller stores the old selection in PreviousItem and sets SelectedItem first; if the two are
// equal after clamping, nothing is redrawn.
void TForm1::JumpToSelection() {
  ListTop = TopShowing(SelectedItem, AssignTempNumber(CurrentPage));
  // TopShowing can give a row below 1: item 3 of 6 yields top -8, which becomes 1 here.
  ClampSelection();
  if (SelectedItem == PreviousItem) return;
  SetListOff();
  CursorOff();
  FillList();
  App().ProcessMessages();
  PageSelect();
}

}  // namespace zarvo

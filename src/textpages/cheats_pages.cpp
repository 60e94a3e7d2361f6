// The Cheats page (the index: the history text, the digits, A to Z) and the Cheat list page (the
// games of one index row; choosing one shows its cheats in the long-text viewer).
#include <algorithm>

#include "browser/list_rules.h"
#include "browser/pages.h"
#include "browser/printers.h"
#include "browser/zarvo_f.h"
#include "core/cheats_file.h"
#include "platform/files.h"
#include "textpages/text_pages.h"

namespace zarvo {
namespace {

// Reading a large database from a slow CD lets the window answer every so many lines.
constexpr int kLinesBetweenMessages = 256;

std::wstring Lower(std::wstring text) {
  if (!text.empty()) CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

bool SortsBefore(const std::wstring& a, const std::wstring& b) {
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                        static_cast<int>(b.size())) == CSTR_LESS_THAN;
}

// Into the sorted games after the leading "..", unless an equal name (ignoring case) is there.
void AddGame(std::vector<std::wstring>& games, const std::wstring& name) {
  const auto at = std::lower_bound(games.begin() + 1, games.end(), name, SortsBefore);
  if (at != games.end() && !SortsBefore(name, *at)) return;
  games.insert(at, name);
}

}  // namespace

std::vector<std::wstring> TForm1::OtherPageEntries(uint8_t page) const {
  switch (page) {
    case kCheatsPage: return CheatIndex;
    case kCheatListPage: return CheatGames;
    default: return {};
  }
}

void TForm1::SetCheaterPage() {
  SetListOff();
  CursorOff();
  ClearList();
  App().ProcessMessages();
  TextLabel.SetCaption(L"");
  const std::vector<std::wstring> rows = CheatIndexRows();
  const int32_t rowCount = static_cast<int32_t>(rows.size());
  SelectedItem = ListTop = 1;
  if (CurrentPage == kCheatListPage) {
    // Coming back: the row of the letter just left, and as much of the list as fits below it.
    const auto row = std::find(rows.begin(), rows.end(), CheatLetter);
    if (row != rows.end()) {
      SelectedItem = static_cast<int32_t>(row - rows.begin()) + 1;
      ListTop = IndexReturnTop(SelectedItem, rowCount);
    }
  }
  HideLabels();
  JezdecPicture.Show();
  ExplorerLabel.Hide();
  UpdatesVersionLabel.Hide();
  Image1.Hide();
  TextLabel.SetCaption(L"");
  TechLabel.Show();
  TechLabel.SetCaption(L"");

  LongTextLines = InfoTextLines;
  LongTextTop = 0;
  LongTextMode = true;
  if (CurrentPage == kCheatListPage || CurrentPage == kCreditsPage) {
    WriteLongText();
  } else {
    Invalidate(kLongTextArea);
    InvalidateLine();
    App().ProcessMessages();
  }
  CurrentPage = kCheatsPage;
  CheatIndex = rows;
  CheatIndexCount = rowCount;

  FillList();
  SetCheater();
  CursorOff();
  ShowListBorder(static_cast<uint8_t>(SelectedItem - ListTop + 1));
}

void TForm1::SetCheater() {
  SetInit();
  SetFinit();
}

void TForm1::SetCheater2Page() {
  CurrentPage = kCheatListPage;
  PreviousItem = 0;
  const std::vector<std::wstring> rows = CheatIndexRows();
  const std::wstring letter = rows[static_cast<size_t>(std::clamp<int32_t>(SelectedItem, 1, 28) - 1)];
  CheatLetter = letter;
  SetListOff();
  CursorOff();
  ListTop = SelectedItem = 1;
  TextLabel.SetCaption(L"");
  HideLabels();
  JezdecPicture.Show();
  UpdatesVersionLabel.SetCaption(L"");

  // Read once for the page and every game chosen on it; given up, the page stays as far as it
  // was set up, as when the file cannot be read.
  std::optional<std::string> cheats = ReadTextAnswering(CdMenuDir + L"cheater.dat");
  if (!cheats) return;
  CheatFileText = std::move(*cheats);
  std::vector<std::wstring> games{L".."};
  const std::string row(letter.begin(), letter.end());  // the index rows are plain ASCII
  const unsigned codePage = CdTextCodePage(*this);
  CheatFileReader reader(CheatFileText);
  for (int n = 1; auto line = reader.Next(); ++n) {
    if (n % kLinesBetweenMessages == 0) {
      App().ProcessMessages();
      // The user went elsewhere meanwhile: that page is what the window shows now.
      if (CurrentPage != kCheatListPage || CheatLetter != letter) return;
    }
    if (!IsCheatHeading(*line)) continue;
    const std::string name = line->substr(1);
    if (ListedUnderIndexRow(name, row)) AddGame(games, Lower(DecodeCodePage(name, codePage)));
  }
  CheatGames = std::move(games);
  CheatGameCount = static_cast<int32_t>(CheatGames.size());
  FillList();
  InvalidateLine();
  SetCheater2();

  if (letter == L"-historie-") {
    LoadLongText(CdMenuDir + L"-historie-.txt");
    LongTextTop = 0;
    WriteLongText();
  }
  CursorOff();
  ShowListBorder(1);
}

std::vector<std::wstring> TForm1::ReadCheatsOf(const std::wstring& game) {
  const int32_t row = SelectedItem;
  const std::wstring heading = L"^" + game;
  const unsigned codePage = CdTextCodePage(*this);
  std::vector<std::wstring> lines;
  bool found = false;
  CheatFileReader reader(CheatFileText);
  for (int n = 1; auto line = reader.Next(); ++n) {
    if (n % kLinesBetweenMessages == 0) {
      App().ProcessMessages();
      if (CurrentPage != kCheatListPage || SelectedItem != row) break;
    }
    if (IsCheatHeading(*line)) {
      if (found) break;
      found = Lower(DecodeCodePage(*line, codePage)) == heading;
    } else if (found) {
      lines.push_back(line->empty() ? L" " : DecodeCodePage(*line, codePage));
    }
  }
  return lines;
}

void TForm1::SetCheater2() {
  const bool gameRow = SelectedItem != 1;
  ExplorerLabel.SetVisible(gameRow && PrinterInstalled());
  if (!gameRow) {
    // ".." shows no game.
    LongTextLines = {L" "};
    WriteLongText();
  }
  SetListOff();
  const uint8_t row = static_cast<uint8_t>(SelectedItem - ListTop + 1);
  ChangeColor(row);
  BigDownSpot.Hide();
  BigUpSpot.Hide();
  if (gameRow && SelectedItem != PreviousItem) {
    const int32_t selected = SelectedItem;
    std::vector<std::wstring> lines = ReadCheatsOf(CheatGames.at(static_cast<size_t>(selected - 1)));
    // Another row was chosen while the file was read; its own call has shown it.
    if (CurrentPage != kCheatListPage || SelectedItem != selected) return;
    LongTextLines = std::move(lines);
    LongTextTop = 0;
    WriteLongText();
  }
  PreviousItem = SelectedItem;
  ShowCursor(row);
  JezdecPicture.SetTop(ThumbTop(CheatGameCount, SelectedItem));
}

}  // namespace zarvo

// Printing the shown cheats: a heading with the game and the issue, then every line indented.
#include "browser/zarvo_f.h"
#include "core/text_page_rules.h"
#include "platform/printer_text.h"
#include "platform/text_case.h"

namespace zarvo {

void TForm1::PrintCheats() {
  if (SelectedItem < 1 || static_cast<size_t>(SelectedItem) > CheatGames.size()) return;
  const std::wstring game = CheatGames[static_cast<size_t>(SelectedItem - 1)];
  std::vector<std::wstring> page{L"", L"", CheatsPrintHeading(UpperCaseText(game), CdId), L""};
  for (const std::wstring& line : LongTextLines) page.push_back(kCheatsPrintPrefix + line);

  const HCURSOR previous = App().Cursor();
  App().SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  const bool printed = PrintPlainText(L"Zarvo CD Cheats", page);
  App().SetCursor(previous);
  // The printer went away since the label was shown, or refused the page.
  if (!printed) Ask.Error(L"The cheats could not be printed.");
}

}  // namespace zarvo

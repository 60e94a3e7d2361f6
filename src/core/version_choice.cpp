/*
 * Picks one program out of a list and, separately, computes the geometry of the dialog that asks
 * for it. ChooseProgram filters the entries through the installed callback before it asks, so
 * choice numbers refer to the filtered list. The layout is plain arithmetic on measurements passed
 * in.
 */
#include "version_choice.h"

#include <algorithm>

#include "text_helpers.h"

namespace zarvo {

std::wstring ChooseProgram(const std::wstring& gameName, const std::function<bool(const std::wstring&)>& installed,
                           const std::function<int(const std::vector<std::wstring>&)>& choose) {
  // Without a colon this is a single program; it is returned with its arguments and without asking
  // installed.
  if (gameName.find(L':') == std::wstring::npos) return gameName;
  std::vector<std::wstring> entries;
  for (const std::wstring& entry : SplitList(gameName))
    if (installed(CutAfterExtension(BeforeColon(entry)))) entries.push_back(entry);
  // A colon but no semicolon means the colon separated the files, so there are no labels to offer.
  if (gameName.find(L';') == std::wstring::npos) return entries.empty() ? std::wstring() : BeforeColon(entries[0]);

  std::vector<std::wstring> labels;
  for (const std::wstring& entry : entries) {
    const size_t colon = entry.find(L':');
    // An entry without a label still adds an empty one, so labels and entries keep the same
    // positions.
    labels.push_back(colon == std::wstring::npos ? std::wstring() : entry.substr(colon + 1, 50));
  }
  // With fewer than two entries the choice is 1; for an empty list the range check below then
  // rejects it.
  const int choice = entries.size() >= 2 ? choose(labels) : 1;
  if (choice < 1 || choice > static_cast<int>(entries.size())) return {};
  return BeforeColon(entries[static_cast<size_t>(choice - 1)]);
}

VersionDialogLayout LayOutVersionDialog(const VersionDialogMetrics& m) {
  // Dialog units are a quarter of the letter width and an eighth of the font height. Multiplying
  // first limits the rounding loss: width 7 gives buttons of 350 / 4 = 87.
  const int marginX = m.charWidth * 8 / 4, marginY = m.charHeight * 8 / 8;
  const int spacingY = m.charHeight * 10 / 8;
  const int buttonWidth = m.charWidth * 50 / 4, buttonHeight = m.charHeight * 14 / 8;
  const int buttonSpacing = m.charWidth * 4 / 4;
  // Without the test for zero buttons the row would get a negative width.
  const int rowWidth = m.buttonCount > 0 ? m.buttonCount * buttonWidth + (m.buttonCount - 1) * buttonSpacing : 0;

  VersionDialogLayout layout;
  layout.clientWidth = std::max(m.questionWidth, rowWidth) + 2 * marginX;
  layout.clientHeight = m.questionHeight + buttonHeight + spacingY + 2 * marginY;
  layout.left = m.screenWidth / 2 - (layout.clientWidth + m.frameWidth) / 2;
  layout.top = m.screenHeight / 2 - (layout.clientHeight + m.frameHeight) / 2;
  layout.message = {marginX, marginY, m.questionWidth, m.questionHeight};
  const int top = marginY + m.questionHeight + spacingY;
  for (int k = 0, x = (layout.clientWidth - rowWidth) / 2; k < m.buttonCount; ++k, x += buttonWidth + buttonSpacing)
    layout.buttons.push_back({x, top, buttonWidth, buttonHeight});
  return layout;
}

}  // namespace zarvo

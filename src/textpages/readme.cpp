// The Readme label: the selected item's readme document, opened with its associated program.
#include "browser/colours.h"
#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "core/command_line.h"
#include "core/text_helpers.h"
#include "platform/files.h"

namespace zarvo {

std::wstring TForm1::ReadmeDocument() const {
  if (CurrentPage == kUpdatesPage || CurrentPage == kThemesPage) {
    if (SelectedItem < 1 || SelectedItem > AssignTempNumber(CurrentPage)) return L"";
    if (CurrentPage == kThemesPage) {
      const ThemeItem& theme = Entry(ThemeTable, SelectedItem);
      return theme.InstallDir + L"\\" + theme.ReadmeName;
    }
    // The readme lies beside the update's file, whose folder part already ends in a backslash.
    const UpdateItem& update = Entry(UpdateTable, SelectedItem);
    return CdDrive + L"\\Updates\\" + FolderPart(update.FileName) + update.ReadmeName;
  }
  const CatalogueItem* item = ListedItem(CurrentPage, SelectedItem);
  if (item == nullptr) return L"";
  switch (CurrentPage) {
    case kDemosPage:
    case kReadersPage:
    case kFullsPage: return item->InstalledDir + L"\\" + item->ReadmeName;
    case kSharewarePage: return CdDrive + L"\\Shareware\\" + item->InstallDir + L"\\" + item->ReadmeName;
    case kDriversPage:
    case kExtraPage: return item->InstallDir + L"\\" + item->ReadmeName;
    default: return L"";
  }
}

void TForm1::ReadmeButtonClick() {
  if (ReadmeButton.Font().Color != kWhite) return;
  const std::wstring document = ReadmeDocument();
  if (document.empty()) return;
  // The shell tells of a missing document on some systems and not at all on others, and a PDF
  // would first have its reader installed for nothing: a readme that is not there is told here.
  const std::wstring file = SplitDocumentPath(document).file;
  if (!FileExists(file)) {
    Ask.Error(L"Cannot open file \"" + file + L"\".");
    return;
  }
  // The shell shows nothing of its own when no program opens the document.
  if (!ShellExec(document, SW_SHOWNORMAL)) Ask.Error(ReplaceFirstPercentOne(LanguageText(66), file));
}

}  // namespace zarvo

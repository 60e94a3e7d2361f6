// Installing a desktop theme: its own installer, a copy into the installed themes program's
// folder, or the themes program of the CD.
#include "browser/zarvo_f.h"
#include "platform/files.h"
#include "platform/process.h"

namespace zarvo {
namespace {

constexpr int kInstallThemeHereText = 37;

}  // namespace

void TForm1::InstallTheme() {
  const ThemeItem& theme = Entry(ThemeTable, SelectedItem);
  if (theme.InstallName.find(L".exe") != std::wstring::npos) {
    NormalExec(theme.InstallDir + L"\\" + theme.InstallName, SW_SHOWNORMAL);
  } else if (!ThemesDir.empty()) {
    if (!Ask.Confirm(LoadSpecial(DisplayLanguage * 100 + kInstallThemeHereText, ThemesDir))) return;
    CopyFolder(Handle(), theme.InstallDir, ThemesDir);
    MinimalizeScreen();
    ShellVerb(Handle(), L"OPEN", ThemesDir + L"\\" + theme.InstallName, L"", L"", SW_SHOWNORMAL);
  } else {
    // Quoted: the theme's file name has blanks and is one argument.
    NormalExec(CdDrive + L"\\Themes\\Desktop Themes\\Desktop Themes.exe \"" + theme.InstallDir + L"\\" +
                   theme.InstallName + L"\"",
               SW_SHOWNORMAL);
  }
}

}  // namespace zarvo

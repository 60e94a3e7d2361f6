// Placeholder: the Installed page and the Uninstall label arrive with the uninstall work, which
// replaces these definitions. Until then the page opens empty.
#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::SetInstalledPage() {
  SetStart();
  CurrentPage = kInstalledPage;
  HideLabels();
  Image1.Hide();
  UpdatesVersionLabel.Hide();
  TextLabel.SetCaption(L"");
  ClearList();
}

void TForm1::SetInstalled() {}
void TForm1::UnButtonClick() {}

}  // namespace zarvo

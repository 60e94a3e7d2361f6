// The main window's side of the destination dialog.
#include "browser/zarvo_f.h"
#include "install/dir.h"

namespace zarvo {

void TForm1::ShowDestinationDialog() {
  DestinationDir.clear();
  TForm3 dialog(*this, Ask);
  dialog.FormCreate();
  dialog.FormActivate();
  if (ShowDestination) {
    ShowDestination(dialog);
  } else {
    dialog.ShowModal();
  }
}

const CatalogueItem* TForm1::SelectedCatalogueItem() const { return ListedItem(CurrentPage, SelectedItem); }

}  // namespace zarvo

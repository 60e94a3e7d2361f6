// Placeholder: the Install label, the install flow and the unpacking window arrive with the
// unpacking work, which replaces these definitions.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::InstallButtonClick() {}
void TForm1::InstallProc(CatalogueItem&) {}
void TForm1::ShowUnpackWindow() {}
void TForm1::RemoveReadOnly(const std::wstring&) {}

}  // namespace zarvo

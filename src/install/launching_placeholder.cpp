// Placeholder: the Run label, the process starters, the themes and the installs that start
// programs arrive with the launching work, which replaces these definitions. Until then nothing
// is started.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::RunButtonClick() {}
bool TForm1::WaitExec(const std::wstring&, int) { return false; }
bool TForm1::NormalExec(const std::wstring&, int) { return false; }
void TForm1::ShellExec(const std::wstring&, int) {}
void TForm1::InstallByBatch(const CatalogueItem&) {}
void TForm1::InstallByCopy(CatalogueItem&) {}
void TForm1::SearchInstalledFolder(CatalogueItem&) {}
void TForm1::InstallShareware() {}
void TForm1::InstallUpdateProgram(const UpdateItem&) {}
void TForm1::InstallTheme() {}

}  // namespace zarvo

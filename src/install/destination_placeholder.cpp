// Placeholder: the destination dialog and the file-tree utilities arrive with their own work,
// which replaces these definitions. Until then no folder is ever confirmed and nothing is deleted.
#include "browser/zarvo_f.h"

namespace zarvo {

void TForm1::ShowDestinationDialog() { DestinationDir.clear(); }
bool TForm1::RemoveFile(const std::wstring&) { return false; }
void TForm1::RemoveTree(const std::wstring&) {}
void TForm1::DeleteEmptyBranch(const std::wstring&) {}
void TForm1::RemoveStartFolder(const std::wstring&) {}
void TForm1::DeleteQuestion(const std::wstring&) {}

}  // namespace zarvo

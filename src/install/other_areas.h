#pragma once
// State of the window that other areas own and the Run label reads.
#include <cstdint>

#include "catalogue/records.h"

namespace zarvo {

class TForm1;

// The disk magazine's issue on this CD (the text pages' DorvikIssue).
int32_t DorvikIssueOf(const TForm1& form);
// Entry n of the Installed page's table (InstalledItems), or nullptr.
CatalogueItem* InstalledPageItem(TForm1& form, int32_t n);

}  // namespace zarvo

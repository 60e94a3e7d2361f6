// Placeholder: the text pages bring DorvikIssue and the Installed page brings InstalledItems;
// until they land these give no issue and no item, so Run on those pages starts nothing useful.
#include "install/other_areas.h"

namespace zarvo {

int32_t DorvikIssueOf(const TForm1&) { return 0; }
CatalogueItem* InstalledPageItem(TForm1&, int32_t) { return nullptr; }

}  // namespace zarvo

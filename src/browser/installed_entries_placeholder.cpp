// Placeholder: the Installed page's list arrives with the uninstall work, which replaces this
// definition. Until then that page lists nothing.
#include "browser/zarvo_f.h"

namespace zarvo {

std::vector<std::wstring> TForm1::InstalledPageEntries() const { return {}; }

}  // namespace zarvo

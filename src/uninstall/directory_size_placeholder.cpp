// Placeholder: the directory size arrives with the file-tree utilities, which replace this
// definition. Until then every tree measures nothing.
#include "uninstall/directory_size.h"

namespace zarvo {

int64_t DirectorySize(const std::wstring&) { return 0; }

}  // namespace zarvo

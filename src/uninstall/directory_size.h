#pragma once
#include <cstdint>
#include <string>

namespace zarvo {

// Bytes of all files below dir (hidden, system and read-only ones too), in 64 bits so that trees
// past 2 GB are measured right. Linked folders are not entered: what they point to lies elsewhere,
// and a link back up the tree would never end.
int64_t DirectorySize(const std::wstring& dir);

}  // namespace zarvo

#pragma once
// Reading a file that another program may have open for writing at the same moment.
#include <string>

namespace zarvo {

// The file's content as it stands; empty when it does not exist or cannot be opened.
std::string ReadSharedFile(const std::wstring& path);

}  // namespace zarvo

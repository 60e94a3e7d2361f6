#pragma once
// Shell links (.lnk files) read through IShellLinkW and IPersistFile.
#include <string>

namespace zarvo {

// The target path of a shortcut file, or empty when it cannot be loaded.
std::wstring ReadShortcutTarget(const std::wstring& linkPath);

}  // namespace zarvo

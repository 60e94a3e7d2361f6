#pragma once
// The folder that an installer's uninstall command works in, found from the command line alone.
#include <string>

namespace zarvo {

// The folder (with trailing backslash) of the uninstall log or program that an uninstall command
// names: the " -f" log of the common uninstallers, the file after a "UNINST0.000" argument, the
// program itself when the command starts with it in quotes, or else the text after the first
// quote or blank. Empty for an empty command.
std::wstring GetUninstallDir(const std::wstring& command);

}  // namespace zarvo

#pragma once
// Which archive entry names may be written below a target folder. Names come from the archive,
// that is from outside: none may reach a file that is not inside the target.
#include <optional>
#include <string>

namespace zarvo {

// The entry's path relative to the target folder, "\" between folders, or nothing when the name
// is refused: empty, absolute ("\x", "/x"), with a drive or UNC prefix ("C:x", "\\server\x"),
// with a ":" anywhere (drives, alternate data streams), with a ".." part (either slash), with a
// part that Windows would shorten (trailing dots or spaces, so that ".. " means ".."), with a
// character Windows does not allow in names, or with a part that names a device ("CON", "nul.txt").
std::optional<std::wstring> SafeEntryPath(const std::wstring& name);

}  // namespace zarvo

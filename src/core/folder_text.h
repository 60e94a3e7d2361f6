#pragma once
// The text form of a folder that deletion guards compare: one spelling per folder, whichever way
// the caller wrote it.
#include <string>
#include <vector>

namespace zarvo {

// The parts between backslashes (or slashes), empty ones included: "C:\\A\\" -> "C:", "A", "".
std::vector<std::wstring> PathParts(const std::wstring& path);

// A full path (as GetFullPathNameW gives it) with the spellings that name the same folder folded
// together: the "\\?\" prefix dropped ("\\?\UNC\" becomes "\\"), doubled backslashes collapsed,
// trailing dots and spaces of every component cut (the file system ignores them, so
// "C:\WINDOWS. \" opens C:\WINDOWS), empty components dropped and no trailing backslash, except
// for a drive root, which stays "C:\". Letter case is left as it is.
std::wstring FoldFolderSpelling(const std::wstring& fullPath);

// A folded folder that is a whole drive or share: "C:\", "C:", "\\server\share", "\\server", "\".
bool IsWholeVolume(const std::wstring& folded);

}  // namespace zarvo

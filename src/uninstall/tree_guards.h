#pragma once
// The decisions that keep tree deletions away from what must never go: whole drives, the system's
// and the user's folders and every folder that holds one, and anything outside the Start menu's
// Programs folder.
#include <string>
#include <vector>

namespace zarvo {

// Whether a tree deletion leaves the folder alone: a drive, a guarded folder or one that holds a
// guarded folder. given: the path as the caller wrote it (three characters or fewer is a drive
// root such as "C:\"); forms: its upper-cased folded spellings (as named and where it really
// lies); guarded: the same spellings of the folders never deleted.
bool IsRefusedFolder(const std::wstring& given, const std::vector<std::wstring>& forms,
                     const std::vector<std::wstring>& guarded);

}  // namespace zarvo

#pragma once
// Whether a file or folder lies where its folder lists it, or leads elsewhere through a link. A
// Windows symbolic link or junction carries a reparse tag and is removed as a link. Wine shows a
// Unix link to a file as a plain file and one to a folder as a folder with the reparse attribute
// but no tag, opens through both, and deletes, moves or removes what they point to whichever way
// it is asked (DeleteFileW, delete-on-close opened as a reparse point, a "\\?\unix\" path,
// MoveFileExW, RemoveDirectoryW on a link to an empty folder): such a link only shows itself by
// the path it opens as, which is not its own.
#include <string>

namespace zarvo {

enum class EntryPlace {
  InPlace,      // lies where it is listed
  WindowsLink,  // a symbolic link or junction that the system removes as a link
  Elsewhere,    // leads elsewhere and cannot be removed alone, or cannot be told: left alone
};

// Where a folder really lies (links and junctions followed, long names, upper-cased), or empty
// when it cannot be opened. Computed once per folder for PlaceOfEntry.
std::wstring RealLocation(const std::wstring& folder);

// Where the entry name of folder (ending with a backslash) lies; folderReal is
// RealLocation(folder), attributes what the folder's listing gives the entry (a Windows link
// always shows the reparse attribute there).
EntryPlace PlaceOfEntry(const std::wstring& folder, const std::wstring& folderReal, const std::wstring& name,
                        unsigned long attributes);

// The same for a path as a caller wrote it (short names, "..", another case).
EntryPlace PlaceOfPath(const std::wstring& path);

// Removes folder if it is empty and lies where it is named; a link is never taken for an empty
// folder (Wine would remove the empty folder it points to).
void RemoveFolderIfEmpty(const std::wstring& folder);

}  // namespace zarvo

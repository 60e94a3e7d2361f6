#pragma once
// Deleting what a folder tree holds, behind the guards of tree_guards.h.
#include <functional>
#include <string>
#include <vector>

#include "platform/entry_place.h"

namespace zarvo {

// Deletes a file; a read-only, hidden or system one too (its attributes are reset first). A
// Windows link goes as a link; a file that leads elsewhere stays (false), as deleting it would
// delete what it points to. True when the file is gone.
bool DeleteFileForcibly(const std::wstring& path);

// Removes folder (with or without its trailing backslash) when it holds nothing but the marker
// file MsCreate.Dir that installers leave in the folders they create (deleted first). A folder
// that leads elsewhere is left as it is, marker included.
void RemoveEmptyFolder(const std::wstring& folder);

class TreeDeletion {
 public:
  // guardedFolders: folders never deleted, in whatever spelling they are given. undeletable: told
  // the full path of each file that stays.
  TreeDeletion(const std::vector<std::wstring>& guardedFolders, std::function<void(const std::wstring&)> undeletable);

  // folder ends with a backslash. A refused folder is skipped with everything in it; a linked
  // folder is never entered, and removed as a link where the system can (Windows' links; Wine's
  // Unix links stay). A file that leads elsewhere stays and is told like one that cannot be
  // deleted. Otherwise its files go first, then its
  // subfolders depth first, then the folder itself if it has become empty.
  void DeleteContent(const std::wstring& folder) const;

  // Whether DeleteContent leaves folder alone with everything in it.
  bool Refuses(const std::wstring& folder) const;

 private:
  void DeleteFolder(const std::wstring& folder, EntryPlace place) const;

  std::vector<std::wstring> guarded_;
  std::function<void(const std::wstring&)> undeletable_;
};

}  // namespace zarvo

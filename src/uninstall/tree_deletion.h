#pragma once
// Deleting what a folder tree holds, behind the guards of tree_guards.h.
#include <functional>
#include <string>
#include <vector>

namespace zarvo {

// Deletes a file; a read-only, hidden or system one too (its attributes are reset first). True
// when the file is gone.
bool DeleteFileForcibly(const std::wstring& path);

class TreeDeletion {
 public:
  // guardedFolders: folders never deleted, in whatever spelling they are given. undeletable: told
  // the full path of each file that stays.
  TreeDeletion(const std::vector<std::wstring>& guardedFolders, std::function<void(const std::wstring&)> undeletable);

  // folder ends with a backslash. A refused folder is skipped with everything in it; a linked
  // folder is removed as a link and never entered. Otherwise its files go first, then its
  // subfolders depth first, then the folder itself if it has become empty.
  void DeleteContent(const std::wstring& folder) const;

  // Whether DeleteContent leaves folder alone with everything in it.
  bool Refuses(const std::wstring& folder) const;

 private:
  std::vector<std::wstring> guarded_;
  std::function<void(const std::wstring&)> undeletable_;
};

}  // namespace zarvo

#pragma once
// A directory list: the chosen directory with the folders above it, and the folders in it, one
// level deeper. A double click on a line makes that folder the directory.
#include <string>
#include <vector>

#include "ui/native_fields.h"

namespace zarvo::ui {

struct DirectoryLine {
  std::wstring text;    // indented by depth
  std::wstring folder;  // the directory the line opens
};

// The lines for directory ("C:\" or "C:\GAMES", as Directory gives it) holding the folders
// subfolders: the drive and each folder down to the directory itself, then the subfolders sorted.
std::vector<DirectoryLine> DirectoryLines(const std::wstring& directory, std::vector<std::wstring> subfolders);

class DirectoryListBox : public ListBox {
 public:
  explicit DirectoryListBox(Form& owner);

  // "C:\" for a drive root, "C:\GAMES" below it: no trailing backslash but on a root, the drive
  // letter upper-case. Empty before the first SetDirectory.
  const std::wstring& Directory() const { return directory_; }
  // Upper-case drive letter of the directory, or 0.
  wchar_t Drive() const { return directory_.empty() ? L'\0' : directory_[0]; }
  // False, changing nothing, when path is no folder that can be read (a drive without a medium).
  // Runs OnChange when the directory changed.
  bool SetDirectory(const std::wstring& path);

  std::function<void()> OnChange;

 private:
  void Refill();

  std::wstring directory_;
  std::vector<DirectoryLine> lines_;
};

}  // namespace zarvo::ui

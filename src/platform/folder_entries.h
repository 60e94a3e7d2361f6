#pragma once
// What one folder holds, as the directory enumeration reports it.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zarvo {

struct FolderEntry {
  std::wstring name;
  DWORD attributes = 0;
  int64_t size = 0;
  bool IsFolder() const { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  // A folder that is a link or junction (Wine reports its links to the Linux home this way too).
  bool IsLink() const { return IsFolder() && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }
};

// Every file and folder in folder (which ends with a backslash), hidden and system ones included,
// without "." and "..". Empty when the folder cannot be read.
std::vector<FolderEntry> ListFolder(const std::wstring& folder);

}  // namespace zarvo

/*
 * Lists one folder by a single pass over its directory entries, in the order the file system
 * returns them, without descending into subfolders.
 */
#include "platform/folder_entries.h"

namespace zarvo {

std::vector<FolderEntry> ListFolder(const std::wstring& folder) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW((folder + L"*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                         nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::wstring name = found.cFileName;
    // In a do-while loop, continue still evaluates the condition, so the search moves on.
    if (name == L"." || name == L"..") continue;
    entries.push_back({name, found.dwFileAttributes,
                       static_cast<int64_t>((static_cast<uint64_t>(found.nFileSizeHigh) << 32) | found.nFileSizeLow)});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return entries;
}

}  // namespace zarvo

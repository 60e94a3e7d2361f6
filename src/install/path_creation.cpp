/*
 * Tries CreateDirectoryW on each longer prefix, then lets one directory test decide between
 * success and rollback.
 */
#include "install/path_creation.h"

#include <windows.h>

#include <vector>

#include "platform/files.h"

namespace zarvo {

bool CreatePathStepByStep(const std::wstring& path) {
  std::vector<std::wstring> created;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != L'\\' && i + 1 != path.size()) continue;
    const std::wstring prefix = path.substr(0, i + 1);
    if (CreateDirectoryW(prefix.c_str(), nullptr)) created.push_back(prefix);
  }
  if (IsDirectory(path)) return true;
  for (auto folder = created.rbegin(); folder != created.rend(); ++folder) RemoveDirectoryW(folder->c_str());
  return false;
}

}  // namespace zarvo

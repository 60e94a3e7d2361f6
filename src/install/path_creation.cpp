#include "install/path_creation.h"

#include <windows.h>

#include <vector>

namespace zarvo {

bool CreatePathStepByStep(const std::wstring& path) {
  std::vector<std::wstring> created;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] != L'\\' && i + 1 != path.size()) continue;
    const std::wstring prefix = path.substr(0, i + 1);
    if (CreateDirectoryW(prefix.c_str(), nullptr)) created.push_back(prefix);
  }
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
  for (auto folder = created.rbegin(); folder != created.rend(); ++folder) RemoveDirectoryW(folder->c_str());
  return false;
}

}  // namespace zarvo

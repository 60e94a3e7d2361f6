/*
 * Decides by comparing upper-cased path text, without looking at the disk.
 */
#include "install_work.h"

#include "text_helpers.h"

namespace zarvo {

bool RunsFromAnyOf(const std::wstring& image, const std::vector<std::wstring>& folders) {
  const std::wstring path = UpperCase(image);
  for (const std::wstring& folder : folders) {
    if (folder.empty()) continue;
    const std::wstring inside = UpperCase(AddBackslash(folder));
    // The strict size test keeps the folder's own path from counting as inside it.
    if (path.size() > inside.size() && path.compare(0, inside.size(), inside) == 0) return true;
  }
  return false;
}

}  // namespace zarvo

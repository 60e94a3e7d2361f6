/*
 * Adds up file sizes by calling itself for each unlinked subfolder; the added backslash lets entry
 * names be appended directly, and an empty listing gives 0.
 */
#include "uninstall/directory_size.h"

#include "core/text_helpers.h"
#include "platform/folder_entries.h"

namespace zarvo {

int64_t DirectorySize(const std::wstring& dir) {
  const std::wstring folder = AddBackslash(dir);
  int64_t total = 0;
  for (const FolderEntry& entry : ListFolder(folder)) {
    if (!entry.IsFolder()) {
      total += entry.size;
    } else if (!entry.IsLink()) {
      total += DirectorySize(folder + entry.name);
    }
  }
  return total;
}

}  // namespace zarvo

#pragma once
// Writes one archive entry below the target folder with the Win32 API: the folders on its way,
// then the file in large writes, from the bytes the UnRAR library hands out while it tests the
// entry (it never creates a file itself). Nothing is written outside the target: unsafe names and link
// entries are refused, and so is a path that would pass through a link or junction already in
// the target. A file that cannot be completed (damaged data, cut archive, full disk) is removed
// again, so nothing half-written looks like an unpacked file.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/rar_archive.h"

namespace zarvo {

// Called with each block before it is written; a non-zero result stops the entry with that code.
using BlockHook = std::function<int(const uint8_t* data, size_t size)>;

// One per archive walk: it remembers the folders it has made or checked, so that each is looked
// at once and not again for every file in it.
class EntryWriter {
 public:
  // The library code of the outcome; the entry is always processed or passed over, so the walk
  // can go on.
  int Extract(RarArchive& archive, const RarEntry& entry, const std::wstring& targetDir, const BlockHook& onBlock);

 private:
  bool MakeFolders(const std::wstring& base, const std::wstring& relative);

  std::unordered_set<std::wstring> folders_;  // full paths known to be real folders
  std::vector<uint8_t> buffer_;               // of the file being written
};

}  // namespace zarvo

#include "install/unpacked_files.h"

#include <windows.h>

#include <algorithm>

#include "core/contained_path.h"
#include "core/text_helpers.h"

namespace zarvo {
namespace {

DWORD AttributesOf(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

}  // namespace

UnpackedFiles::UnpackedFiles(std::wstring destination) : base_(AddBackslash(destination)) {}

void UnpackedFiles::Expecting(const std::wstring& entryName) {
  pending_.clear();
  std::wstring name = entryName;
  std::replace(name.begin(), name.end(), L'/', L'\\');
  // A name that would climb out is refused by the archive layer; it writes nothing of ours here.
  if (!StaysInsideFolder(name)) return;
  for (size_t end = name.find(L'\\'); end != std::wstring::npos; end = name.find(L'\\', end + 1)) {
    const std::wstring folder = base_ + name.substr(0, end);
    if (AttributesOf(folder) == INVALID_FILE_ATTRIBUTES) pending_.push_back(folder);
  }
  const std::wstring path = base_ + name;
  if (!name.ends_with(L'\\') && AttributesOf(path) == INVALID_FILE_ATTRIBUTES) pending_.push_back(path);
}

void UnpackedFiles::Done() {
  for (const std::wstring& path : pending_) {
    const DWORD attributes = AttributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) continue;
    ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? folders_ : files_).push_back(path);
  }
  pending_.clear();
}

void UnpackedFiles::Remove(const std::function<bool(const std::wstring&)>& removeFile,
                           const std::function<void(const std::wstring&)>& cannotRemove) const {
  for (const std::wstring& file : files_)
    if (!removeFile(file)) cannotRemove(file);
  std::vector<std::wstring> folders = folders_;
  std::ranges::sort(folders, [](const std::wstring& a, const std::wstring& b) { return a.size() > b.size(); });
  // One that still holds something (a file that could not be removed) stays, as does its parent.
  for (const std::wstring& folder : folders) RemoveDirectoryW(folder.c_str());
}

}  // namespace zarvo

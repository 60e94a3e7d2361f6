/*
 * Keeps account of what an unpacking adds to a folder, by looking at the disk before and after an
 * entry is written. Expecting notes the paths that do not exist yet, and Done moves those that
 * exist by then into the file or folder list, so the two calls must enclose the writing of an
 * entry. Keep stores both lists in the destination as UTF-8 text with paths relative to it, Kept
 * rebuilds an object from that text, and Remove deletes from the lists.
 */
#include "install/unpacked_files.h"

#include <windows.h>

#include <algorithm>

#include "core/contained_path.h"
#include "core/text_helpers.h"
#include "platform/ansi_ini_file.h"
#include "platform/files.h"
#include "platform/text_file_writer.h"

namespace zarvo {
namespace {

DWORD AttributesOf(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

// The list's lines: "F " or "D " and the path below the folder.
constexpr wchar_t kFileMark = L'F';
constexpr wchar_t kFolderMark = L'D';

}  // namespace

UnpackedFiles::UnpackedFiles(std::wstring destination) : base_(AddBackslash(destination)) {}

void UnpackedFiles::Expecting(const std::wstring& entryName) {
  // Paths still pending from an entry that Done was not called for are dropped here and do not
  // reach the lists.
  pending_.clear();
  std::wstring name = entryName;
  std::replace(name.begin(), name.end(), L'/', L'\\');
  // A name that would climb out is refused by the archive layer; it writes nothing of ours here.
  if (!StaysInsideFolder(name)) return;
  // For "a\b\c.txt" this tests "a", then "a\b", below base_. A folder entry such as "a\b\" is
  // covered by the same loop, as its last backslash ends "b", so the file part below is skipped
  // for it.
  for (size_t end = name.find(L'\\'); end != std::wstring::npos; end = name.find(L'\\', end + 1)) {
    const std::wstring folder = base_ + name.substr(0, end);
    if (AttributesOf(folder) == INVALID_FILE_ATTRIBUTES) pending_.push_back(folder);
  }
  const std::wstring path = base_ + name;
  if (name.ends_with(L'\\')) return;
  if (AttributesOf(path) == INVALID_FILE_ATTRIBUTES) {
    pending_.push_back(path);
  } else {
    wroteOver_ = true;
  }
}

void UnpackedFiles::Done() {
  for (const std::wstring& path : pending_) {
    const DWORD attributes = AttributesOf(path);
    // An entry that failed may have left nothing on disk; such a path is not listed.
    if (attributes == INVALID_FILE_ATTRIBUTES) continue;
    ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? folders_ : files_).push_back(path);
  }
  pending_.clear();
}

bool UnpackedFiles::Keep() const {
  // An earlier list is the starting point, so a second unpacking adds to what the first recorded.
  // With no readable list the merge starts empty on the same base.
  std::optional<UnpackedFiles> all = Kept(base_);
  if (!all) all.emplace(base_);
  const auto add = [](std::vector<std::wstring>& to, const std::vector<std::wstring>& from) {
    for (const std::wstring& path : from)
      if (std::ranges::find(to, path) == to.end()) to.push_back(path);
  };
  add(all->files_, files_);
  add(all->folders_, folders_);
  std::vector<std::wstring> lines;
  // The paths begin with base_, so cutting its length leaves the relative part: with base "C:\G\",
  // "C:\G\data\a.txt" becomes "F data\a.txt".
  for (const std::wstring& file : all->files_) lines.push_back(std::wstring{kFileMark, L' '} + file.substr(base_.size()));
  for (const std::wstring& folder : all->folders_)
    lines.push_back(std::wstring{kFolderMark, L' '} + folder.substr(base_.size()));
  const std::wstring list = base_ + kListName;
  // An earlier list is hidden, and Windows can refuse to overwrite a hidden file that is created
  // anew without that attribute. Where there is no list yet the call fails harmlessly.
  SetFileAttributesW(list.c_str(), FILE_ATTRIBUTE_NORMAL);
  try {
    WriteWholeFile(list, EncodeLines(lines, CP_UTF8));
  } catch (const FileError&) {
    return false;
  }
  SetFileAttributesW(list.c_str(), FILE_ATTRIBUTE_HIDDEN);
  return true;
}

std::optional<UnpackedFiles> UnpackedFiles::Kept(const std::wstring& folder) {
  const std::wstring list = AddBackslash(folder) + kListName;
  if (!FileExists(list)) return std::nullopt;
  std::string bytes;
  try {
    bytes = ReadWholeFile(list);
  } catch (const FileError&) {
    return std::nullopt;
  }
  UnpackedFiles kept(folder);
  std::wstring text = DecodeCodePage(bytes, CP_UTF8);
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    // The shortest usable line is a mark, a space and one character, as in "F x".
    if (line.size() < 3 || line[1] != L' ') continue;
    const std::wstring name = line.substr(2);
    // The list lies in a folder anybody may write: it names nothing outside that folder.
    if (!StaysInsideFolder(name)) continue;
    if (line[0] == kFileMark) kept.files_.push_back(kept.base_ + name);
    if (line[0] == kFolderMark) kept.folders_.push_back(kept.base_ + name);
  }
  return kept;
}

void UnpackedFiles::Remove(const std::function<bool(const std::wstring&)>& removeFile,
                           const std::function<void(const std::wstring&)>& cannotRemove) const {
  for (const std::wstring& file : files_)
    if (!removeFile(file)) cannotRemove(file);
  std::vector<std::wstring> folders = folders_;
  // A folder's path is longer than its parent's, so sorting by length puts "C:\G\a\b" (8) before
  // "C:\G\a" (6), and the parent is empty by its turn. The sort works on a copy because the method
  // is const.
  std::ranges::sort(folders, [](const std::wstring& a, const std::wstring& b) { return a.size() > b.size(); });
  // One that still holds something (a file that could not be removed) stays, as does its parent.
  for (const std::wstring& folder : folders) RemoveDirectoryW(folder.c_str());
}

}  // namespace zarvo

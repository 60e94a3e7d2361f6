/*
 * Fills a list box with a folder's ancestors, the folder itself and its visible subfolders.
 * SetDirectory first normalises the path, then stores it and has Refill read the disk and build
 * lines_ and the list's texts in the same order. A double click uses that shared order to turn the
 * chosen index back into a folder, which goes through SetDirectory again.
 */
#include "ui/directory_list.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "core/folder_text.h"

namespace zarvo::ui {
namespace {

constexpr size_t kIndent = 2;

// directory must not be empty. A root already ends in a backslash, so "C:\" and "GAMES" give
// "C:\GAMES" without doubling it.
std::wstring WithFolder(const std::wstring& directory, const std::wstring& name) {
  return directory.back() == L'\\' ? directory + name : directory + L"\\" + name;
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::vector<std::wstring> VisibleSubfolders(const std::wstring& directory) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(WithFolder(directory, L"*").c_str(), FindExInfoBasic, &found,
                                         FindExSearchLimitToDirectories, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    const bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool hidden = (found.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
    // The directory limit of the search is only a hint that a file system may ignore, so files are
    // still filtered out here.
    if (folder && !hidden && name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// The full, long form of an existing folder; empty when path is none.
std::wstring ExistingFolder(const std::wstring& path) {
  wchar_t full[MAX_PATH], longForm[MAX_PATH];
  const DWORD fullLength = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  if (fullLength == 0 || fullLength >= MAX_PATH) return {};
  const DWORD attributes = GetFileAttributesW(full);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
  const DWORD longLength = GetLongPathNameW(full, longForm, MAX_PATH);
  std::wstring folder = longLength > 0 && longLength < MAX_PATH ? longForm : full;
  while (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
  // Only paths with a drive letter pass: a network path has a backslash as its second character
  // and is refused.
  if (folder.size() < 3 || folder[1] != L':') return {};
  folder[0] = static_cast<wchar_t>(std::towupper(folder[0]));
  return folder;
}

}  // namespace

// For "C:\GAMES", split into "C:" and "GAMES", with subfolders "b" and "A", the texts are "c:\",
// "GAMES" indented by 2, then "A" and "b" indented by 4. Only the text of the root is lower-cased;
// its folder stays "C:\".
std::vector<DirectoryLine> DirectoryLines(const std::wstring& directory, std::vector<std::wstring> subfolders) {
  std::vector<DirectoryLine> lines;
  std::wstring opened;
  size_t depth = 0;
  for (const std::wstring& part : PathParts(directory)) {
    if (part.empty()) continue;
    opened = opened.empty() ? part + L"\\" : WithFolder(opened, part);
    std::wstring text = lines.empty() ? opened : part;
    // A root is shown as the system's own lists show it: "c:\".
    if (lines.empty()) text[0] = static_cast<wchar_t>(std::towlower(text[0]));
    lines.push_back({std::wstring(depth++ * kIndent, L' ') + text, opened});
  }
  std::sort(subfolders.begin(), subfolders.end(), [](const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
  });
  for (const std::wstring& name : subfolders)
    lines.push_back({std::wstring(depth * kIndent, L' ') + name, WithFolder(directory, name)});
  return lines;
}

DirectoryListBox::DirectoryListBox(Form& owner) : ListBox(owner) {
  OnDoubleClick = [this] {
    const int index = ItemIndex();
    if (index >= 0 && static_cast<size_t>(index) < lines_.size())
      SetDirectory(lines_[static_cast<size_t>(index)].folder);
  };
}

bool DirectoryListBox::SetDirectory(const std::wstring& path) {
  const std::wstring folder = ExistingFolder(path);
  if (folder.empty()) return false;
  const bool changed = !SameIgnoringCase(folder, directory_);
  directory_ = folder;
  // Runs even for an unchanged directory, so its subfolders are read again. After a double click
  // path refers into lines_, which this call replaces, so path must not be read from here on.
  Refill();
  if (changed) {
    if (auto handler = OnChange) handler();
  }
  return true;
}

void DirectoryListBox::Refill() {
  lines_ = DirectoryLines(directory_, VisibleSubfolders(directory_));
  std::vector<std::wstring> texts;
  for (const DirectoryLine& line : lines_) texts.push_back(line.text);
  SetItems(texts);
  const auto parts = PathParts(directory_);
  // Selects the directory's own line, counting parts as DirectoryLines does: "C:\GAMES\MAPS" has
  // three, so index 2.
  SetItemIndex(static_cast<int>(std::count_if(parts.begin(), parts.end(), [](auto& p) { return !p.empty(); })) - 1);
}

}  // namespace zarvo::ui

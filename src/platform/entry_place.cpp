/*
 * Finds out whether an entry lies where its folder lists it, by opening it and asking the system
 * for the final path. PlaceOfPath splits a caller's path into folder and listed name; PlaceOfEntry
 * then compares the folder's real location plus that name with the path the entry opens as. Both
 * sides are upper-cased, so a difference in case does not count as a link. RemoveFolderIfEmpty
 * acts on nothing but an InPlace answer.
 */
#include "platform/entry_place.h"

#include <windows.h>

#include "core/folder_text.h"
#include "platform/text_case.h"

namespace zarvo {
namespace {

class OpenEntry {
 public:
  // Asking just for attributes and sharing everything lets an entry be opened while other programs
  // use it. FILE_FLAG_BACKUP_SEMANTICS is what allows a folder to be opened at all.
  OpenEntry(const std::wstring& path, DWORD flags)
      : handle_(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr)) {}
  ~OpenEntry() {
    if (IsOpen()) CloseHandle(handle_);
  }
  OpenEntry(const OpenEntry&) = delete;
  OpenEntry& operator=(const OpenEntry&) = delete;
  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_;
};

// The path the system opens path as: where it really lies, upper-cased; empty when it cannot be
// opened (a link to nothing, say).
std::wstring OpenedAs(const std::wstring& path) {
  const OpenEntry entry(path, 0);
  if (!entry.IsOpen()) return {};
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFinalPathNameByHandleW(entry.Handle(), final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    if (length == 0) return {};
    // On success the length leaves out the ending zero; when the buffer is too small it is the
    // size needed, zero included. A path of 300 characters first answers 301, and then 300 in a
    // buffer of 302.
    if (length < final.size()) {
      final.resize(length);
      return UpperCaseText(FoldFolderSpelling(final));
    }
    final.resize(length + 1);
  }
}

// The flag opens the link itself rather than its target. The reparse attribute alone does not
// prove a link, so the tag must also be one that stands for another name.
bool IsWindowsLink(const std::wstring& path) {
  const OpenEntry entry(path, FILE_FLAG_OPEN_REPARSE_POINT);
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (!entry.IsOpen() || !GetFileInformationByHandleEx(entry.Handle(), FileAttributeTagInfo, &tag, sizeof tag))
    return false;
  return (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsReparseTagNameSurrogate(tag.ReparseTag);
}

// Stopping at three characters keeps the root "C:\" whole; "C:" would mean the current folder of
// that drive.
std::wstring WithoutBackslash(std::wstring path) {
  while (path.size() > 3 && path.back() == L'\\') path.pop_back();
  return path;
}

}  // namespace

std::wstring RealLocation(const std::wstring& folder) { return OpenedAs(WithoutBackslash(folder)); }

EntryPlace PlaceOfEntry(const std::wstring& folder, const std::wstring& folderReal, const std::wstring& name,
                        unsigned long attributes) {
  const std::wstring path = folder + name;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsWindowsLink(path)) return EntryPlace::WindowsLink;
  if (folderReal.empty()) return EntryPlace::Elsewhere;
  // The real location of a drive's root already ends with a backslash; that of another folder gets
  // one here.
  const std::wstring expected = (folderReal.back() == L'\\' ? folderReal : folderReal + L"\\") + UpperCaseText(name);
  // An entry that cannot be opened gives empty text, which cannot equal expected, so it counts as
  // Elsewhere.
  return OpenedAs(path) == expected ? EntryPlace::InPlace : EntryPlace::Elsewhere;
}

EntryPlace PlaceOfPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  wchar_t* namePart = nullptr;
  const DWORD length = GetFullPathNameW(WithoutBackslash(path).c_str(), MAX_PATH, full.data(), &namePart);
  // A root such as "C:\" has no name part and so counts as Elsewhere, as does a path too long for
  // the buffer.
  if (length == 0 || length >= MAX_PATH || namePart == nullptr) return EntryPlace::Elsewhere;
  // namePart points into full, so this takes what stands before it, backslash included:
  // "C:\Games\" from "C:\Games\Old".
  const std::wstring folder(full.data(), namePart);
  // The name as the folder lists it: the long one, in its own case.
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(full.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return EntryPlace::Elsewhere;
  FindClose(search);
  return PlaceOfEntry(folder, RealLocation(folder), found.cFileName, found.dwFileAttributes);
}

void RemoveFolderIfEmpty(const std::wstring& folder) {
  const std::wstring bare = WithoutBackslash(folder);
  // No test for content is needed, since RemoveDirectoryW refuses a folder that still holds
  // something.
  if (PlaceOfPath(bare) == EntryPlace::InPlace) RemoveDirectoryW(bare.c_str());
}

}  // namespace zarvo

/*
 * Deletes files and folder trees according to where each path really lies. TreeDeletion expands
 * its guarded folders once, when built; DeleteContent then hands the top folder to DeleteFolder,
 * which calls itself for subfolders and checks the guards at every level before it deletes
 * anything there.
 */
#include "uninstall/tree_deletion.h"

#include <windows.h>

#include "platform/entry_place.h"
#include "platform/folder_entries.h"
#include "platform/folder_forms.h"
#include "uninstall/tree_guards.h"

namespace zarvo {
namespace {

std::wstring WithoutBackslash(const std::wstring& folder) {
  // A drive root such as "C:\" keeps its backslash, since "C:" alone means the current folder of
  // that drive.
  return folder.size() > 3 && folder.back() == L'\\' ? folder.substr(0, folder.size() - 1) : folder;
}

}  // namespace

bool DeleteFileInPlace(const std::wstring& path, EntryPlace place) {
  switch (place) {
    case EntryPlace::InPlace:
      if (DeleteFileW(path.c_str())) return true;
      // Replacing the attributes clears read-only, which makes DeleteFileW fail; a file that went
      // at the first try never gets here.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_ARCHIVE);
      return DeleteFileW(path.c_str()) != FALSE;
    case EntryPlace::WindowsLink: return DeleteFileW(path.c_str()) != FALSE;
    case EntryPlace::Elsewhere: break;
  }
  return false;
}

bool DeleteFileForcibly(const std::wstring& path) { return DeleteFileInPlace(path, PlaceOfPath(path)); }

void RemoveEmptyFolder(const std::wstring& folder) {
  const std::wstring bare = WithoutBackslash(folder);
  if (PlaceOfPath(bare) != EntryPlace::InPlace) return;
  const std::wstring marker = bare + L"\\MsCreate.Dir";
  if (GetFileAttributesW(marker.c_str()) != INVALID_FILE_ATTRIBUTES) DeleteFileForcibly(marker);
  // Takes only an empty folder, so one with other content stays, though its marker has gone by
  // then.
  RemoveDirectoryW(bare.c_str());
}

TreeDeletion::TreeDeletion(const std::vector<std::wstring>& guardedFolders,
                           std::function<void(const std::wstring&)> undeletable)
    : undeletable_(std::move(undeletable)) {
  for (const std::wstring& folder : guardedFolders) {
    // Each folder may yield several spellings, and a match with one of them is enough to refuse.
    for (std::wstring& form : FolderForms(folder)) guarded_.push_back(std::move(form));
  }
}

bool TreeDeletion::Refuses(const std::wstring& folder) const {
  return IsRefusedFolder(folder, FolderForms(folder), guarded_);
}

void TreeDeletion::DeleteContent(const std::wstring& folder) const { DeleteFolder(folder, PlaceOfPath(folder)); }

void TreeDeletion::DeleteFolder(const std::wstring& folder, EntryPlace place) const {
  if (Refuses(folder)) return;
  // A Windows link goes as a link; one that leads elsewhere otherwise stays, and is not entered.
  if (place == EntryPlace::WindowsLink) RemoveDirectoryW(WithoutBackslash(folder).c_str());
  if (place != EntryPlace::InPlace) return;
  // Found once per folder, then used to judge the place of each entry in it.
  const std::wstring real = RealLocation(folder);
  const std::vector<FolderEntry> entries = ListFolder(folder);
  for (const FolderEntry& entry : entries) {
    if (!entry.IsFolder() &&
        !DeleteFileInPlace(folder + entry.name, PlaceOfEntry(folder, real, entry.name, entry.attributes)))
      undeletable_(folder + entry.name);
  }
  for (const FolderEntry& entry : entries) {
    // The backslash is needed because the next level appends entry names straight to folder.
    if (entry.IsFolder())
      DeleteFolder(folder + entry.name + L"\\", PlaceOfEntry(folder, real, entry.name, entry.attributes));
  }
  // Does nothing while an undeletable file or a skipped subfolder is still inside.
  RemoveDirectoryW(WithoutBackslash(folder).c_str());
}

}  // namespace zarvo

#include "uninstall/tree_deletion.h"

#include <windows.h>

#include "platform/folder_entries.h"
#include "platform/folder_forms.h"
#include "uninstall/tree_guards.h"

namespace zarvo {
namespace {

std::wstring WithoutBackslash(const std::wstring& folder) {
  return folder.size() > 3 && folder.back() == L'\\' ? folder.substr(0, folder.size() - 1) : folder;
}

}  // namespace

bool DeleteFileForcibly(const std::wstring& path) {
  if (DeleteFileW(path.c_str())) return true;
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_ARCHIVE);
  return DeleteFileW(path.c_str()) != FALSE;
}

TreeDeletion::TreeDeletion(const std::vector<std::wstring>& guardedFolders,
                           std::function<void(const std::wstring&)> undeletable)
    : undeletable_(std::move(undeletable)) {
  for (const std::wstring& folder : guardedFolders) {
    for (std::wstring& form : FolderForms(folder)) guarded_.push_back(std::move(form));
  }
}

bool TreeDeletion::Refuses(const std::wstring& folder) const {
  return IsRefusedFolder(folder, FolderForms(folder), guarded_);
}

void TreeDeletion::DeleteContent(const std::wstring& folder) const {
  if (Refuses(folder)) return;
  // Removing a link removes only the link; a link the system will not remove stays.
  if (IsLinkedFolder(folder)) {
    RemoveDirectoryW(WithoutBackslash(folder).c_str());
    return;
  }
  const std::vector<FolderEntry> entries = ListFolder(folder);
  for (const FolderEntry& entry : entries) {
    if (!entry.IsFolder() && !DeleteFileForcibly(folder + entry.name)) undeletable_(folder + entry.name);
  }
  for (const FolderEntry& entry : entries) {
    if (entry.IsFolder()) DeleteContent(folder + entry.name + L"\\");
  }
  RemoveDirectoryW(WithoutBackslash(folder).c_str());
}

}  // namespace zarvo

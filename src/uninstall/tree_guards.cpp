/*
 * Matches a folder's spellings against the guarded ones; a folder without any spelling is refused,
 * so doubt keeps it.
 */
#include "uninstall/tree_guards.h"

#include <algorithm>

#include "core/folder_text.h"

namespace zarvo {

bool IsRefusedFolder(const std::wstring& given, const std::vector<std::wstring>& forms,
                     const std::vector<std::wstring>& guarded) {
  if (given.size() <= 3 || forms.empty()) return true;
  return std::ranges::any_of(forms, [&](const std::wstring& form) {
    // The backslash stops "C:\WIN" from passing as a parent of "C:\WINDOWS".
    const std::wstring below = form + L"\\";
    return IsWholeVolume(form) || std::ranges::any_of(guarded, [&](const std::wstring& kept) {
             return kept == form || kept.starts_with(below);
           });
  });
}

}  // namespace zarvo

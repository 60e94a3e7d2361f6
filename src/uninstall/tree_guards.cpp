#include "uninstall/tree_guards.h"

#include <algorithm>

#include "core/folder_text.h"

namespace zarvo {

bool IsRefusedFolder(const std::wstring& given, const std::vector<std::wstring>& forms,
                     const std::vector<std::wstring>& guarded) {
  if (given.size() <= 3 || forms.empty()) return true;
  return std::ranges::any_of(forms, [&](const std::wstring& form) {
    const std::wstring below = form + L"\\";
    return IsWholeVolume(form) || std::ranges::any_of(guarded, [&](const std::wstring& kept) {
             return kept == form || kept.starts_with(below);
           });
  });
}

bool StaysInsideFolder(const std::wstring& name) {
  if (name.empty() || name[0] == L'\\' || name[0] == L'/' || name.find(L':') != std::wstring::npos) return false;
  return std::ranges::none_of(PathParts(name), [](const std::wstring& part) {
    return !part.empty() && part.find_first_not_of(L". ") == std::wstring::npos;
  });
}

}  // namespace zarvo

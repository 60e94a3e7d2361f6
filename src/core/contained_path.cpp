/*
 * Resolves a relative path on a stack of components: names are pushed, ".." pops, and the base's
 * own components are a floor that is never popped. ResolveInside rebuilds the path from that
 * stack. StaysInsideFolder only judges the text, and so refuses even a ".." that would end inside.
 */
#include "core/contained_path.h"

#include <algorithm>
#include <vector>

#include "core/folder_text.h"

namespace zarvo {
namespace {

std::vector<std::wstring> Components(const std::wstring& path) {
  std::vector<std::wstring> parts;
  std::wstring part;
  for (wchar_t c : path) {
    if (c == L'\\' || c == L'/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// "..." or ". ." and the like: the platform strips trailing dots and blanks, so these might name
// the folder itself or its parent.
bool OnlyDotsAndBlanks(const std::wstring& part) { return part.find_first_not_of(L". ") == std::wstring::npos; }

}  // namespace

std::optional<std::wstring> ResolveInside(const std::wstring& base, const std::wstring& relative, bool mayBeBase) {
  const std::vector<std::wstring> root = Components(base);
  if (root.empty()) return std::nullopt;
  std::vector<std::wstring> resolved = root;
  for (const std::wstring& part : Components(relative)) {
    if (part.find(L':') != std::wstring::npos) return std::nullopt;
    if (part == L".") continue;
    if (part == L"..") {
      // Tested before the pop, so a path may not leave the base even for a moment: "..\X\A.CFG" on
      // "C:\GAMES\X" is refused at its first part.
      if (resolved.size() <= root.size()) return std::nullopt;
      resolved.pop_back();
      continue;
    }
    // Must come after the tests for "." and "..", which this one would refuse as well.
    if (OnlyDotsAndBlanks(part)) return std::nullopt;
    resolved.push_back(part);
  }
  // As no pop goes below the root, equal sizes mean the base itself, as for "SAVE\.." or an empty
  // relative path.
  if (resolved.size() == root.size() && !mayBeBase) return std::nullopt;
  // A UNC base keeps its two leading backslashes.
  std::wstring path = base.rfind(L"\\\\", 0) == 0 ? L"\\" : L"";
  // For a UNC base, path already holds one backslash and the first component adds the second.
  for (size_t n = 0; n < resolved.size(); ++n) path += (n == 0 && path.empty() ? L"" : L"\\") + resolved[n];
  return path;
}

bool StaysInsideFolder(const std::wstring& name) {
  if (name.empty() || name[0] == L'\\' || name[0] == L'/' || name.find(L':') != std::wstring::npos) return false;
  return std::ranges::none_of(PathParts(name), [](const std::wstring& part) {
    // Empty parts pass, or the trailing backslash of "SAVE\" would count as a part of dots.
    return !part.empty() && part.find_first_not_of(L". ") == std::wstring::npos;
  });
}

}  // namespace zarvo

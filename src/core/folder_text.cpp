/*
 * Gives a path one spelling by cutting it into parts, trimming them and joining them again, so
 * that folders can be compared as text. PathParts keeps empty parts, while Components trims and
 * drops them for both folding and the volume test. IsWholeVolume expects text that
 * FoldFolderSpelling has already been through.
 */
#include "core/folder_text.h"

#include <vector>

namespace zarvo {
namespace {

// The parts that name folders: trailing dots and spaces cut, empty parts left out.
std::vector<std::wstring> Components(const std::wstring& text) {
  std::vector<std::wstring> parts;
  for (std::wstring part : PathParts(text)) {
    while (!part.empty() && (part.back() == L'.' || part.back() == L' ')) part.pop_back();
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

bool IsDrive(const std::wstring& component) { return component.size() == 2 && component[1] == L':'; }

}  // namespace

std::vector<std::wstring> PathParts(const std::wstring& path) {
  std::vector<std::wstring> parts(1);
  for (const wchar_t c : path) {
    if (c == L'\\' || c == L'/') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::wstring FoldFolderSpelling(const std::wstring& fullPath) {
  std::wstring text = fullPath;
  // The longer prefix is tested first because it also begins with "\\?\"; cutting only that would
  // leave "UNC\server\share", no longer a share.
  if (text.rfind(L"\\\\?\\UNC\\", 0) == 0) {
    text = L"\\\\" + text.substr(8);
  } else if (text.rfind(L"\\\\?\\", 0) == 0 || text.rfind(L"\\\\.\\", 0) == 0) {
    text = text.substr(4);
  }
  // Noted before the split, which loses the leading backslashes.
  const bool share = text.rfind(L"\\\\", 0) == 0;
  const std::vector<std::wstring> parts = Components(text);
  std::wstring folded = share ? L"\\\\" : (!text.empty() && text[0] == L'\\' ? L"\\" : L"");
  for (size_t i = 0; i < parts.size(); ++i) folded += (i > 0 ? L"\\" : L"") + parts[i];
  // A bare "C:" would mean the current folder of that drive, not its root.
  if (parts.size() == 1 && IsDrive(parts[0])) folded += L'\\';
  return folded;
}

bool IsWholeVolume(const std::wstring& folded) {
  // Server and share are the first two parts, so "\\server\share\A" with three is an ordinary
  // folder.
  if (folded.rfind(L"\\\\", 0) == 0) return Components(folded).size() <= 2;
  const std::vector<std::wstring> parts = Components(folded);
  return parts.empty() || (parts.size() == 1 && IsDrive(parts[0]));
}

}  // namespace zarvo

/*
 * Turns an entry's name into a relative path with backslashes, or into nothing. SafeEntryPath
 * splits the name at either slash and tests part after part; one refused part refuses the whole
 * name, and no part is altered.
 */
#include "core/archive_names.h"

#include <array>
#include <cwctype>
#include <string_view>

namespace zarvo {
namespace {

bool IsDeviceName(const std::wstring& part) {
  // Windows opens the device whatever extension follows ("NUL.TXT" is NUL).
  std::wstring stem = part.substr(0, part.find(L'.'));
  while (!stem.empty() && stem.back() == L' ') stem.pop_back();
  // Device names ignore case, so "nul .txt" is trimmed and raised to "NUL".
  for (wchar_t& c : stem) c = static_cast<wchar_t>(std::towupper(c));
  static const std::array<const wchar_t*, 6> kPlain = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
  for (const wchar_t* device : kPlain)
    if (stem == device) return true;
  return stem.size() == 4 && (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) && stem[3] >= L'0' &&
         stem[3] <= L'9';
}

bool IsAllowedPart(const std::wstring& part) {
  // back() needs a non-empty part, which the caller ensures. The dot test also refuses "..".
  if (part.back() == L'.' || part.back() == L' ') return false;
  for (const wchar_t c : part)
    if (c < 32 || std::wstring_view(L"<>:\"|?*").find(c) != std::wstring_view::npos) return false;
  return !IsDeviceName(part);
}

}  // namespace

std::optional<std::wstring> SafeEntryPath(const std::wstring& name) {
  if (name.empty() || name[0] == L'/' || name[0] == L'\\') return std::nullopt;
  std::wstring path;
  size_t start = 0;
  // With <=, "a/" gets a last round with an empty part, which is skipped; start then passes the
  // size and ends the loop.
  while (start <= name.size()) {
    size_t end = name.find_first_of(L"/\\", start);
    if (end == std::wstring::npos) end = name.size();
    const std::wstring part = name.substr(start, end - start);
    start = end + 1;
    // "a//b" and "a/./b" are the same as "a/b"; a trailing slash marks a folder.
    if (part.empty() || part == L".") continue;
    if (!IsAllowedPart(part)) return std::nullopt;
    if (!path.empty()) path += L'\\';
    path += part;
  }
  // A name such as "./" has no part left.
  if (path.empty()) return std::nullopt;
  return path;
}

}  // namespace zarvo

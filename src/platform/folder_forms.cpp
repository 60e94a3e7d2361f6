#include "platform/folder_forms.h"

#include <windows.h>

#include "core/folder_text.h"
#include "platform/text_case.h"

namespace zarvo {
namespace {

// Asks a Windows path function for the size it needs, then fills a buffer of that size; empty
// when the function fails.
template <typename Call>
std::wstring SizedPathCall(Call call) {
  DWORD size = call(nullptr, 0);
  while (size > 0) {
    std::wstring text(size, L'\0');
    const DWORD length = call(text.data(), size);
    if (length == 0) return {};
    if (length < size) return text.substr(0, length);
    size = length;  // grew between the calls
  }
  return {};
}

std::wstring FullPath(const std::wstring& path) {
  return SizedPathCall(
      [&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
}

std::wstring LongPath(const std::wstring& path) {
  return SizedPathCall([&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(path.c_str(), buffer, size); });
}

// Where an existing folder really lies, or empty.
std::wstring FinalPath(const std::wstring& path) {
  const HANDLE folder = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return {};
  std::wstring final = SizedPathCall([&](wchar_t* buffer, DWORD size) {
    return GetFinalPathNameByHandleW(folder, buffer, size, FILE_NAME_NORMALIZED);
  });
  CloseHandle(folder);
  return final;
}

}  // namespace

std::vector<std::wstring> FolderForms(const std::wstring& path) {
  if (path.empty()) return {};
  const std::wstring full = FullPath(path);
  if (full.empty()) return {};
  // Trailing dots and spaces go first: the long-name lookup does not see through them.
  const std::wstring folded = FoldFolderSpelling(full);
  const std::wstring longForm = LongPath(folded);
  std::vector<std::wstring> forms{UpperCaseText(FoldFolderSpelling(longForm.empty() ? folded : longForm))};
  const std::wstring final = FinalPath(folded);
  if (!final.empty()) forms.push_back(UpperCaseText(FoldFolderSpelling(final)));
  return forms;
}

}  // namespace zarvo

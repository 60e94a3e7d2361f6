// Finding where an installer that records nothing put its game: the usual folder first, then
// every fixed and removable drive from C: to K:.
#include <cwchar>

#include "browser/zarvo_f.h"
#include "core/text_helpers.h"
#include "platform/files.h"

namespace zarvo {
namespace {

// CD-ROM, network and RAM drives hold no installed game, and their search would be slow.
bool SearchedDrive(const std::wstring& root) {
  const UINT type = GetDriveTypeW(root.c_str());
  return type == DRIVE_FIXED || type == DRIVE_REMOVABLE;
}

// "1234" -> 1234; -1 for anything that is not a decimal number, which no file's size matches.
int64_t DecimalSize(const std::wstring& text) {
  if (text.empty() || text.size() > 18) return -1;
  int64_t value = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return -1;
    value = value * 10 + (c - L'0');
  }
  return value;
}

std::wstring WithoutTrailingBackslash(std::wstring dir) {
  if (!dir.empty() && dir.back() == L'\\') dir.pop_back();
  return dir;
}

}  // namespace

void TForm1::SearchInstalledFolder(CatalogueItem& item) {
  App().SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  item.InstalledDir.clear();
  const std::vector<std::wstring> search = SplitList(item.TypeParam);
  const std::wstring name = search.size() > 0 ? search[0] : std::wstring();
  const int64_t size = search.size() > 1 ? DecimalSize(search[1]) : -1;
  const std::wstring usual = search.size() > 2 ? search[2] : std::wstring();
  if (!usual.empty() && FileExists(usual + L"\\" + item.GameName)) {
    item.InstalledDir = usual;
  } else if (!name.empty() && size >= 0) {
    for (wchar_t drive = L'c'; drive <= L'k' && item.InstalledDir.empty(); ++drive) {
      const std::wstring root = std::wstring(1, drive) + L":\\";
      if (SearchedDrive(root)) item.InstalledDir = WithoutTrailingBackslash(SearchTree(root, name, size));
    }
  }
  SettingsFile->WriteString(L"CD" + CdId, item.Name, item.InstalledDir);
  App().SetCursor(nullptr);
}

std::wstring TForm1::SearchTree(const std::wstring& start, const std::wstring& name, int64_t size) {
  const std::wstring folder = AddBackslash(start);
  if (FileExists(folder + name) && FileSizeOf(folder + name) == size) return folder;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"*.*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return {};
  std::wstring result;
  do {
    const bool subfolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                           wcscmp(found.cFileName, L".") != 0 && wcscmp(found.cFileName, L"..") != 0;
    // A linked folder can lead back up the tree and would never end the search.
    if (subfolder && !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
      result = SearchTree(folder + found.cFileName, name, size);
  } while (result.empty() && FindNextFileW(search, &found));
  FindClose(search);
  return result;
}

}  // namespace zarvo

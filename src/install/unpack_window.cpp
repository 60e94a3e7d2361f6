// The main window's side of unpacking: showing the unpacking window, and clearing the read-only
// attribute of what an earlier install left in the destination.
#include "browser/zarvo_f.h"
#include "core/text_helpers.h"
#include "install/unpack.h"

namespace zarvo {

void TForm1::ShowUnpackWindow() {
  TUnpackForm window(*this, Ask);
  if (RunUnpackWindow) {
    RunUnpackWindow(window);
  } else {
    window.ShowModal();
  }
}

void TForm1::RemoveReadOnly(const std::wstring& dir) {
  // An empty folder would mean the current drive's root.
  if (dir.empty()) return;
  const std::wstring folder = AddBackslash(dir);
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = entry.cFileName;
    const DWORD attributes = entry.dwFileAttributes;
    // A junction or link may lead out of the folder: what lies there is not ours to change.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) continue;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      if (name != L"." && name != L"..") RemoveReadOnly(folder + name);
    } else if ((attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0) {
      SetFileAttributesW((folder + name).c_str(), FILE_ATTRIBUTE_ARCHIVE);
    }
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}

}  // namespace zarvo

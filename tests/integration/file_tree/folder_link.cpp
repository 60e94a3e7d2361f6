#include "folder_link.h"

#include <windows.h>

#include "platform/folder_forms.h"

namespace zarvo::testing {
namespace {

using UnixNameCall = char*(CDECL*)(const wchar_t*);

// The Unix path of a Windows path, or empty when not running under Wine.
std::string UnixName(const std::wstring& path) {
  const auto call = reinterpret_cast<UnixNameCall>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!call) return {};
  char* name = call(path.c_str());
  if (!name) return {};
  std::string result = name;
  HeapFree(GetProcessHeap(), 0, name);
  return result;
}

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Wine starts a Unix program given by its Z: path, but the handle it returns cannot be waited
// for: the caller watches for the program's effect instead, until done() or 10 s have passed.
template <typename Done>
void RunUnix(std::wstring command, Done done) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return;
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  for (int waited = 0; waited < 10000 && !done(); waited += 20) Sleep(20);
}

std::wstring WithoutBackslash(std::wstring path) {
  if (!path.empty() && path.back() == L'\\') path.pop_back();
  return path;
}

}  // namespace

FolderLink::FolderLink(const std::wstring& link, const std::wstring& target) : link_(WithoutBackslash(link)) {
  const std::string unixTarget = UnixName(WithoutBackslash(target));
  if (unixTarget.empty()) {
    CreateSymbolicLinkW(link_.c_str(), WithoutBackslash(target).c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    return;
  }
  // The link's own folder exists, so its Unix name is that folder's plus the last component.
  const size_t slash = link_.rfind(L'\\');
  const std::string unixLink = UnixName(link_.substr(0, slash)) + "/" +
                               std::string(link_.begin() + slash + 1, link_.end());
  RunUnix(L"Z:\\bin\\ln -s \"" + Wide(unixTarget) + L"\" \"" + Wide(unixLink) + L"\"", [this] { return Made(); });
}

FolderLink::~FolderLink() {
  if (RemoveDirectoryW(link_.c_str())) return;
  const std::string unixLink = UnixName(link_);
  if (!unixLink.empty()) RunUnix(L"Z:\\bin\\rm -f \"" + Wide(unixLink) + L"\"", [this] { return !Made(); });
}

bool FolderLink::Made() const { return IsLinkedFolder(link_); }

}  // namespace zarvo::testing

#include "test_link.h"

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <vector>

#include "platform/entry_place.h"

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

// A mount-point reparse point on the empty folder link, as the system's junction tool sets one.
void MakeJunction(const std::wstring& link, const std::wstring& target) {
  if (!CreateDirectoryW(link.c_str(), nullptr)) return;
  const HANDLE folder = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return;
  const std::wstring substitute = L"\\??\\" + target;
  const auto substituteBytes = static_cast<USHORT>(substitute.size() * sizeof(wchar_t));
  const auto printBytes = static_cast<USHORT>(target.size() * sizeof(wchar_t));
  // Tag, data length, reserved; then the four offsets and lengths; then both names, each ended.
  const USHORT dataBytes = 8 + substituteBytes + 2 + printBytes + 2;
  std::vector<char> buffer(8 + dataBytes, 0);
  const ULONG tag = IO_REPARSE_TAG_MOUNT_POINT;
  std::memcpy(buffer.data(), &tag, 4);
  std::memcpy(buffer.data() + 4, &dataBytes, 2);
  const USHORT fields[4] = {0, substituteBytes, static_cast<USHORT>(substituteBytes + 2), printBytes};
  std::memcpy(buffer.data() + 8, fields, sizeof fields);
  std::memcpy(buffer.data() + 16, substitute.c_str(), substituteBytes);
  std::memcpy(buffer.data() + 16 + substituteBytes + 2, target.c_str(), printBytes);
  DWORD returned = 0;
  const BOOL set = DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, buffer.data(), static_cast<DWORD>(buffer.size()),
                                   nullptr, 0, &returned, nullptr);
  CloseHandle(folder);
  if (!set) RemoveDirectoryW(link.c_str());
}

}  // namespace

TestLink::TestLink(LinkKind kind, const std::wstring& link, const std::wstring& target)
    : link_(WithoutBackslash(link)) {
  const std::wstring bareTarget = WithoutBackslash(target);
  const std::string unixTarget = UnixName(bareTarget);
  if (kind == LinkKind::Junction) {
    MakeJunction(link_, bareTarget);
  } else if (unixTarget.empty()) {
    CreateSymbolicLinkW(link_.c_str(), bareTarget.c_str(), kind == LinkKind::Folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
  } else {
    // The link's own folder exists, so its Unix name is that folder's plus the last component.
    const size_t slash = link_.rfind(L'\\');
    const std::string unixLink =
        UnixName(link_.substr(0, slash)) + "/" + std::string(link_.begin() + slash + 1, link_.end());
    RunUnix(L"Z:\\bin\\ln -s \"" + Wide(unixTarget) + L"\" \"" + Wide(unixLink) + L"\"", [this] { return Made(); });
  }
}

TestLink::~TestLink() {
  // Under Wine every Windows call would act on the target: only the Unix rm removes the link.
  const std::string unixLink = UnixName(link_);
  if (unixLink.empty() || RemovableAsLink()) {
    if (!RemoveDirectoryW(link_.c_str())) DeleteFileW(link_.c_str());
    return;
  }
  RunUnix(L"Z:\\bin\\rm -f \"" + Wide(unixLink) + L"\"",
          [this] { return GetFileAttributesW(link_.c_str()) == INVALID_FILE_ATTRIBUTES; });
}

bool TestLink::Made() const {
  return GetFileAttributesW(link_.c_str()) != INVALID_FILE_ATTRIBUTES && PlaceOfPath(link_) != EntryPlace::InPlace;
}

bool TestLink::RemovableAsLink() const { return PlaceOfPath(link_) == EntryPlace::WindowsLink; }

}  // namespace zarvo::testing

#include "uninstall/registry_cleanup.h"

#include "platform/registry.h"

namespace zarvo {
namespace {

std::wstring WithoutLeadingBackslashes(const std::wstring& key) {
  const size_t start = key.find_first_not_of(L'\\');
  return start == std::wstring::npos ? L"" : key.substr(start);
}

// The key's parent and its own name; a key right below the root has the root as its parent.
std::pair<std::wstring, std::wstring> ParentAndName(const std::wstring& key) {
  const std::wstring relative = WithoutLeadingBackslashes(key);
  const size_t last = relative.find_last_of(L'\\');
  if (last == std::wstring::npos) return {L"", relative};
  return {relative.substr(0, last), relative.substr(last + 1)};
}

}  // namespace

bool DeleteKeyTree(HKEY root, const std::wstring& key) {
  const auto [parent, name] = ParentAndName(key);
  // An empty name would empty the root itself.
  if (name.empty()) return false;
  // Through the parent opened in the setups' view: RegDeleteTreeW itself always takes the own one.
  const RegKey parentKey = RegKey::Open(root, parent, KEY_READ | KEY_WRITE | DELETE);
  return parentKey.IsOpen() && RegDeleteTreeW(parentKey.Handle(), name.c_str()) == ERROR_SUCCESS;
}

bool DeleteKeyWithoutSubkeys(HKEY root, const std::wstring& key) {
  DWORD subkeys = 0;
  {
    const RegKey opened = RegKey::Open(root, key, KEY_READ);
    if (!opened.IsOpen()) return true;
    if (RegQueryInfoKeyW(opened.Handle(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      return false;
  }
  if (subkeys > 0) return true;
  const auto [parent, name] = ParentAndName(key);
  if (name.empty()) return false;
  const RegKey parentKey = RegKey::Open(root, parent, KEY_WRITE | KEY_READ);
  return parentKey.IsOpen() && RegDeleteKeyW(parentKey.Handle(), name.c_str()) == ERROR_SUCCESS;
}

bool DeleteKeyValue(HKEY root, const std::wstring& key, const std::wstring& value) {
  const RegKey opened = RegKey::Open(root, key, KEY_SET_VALUE);
  return opened.IsOpen() && RegDeleteValueW(opened.Handle(), value.c_str()) == ERROR_SUCCESS;
}

}  // namespace zarvo

/*
 * Opens, reads and writes registry keys, with each open handle owned by one RegKey that closes it.
 * Open and Create report failure as a RegKey without a handle, and the reads and writes on such a
 * key give nothing or false, so calls can be chained without a check in between. Reads of text go
 * through ReadValue, which fetches the raw bytes and the type.
 */
#include "platform/registry.h"

namespace zarvo {
namespace {

// Drops every leading backslash, since the registry functions expect a subkey path without one:
// "\.mp3" becomes ".mp3".
std::wstring Relative(const std::wstring& path) {
  size_t start = 0;
  while (start < path.size() && path[start] == L'\\') ++start;
  return path.substr(start);
}

}  // namespace

RegKey::~RegKey() {
  if (key_) RegCloseKey(key_);
}

RegKey::RegKey(RegKey&& other) noexcept : key_(other.key_) { other.key_ = nullptr; }

RegKey& RegKey::operator=(RegKey&& other) noexcept {
  // Without this test a self-assignment would close the key and then lose its handle.
  if (this != &other) {
    if (key_) RegCloseKey(key_);
    key_ = other.key_;
    other.key_ = nullptr;
  }
  return *this;
}

RegKey RegKey::Open(HKEY root, const std::wstring& path, REGSAM access) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, Relative(path).c_str(), 0, access | SetupsView(root), &key) != ERROR_SUCCESS) return RegKey();
  return RegKey(key);
}

// Opens the key when it already exists, so its values are kept.
RegKey RegKey::Create(HKEY root, const std::wstring& path, REGSAM access) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, Relative(path).c_str(), 0, nullptr, 0, access | SetupsView(root), nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return RegKey();
  return RegKey(key);
}

// Asks for the size first, then for the data. A value that grew in between fails the second call
// and gives nothing; one that shrank is cut to the size now reported.
std::optional<RegistryValue> RegKey::ReadValue(const std::wstring& name) const {
  if (!key_) return std::nullopt;
  RegistryValue value;
  DWORD size = 0;
  if (RegQueryValueExW(key_, name.c_str(), nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS)
    return std::nullopt;
  value.data.resize(size);
  if (RegQueryValueExW(key_, name.c_str(), nullptr, &value.type, value.data.data(), &size) != ERROR_SUCCESS)
    return std::nullopt;
  value.data.resize(size);
  return value;
}

std::optional<std::wstring> RegKey::ReadString(const std::wstring& name) const {
  const auto value = ReadValue(name);
  if (!value || (value->type != REG_SZ && value->type != REG_EXPAND_SZ)) return std::nullopt;
  // Whole characters only: 7 bytes give 3. The stored closing null, if there is one, counts as a
  // character here and is removed below.
  std::wstring text(value->data.size() / sizeof(wchar_t), L'\0');
  std::copy(value->data.begin(), value->data.begin() + text.size() * sizeof(wchar_t),
            reinterpret_cast<uint8_t*>(text.data()));
  while (!text.empty() && text.back() == L'\0') text.pop_back();
  return text;
}

bool RegKey::WriteBinary(const std::wstring& name, const std::vector<uint8_t>& data) const {
  return key_ && RegSetValueExW(key_, name.c_str(), 0, REG_BINARY, data.data(),
                                static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
}

bool RegKey::WriteDword(const std::wstring& name, DWORD value) const {
  return key_ && RegSetValueExW(key_, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                sizeof value) == ERROR_SUCCESS;
}

bool RegKey::WriteString(const std::wstring& name, const std::wstring& value) const {
  // The size is in bytes and includes the closing null: "ab" is written as (2 + 1) * 2 = 6 bytes.
  return key_ && RegSetValueExW(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

std::wstring ReadRegistryString(HKEY root, const std::wstring& path, const std::wstring& name) {
  return RegKey::Open(root, path).ReadString(name).value_or(L"");
}

}  // namespace zarvo

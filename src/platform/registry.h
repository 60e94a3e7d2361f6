#pragma once
// RAII access to registry keys through the W functions.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// The games' setup programs are 32-bit and keep their keys in the 32-bit view of the machine's
// registry; a 64-bit build reads and cleans up that view, which a 32-bit build sees anyway. Other
// roots keep the process's own view: the file types there are the ones its shell calls use.
inline REGSAM SetupsView(HKEY root) {
#ifdef _WIN64
  return root == HKEY_LOCAL_MACHINE ? KEY_WOW64_32KEY : 0;
#else
  (void)root;
  return 0;
#endif
}

struct RegistryValue {
  DWORD type = REG_NONE;
  std::vector<uint8_t> data;
};

class RegKey {
 public:
  RegKey() = default;
  ~RegKey();
  RegKey(RegKey&& other) noexcept;
  RegKey& operator=(RegKey&& other) noexcept;
  RegKey(const RegKey&) = delete;
  RegKey& operator=(const RegKey&) = delete;

  // Paths may start with a backslash, as the old registry classes accepted. Both open the setups'
  // view (SetupsView).
  static RegKey Open(HKEY root, const std::wstring& path, REGSAM access = KEY_READ);
  static RegKey Create(HKEY root, const std::wstring& path, REGSAM access = KEY_READ | KEY_WRITE);

  bool IsOpen() const { return key_ != nullptr; }
  HKEY Handle() const { return key_; }

  std::optional<RegistryValue> ReadValue(const std::wstring& name) const;
  // A string value (REG_SZ or REG_EXPAND_SZ, unexpanded); nothing when missing or of another type.
  std::optional<std::wstring> ReadString(const std::wstring& name) const;
  bool WriteBinary(const std::wstring& name, const std::vector<uint8_t>& data) const;
  bool WriteDword(const std::wstring& name, DWORD value) const;
  bool WriteString(const std::wstring& name, const std::wstring& value) const;

 private:
  explicit RegKey(HKEY key) : key_(key) {}
  HKEY key_ = nullptr;
};

// A string value of a key, or empty when the key or value is missing.
std::wstring ReadRegistryString(HKEY root, const std::wstring& path, const std::wstring& name);

}  // namespace zarvo

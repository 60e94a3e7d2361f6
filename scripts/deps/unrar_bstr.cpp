// The one function of the compiler's COM support library that the UnRAR library's Windows
// version check needs (through _bstr_t) and MinGW does not ship.
#include <comutil.h>
#include <windows.h>

namespace _com_util {

BSTR WINAPI ConvertStringToBSTR(const char* text) {
  if (text == nullptr) return nullptr;
  const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (length <= 0) return nullptr;
  BSTR wide = SysAllocStringLen(nullptr, static_cast<UINT>(length - 1));
  if (wide != nullptr) MultiByteToWideChar(CP_ACP, 0, text, -1, wide, length);
  return wide;
}

}  // namespace _com_util

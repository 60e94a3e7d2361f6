#include "platform/system_function.h"

namespace zarvo {

void* SystemFunctionAddress(const wchar_t* library, const char* function) {
  // Loaded once: every later call finds the library among the loaded modules.
  HMODULE module = GetModuleHandleW(library);
  if (module == nullptr) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module, function));
}

}  // namespace zarvo

#pragma once
// A function of a system library that the program needs only now and then (sounds, printers,
// shortcuts, tooltips, dialog controls), found when it is first called instead of when the program
// starts: loading these libraries at start-up costs more than the whole window.
#include <windows.h>

namespace zarvo {

// The function's address in the library of the system folder (never one of that name beside the
// program or on the CD), loaded on the first call and kept until the program ends; nullptr when
// the library or the function is missing.
void* SystemFunctionAddress(const wchar_t* library, const char* function);

template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* function) {
  return reinterpret_cast<Function*>(SystemFunctionAddress(library, function));
}

}  // namespace zarvo

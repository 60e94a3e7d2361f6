/*
 * Upper-cases its own copy of the text in place, keeping its length.
 */
#include "platform/text_case.h"

#include <windows.h>

namespace zarvo {

std::wstring UpperCaseText(std::wstring text) {
  if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

}  // namespace zarvo

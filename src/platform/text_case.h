#pragma once
#include <string>

namespace zarvo {

// Upper case by the system's rules, so that Czech and Turkish letters change too.
std::wstring UpperCaseText(std::wstring text);

}  // namespace zarvo

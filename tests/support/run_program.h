#pragma once
// Runs a program of the prefix by hand, as a user would, and waits for it.
#include <windows.h>

#include <string>

namespace zarvo::testing {

// The program's exit code after it ended (a minute at most); -1 when it could not start.
DWORD RunToEnd(std::wstring command);

}  // namespace zarvo::testing

#pragma once
// What a WM_DEVICECHANGE message says about drives.
#include <windows.h>

#include <optional>

namespace zarvo {

// The first drive letter ('A'..'Z') of a volume whose medium was removed, or nothing when the
// message reports anything else.
std::optional<wchar_t> RemovedDriveLetter(WPARAM event, LPARAM data);

}  // namespace zarvo

#pragma once
// How the program decides whether to start and where the CD is.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zarvo {

// The CD's autorun passes "A" (exactly); a copy on drive C: starts without arguments.
bool MayStart(const std::vector<std::wstring>& arguments, const std::wstring& programPath);

// The drive of the program ("E:"); from drive C: the first of D: to Z: holding both the program
// and the catalogue. Nothing when no drive qualifies.
std::optional<std::wstring> LocateCdDrive(const std::wstring& programPath,
                                          const std::function<bool(const std::wstring&)>& fileExists);

}  // namespace zarvo

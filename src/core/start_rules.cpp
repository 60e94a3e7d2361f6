/*
 * Two decisions made from the program's own path, both by exact, case-sensitive comparison of its
 * first characters. The file test is passed in, so the drive search itself does not touch the
 * disk.
 */
#include "start_rules.h"

namespace zarvo {

bool MayStart(const std::vector<std::wstring>& arguments, const std::wstring& programPath) {
  if (!arguments.empty() && arguments.front() == L"A") return true;
  return !programPath.empty() && programPath.front() == L'C';
}

std::optional<std::wstring> LocateCdDrive(const std::wstring& programPath,
                                          const std::function<bool(const std::wstring&)>& fileExists) {
  const std::wstring ownDrive = programPath.substr(0, 2);
  if (ownDrive != L"C:") return ownDrive;
  for (wchar_t letter = L'D'; letter <= L'Z'; ++letter) {
    const std::wstring drive{letter, L':'};
    // Both files must be on the same drive; the first letter that has them ends the search.
    if (fileExists(drive + L"\\ZARVO.EXE") && fileExists(drive + L"\\Zarvo\\ZARVO95.ini")) return drive;
  }
  return std::nullopt;
}

}  // namespace zarvo

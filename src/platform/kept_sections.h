#pragma once
// Whole sections of profile files as they were read, kept for the next read of the same section
// while the file's stamp (last write and size) stays as it was: under Wine every profile call
// opens and parses the file again, and each page switch reads the same sections.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zarvo {

using IniKeyValues = std::vector<std::pair<std::wstring, std::wstring>>;

// The kept copy of the section (its name ignoring case) of the file at path, or what read gives,
// kept then. A plain file name, which the profile functions look for in the Windows folder, is
// read each time.
IniKeyValues KeptSection(const std::wstring& path, const std::wstring& section,
                         const std::function<IniKeyValues()>& read);

// Drops the kept sections of the file. Every write of a profile file calls it: soon after the
// last write the stamp's time may not move (two seconds on FAT, a clock tick elsewhere), and a
// changed value may leave the size as it was.
void ForgetReadSections(const std::wstring& path);

}  // namespace zarvo

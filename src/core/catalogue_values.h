#pragma once
// Catalogue values that the program takes apart itself, beyond what the profile functions do:
// the update lines of [Updates] and the order of the demos on the second disc of an issue.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo {

// "Name,Version,File,Readme,Method": missing trailing fields stay empty (method 0). The name is
// kept as written; callers double its ampersands for captions.
struct UpdateLine {
  std::wstring Name;
  std::wstring VersionText;
  std::wstring FileName;
  std::wstring ReadmeName;
  uint8_t InstallMethod = 0;
};
UpdateLine ParseUpdateLine(const std::wstring& line);

// cdOfDemo[i] is the CD value of section "Demo" + (i + 1). Returns, for each table entry in turn,
// the index of the section it is read from: on disc 2 or later the table starts with the first
// demo on that disc (CD equal to the disc, or the disc + 10) and wraps around; otherwise, and when
// no demo lies on that disc, the sections follow one to one.
std::vector<size_t> DemoOrder(const std::vector<uint8_t>& cdOfDemo, uint8_t discNumber);

}  // namespace zarvo

#pragma once
// The real archives of the samples folder beside the repository, and their expected listings
// (*.exp: one block per entry with its name, kind, size and CRC32), as the tests compare them.
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo::testing {

struct SampleEntry {
  std::wstring name;  // "/" between folders
  char kind = 'F';    // 'F' file, 'D' folder, 'L' link
  uint64_t size = 0;
  uint32_t crc = 0;
  bool encrypted = false;
  // An 8-bit name without its Unicode form (RAR 1.5 to 4), not plain ASCII: the library reads it
  // in the system's code pages, which need not be those it was written in.
  bool legacyName = false;
};

struct SampleListing {
  std::string archive;       // file name inside the samples folder
  bool laterVolume = false;  // a volume after the first of its set: not opened on its own
  std::vector<SampleEntry> entries;
};

// The samples folder (ZARVO_RAR_SAMPLES), with a trailing slash.
std::string SamplesDir();
// Every archive of the samples folder with its listing, by name.
std::vector<SampleListing> ReadSampleListings();

}  // namespace zarvo::testing

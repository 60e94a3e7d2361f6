/*
 * Reads the text listings that lie beside the sample archives and turns them into the entries a
 * test should find. ReadSampleListings picks the .exp files, and ReadListing goes through each one
 * line by line: a FILE line starts an entry, and the lines after it fill in that entry's name,
 * size, checksum and flags. A last pass tidies names and settles legacyName, which depends on
 * details that arrive later than the FILE line.
 */
#include "sample_listing.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zarvo::testing {
namespace {

// UTF-8, as the listings are written, to the platform's wide characters.
std::wstring FromUtf8(const std::string& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload bits: 0xC4 0x8D has one extra byte, so 0xC4 & 0x1F is
    // 4, and 4 << 6 | 0x0D is U+010D.
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    // The bound on i + k keeps a sequence cut off at the end of the text from reading past it.
    for (int k = 1; k <= extra && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
    i += extra + 1;
    // A 16-bit wchar_t needs a surrogate pair: U+1F600 becomes 0xD83D 0xDE00.
    if (sizeof(wchar_t) == 2 && code > 0xFFFF) {
      code -= 0x10000;
      out += static_cast<wchar_t>(0xD800 + (code >> 10));
      out += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<wchar_t>(code);
    }
  }
  return out;
}

// The value of "key=" in line, up to the next blank.
std::string Field(const std::string& line, const std::string& key) {
  // The leading blank keeps a key from matching the tail of a longer one; a key at the very start
  // of the line is therefore not found.
  const size_t at = line.find(" " + key + "=");
  if (at == std::string::npos) return "";
  const size_t start = at + key.size() + 2;
  // Without a later blank, find returns npos and the length stays huge, so substr runs to the end
  // of the line.
  return line.substr(start, line.find(' ', start) - start);
}

SampleListing ReadListing(const std::filesystem::path& exp) {
  SampleListing listing;
  // stem drops only the last extension: "a.rar.exp" names the archive "a.rar".
  listing.archive = exp.stem().string();
  std::ifstream in(exp);
  for (std::string line; std::getline(in, line);) {
    if (line.find("is middle part") != std::string::npos) listing.laterVolume = true;
    if (line.starts_with("FILE:") || line.starts_with("R5_FILE:")) {
      SampleEntry entry;
      entry.legacyName = line.starts_with("FILE:");
      const std::string is = Field(line, "is");
      entry.kind = is.size() == 3 && is[1] == 'D' ? 'D' : is.size() == 3 && is[2] == 'L' ? 'L' : 'F';
      listing.entries.push_back(entry);
      continue;
    }
    // Detail lines belong to the latest entry, so those ahead of the first one have nowhere to go.
    if (listing.entries.empty()) continue;
    SampleEntry& entry = listing.entries.back();
    // On a blank line find_first_not_of gives npos, which would make substr throw; min turns it
    // into an empty string.
    const std::string trimmed = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    if (trimmed.starts_with("name=")) entry.name = FromUtf8(trimmed.substr(5));
    if (trimmed.starts_with("crc=")) entry.crc = static_cast<uint32_t>(std::stoul(trimmed.substr(4), nullptr, 16));
    if (const std::string size = Field(line, "dec"); !size.empty()) entry.size = std::stoull(size);
    if (line.find("PASSWORD") != std::string::npos || trimmed.starts_with("algo=")) entry.encrypted = true;
    if (trimmed.starts_with("flags=") && trimmed.find("UNICODE") != std::string::npos) entry.legacyName = false;
  }
  // Folder names end with a slash in some listings.
  for (SampleEntry& entry : listing.entries) {
    if (!entry.name.empty() && entry.name.back() == L'/') entry.name.pop_back();
    // The flag survives only if the name has a character outside ASCII.
    entry.legacyName =
        entry.legacyName && std::any_of(entry.name.begin(), entry.name.end(), [](wchar_t c) { return c >= 0x80; });
  }
  return listing;
}

}  // namespace

std::string SamplesDir() { return std::string(ZARVO_RAR_SAMPLES) + "/"; }

std::vector<SampleListing> ReadSampleListings() {
  std::vector<SampleListing> listings;
  std::error_code error;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(SamplesDir(), error))
    if (file.path().extension() == ".exp") listings.push_back(ReadListing(file.path()));
  // Directory order is unspecified; sorting keeps test runs comparable.
  std::sort(listings.begin(), listings.end(), [](const auto& a, const auto& b) { return a.archive < b.archive; });
  return listings;
}

}  // namespace zarvo::testing

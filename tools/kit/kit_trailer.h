#pragma once
// The data that mkcd appends to a copy of a kit program: "key=value" lines, and files given as a
// "file=" line, a "size=" line and that many bytes. The last 16 bytes of the program are "ZKIT"
// and the trailer's length in 12 decimal digits.
#include <map>
#include <string>
#include <vector>

namespace kit {

struct Trailer {
  std::multimap<std::string, std::string> values;
  std::vector<std::pair<std::string, std::string>> files;  // relative path, bytes

  std::string Value(const std::string& key) const;
};

// The trailer of the running program; empty when it has none.
Trailer ReadOwnTrailer();

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& text);
std::wstring OwnPath();    // of the running program
std::wstring OwnFolder();  // with trailing backslash
bool WriteWholeFile(const std::wstring& path, const std::string& bytes);
// Fields of a tab-separated trailer value.
std::vector<std::wstring> Fields(const std::string& value);

}  // namespace kit

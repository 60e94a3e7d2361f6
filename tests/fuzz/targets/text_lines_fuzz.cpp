// Text files of the CD (readmes, info and long texts) cut into lines.
#include "core/text_lines.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = zarvo::SplitTextLines(bytes);
  zarvo::fuzz::Require(!lines.empty());
  size_t characters = 0;
  for (const std::string& line : lines) {
    zarvo::fuzz::Require(line.find_first_of("\r\n") == std::string::npos);
    characters += line.size();
  }
  zarvo::fuzz::Require(characters <= bytes.size());
  return 0;
}

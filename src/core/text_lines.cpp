/*
 * Cuts a byte string into lines in one pass, treating CR LF as a single end. The body runs before
 * its condition is tested, which is why an empty text still gives one line.
 */
#include "text_lines.h"

namespace zarvo {

std::vector<std::string> SplitTextLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  do {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  } while (start < bytes.size());
  return lines;
}

}  // namespace zarvo

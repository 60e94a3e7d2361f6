#pragma once
// Text files as lines, the way a text reader hands them out.
#include <string>
#include <vector>

namespace zarvo {

// Lines without their ends (CR LF, LF or a lone CR). An empty text is one empty line; a line end
// at the very end starts no further line.
std::vector<std::string> SplitTextLines(const std::string& bytes);

}  // namespace zarvo

#pragma once
// Where a start-up benchmark writes its time since process creation.
#include <string>

namespace zarvo::bench {

// Writes the figure as text to path (the script polls for the file).
void WriteFigure(const std::wstring& path, double milliseconds);

}  // namespace zarvo::bench

#pragma once
// Time since the operating system created this process, and where a start-up benchmark writes it.
#include <string>

namespace zarvo::bench {

double MillisecondsSinceProcessStart();
// Writes the figure as text to path (the script polls for the file).
void WriteFigure(const std::wstring& path, double milliseconds);

}  // namespace zarvo::bench

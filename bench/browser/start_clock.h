#pragma once
// What a start-up benchmark reports once its window is painted: the time since process creation
// and the working set.
#include <string>

namespace zarvo::bench {

// Writes "<milliseconds> <working set in KiB> <peak working set in KiB>" as text to path (the
// script polls for the file).
void WriteFigure(const std::wstring& path, double milliseconds);

}  // namespace zarvo::bench

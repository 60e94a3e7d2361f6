#pragma once
#include <string>

namespace zarvo {

// Creates path one directory at a time: at each backslash and at the end, the prefix up to there.
// True when path is a directory afterwards. Otherwise every directory this call created is
// removed again, the last first, and nothing of it is left behind, however many there were.
bool CreatePathStepByStep(const std::wstring& path);

}  // namespace zarvo

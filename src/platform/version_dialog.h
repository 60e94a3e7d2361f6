#pragma once
// The question which version of a game to start: a small dialog built at run time with one button
// per version, sized in units of its font.
#include <windows.h>

#include <string>
#include <vector>

namespace zarvo {

// Control identifiers: the question, and button k (from 0) as kFirstVersionButton + k.
inline constexpr int kVersionMessageId = 10;
inline constexpr int kFirstVersionButton = 11;

// Shows the dialog modally above owner; the 1-based number of the button pressed, or a number
// outside 1..captions.size() when it was closed otherwise.
int ShowVersionDialog(HWND owner, const std::wstring& title, const std::wstring& question,
                      const std::vector<std::wstring>& captions);

}  // namespace zarvo

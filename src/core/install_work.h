#pragma once
// Which processes of a started program's tree still do its work once the program itself ended.
#include <string>
#include <vector>

namespace zarvo {

// A setup program hands over to processes that run from its own folder, the CD, the temporary
// folder (a bootstrap's second stage, an uninstaller's copy) or the Windows folder (the system's
// installer); a program elsewhere, started as the install ends, is the installed game itself.
// True when image lies inside one of the folders (letter case of ASCII letters ignored; a folder
// "C:\GAMES" does not hold "C:\GAMES2\X.EXE").
bool RunsFromAnyOf(const std::wstring& image, const std::vector<std::wstring>& folders);

}  // namespace zarvo

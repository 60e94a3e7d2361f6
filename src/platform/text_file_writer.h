#pragma once
// Writing a text file for another program to read, in the code page that program expects.
#include <windows.h>

#include <string>
#include <vector>

namespace zarvo {

// The lines, each ended by CR LF, in codePage (a character the code page lacks becomes its
// default character).
std::string EncodeLines(const std::vector<std::wstring>& lines, UINT codePage);

// Writes bytes as the whole new content of path; FileError naming the file when it cannot.
void WriteWholeFile(const std::wstring& path, const std::string& bytes);

}  // namespace zarvo

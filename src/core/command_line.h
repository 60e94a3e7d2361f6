#pragma once
// Command lines built from catalogue values: which part names the program and which part are its
// arguments, and how the shell's document paths carry their parameters.
#include <functional>
#include <string>

namespace zarvo {

struct CommandParts {
  std::wstring program;    // a file path, without quotes
  std::wstring arguments;  // as written after the program, without the separating blank
};

// The catalogue writes "C:\My Games\GAME.EXE -window" without quotes. A quoted program is taken
// as quoted; otherwise the longest part that ends at a blank (or the end) and names an existing
// file is the program; when none exists the program is cut after its extension.
CommandParts SplitCommand(const std::wstring& command, const std::function<bool(const std::wstring&)>& fileExists);

// The line for CreateProcess: the program quoted, so a blank in its folder cannot make another
// program start, then the arguments.
std::wstring ProcessCommandLine(const CommandParts& parts);

struct DocumentParts {
  std::wstring file;
  std::wstring parameters;  // empty when there are none
};

// "C:\DOC\GUIDE.HTML" -> file "C:\DOC\GUIDE.HTM", parameters "L": the file ends three characters
// after its last dot, and up to 20 characters after those are the parameters.
DocumentParts SplitDocumentPath(const std::wstring& path);

// A command that plays music rather than starting a program (exact case, anywhere in the text).
bool NamesMusic(const std::wstring& command);

}  // namespace zarvo

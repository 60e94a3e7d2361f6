#pragma once
// Text and path helpers shared by the whole program. Windows-style paths: "\" separates folders,
// a drive is a letter and a colon. None of them touches the disk unless it says so.
#include <functional>
#include <string>
#include <vector>

namespace zarvo {

// "C:\GAMES" -> "C:\GAMES\"; an empty text stays empty.
std::wstring AddBackslash(const std::wstring& text);

// Splits on "," if present, else ";", else ":"; entries are kept exactly, empty ones included.
std::vector<std::wstring> SplitList(const std::wstring& text);

std::wstring StripQuotes(const std::wstring& text);

// Everything before the first ":", or the whole text.
std::wstring BeforeColon(const std::wstring& text);

// "GAME.EXE -window" -> "GAME.EXE": a command line cut three characters after its last dot.
std::wstring CutAfterExtension(const std::wstring& command);

// Folder part of a path: up to and including the last "\" or ":"; empty when it has neither.
std::wstring FolderPart(const std::wstring& path);

// Folder of the program a command line starts; fileExists decides between candidate programs
// when the command has arguments. Never empty: "C:\" when nothing else is found.
std::wstring GetCommandDir(const std::wstring& command,
                           const std::function<bool(const std::wstring&)>& fileExists);

// "C:\GAMES\QUAKE\" -> "C:\GAMES"; "C:\" -> "C:"; no backslash -> empty.
std::wstring ParentDir(const std::wstring& path);

// Doubles every lone "&" so captions show it instead of underlining the next letter.
std::wstring DoubleAmpersands(const std::wstring& text);

// ASCII letters only: for file extensions and other names the program itself spells.
std::wstring UpperCase(const std::wstring& text);

// The text with its first "%1" replaced by p; unchanged when it has none.
std::wstring ReplaceFirstPercentOne(const std::wstring& text, const std::wstring& p);

}  // namespace zarvo

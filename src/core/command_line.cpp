/*
 * Takes catalogue command text apart into program and arguments and joins them again as one quoted
 * line. SplitCommand asks the caller's fileExists about each candidate, so nothing here touches
 * the disk itself. Its result suits ProcessCommandLine, which puts back the quotes that the split
 * leaves out. The document and music helpers work on their text alone.
 */
#include "command_line.h"

#include "text_helpers.h"

namespace zarvo {

CommandParts SplitCommand(const std::wstring& command, const std::function<bool(const std::wstring&)>& fileExists) {
  if (command.empty()) return {};
  if (command.front() == L'"') {
    const size_t close = command.find(L'"', 1);
    // Without a closing quote the whole rest is the program and there are no arguments.
    if (close == std::wstring::npos) return {command.substr(1), {}};
    const size_t rest = command.find_first_not_of(L' ', close + 1);
    return {command.substr(1, close - 1), rest == std::wstring::npos ? std::wstring() : command.substr(rest)};
  }
  // Longest first: "C:\Program Files\X.EXE" must win over a "C:\Program" that happens to exist.
  for (size_t end = command.size(); end > 0; --end) {
    // An end in the middle of a word is skipped, so fileExists is asked only about whole words.
    if (end < command.size() && command[end] != L' ') continue;
    const std::wstring candidate = command.substr(0, end);
    if (candidate.back() != L' ' && fileExists(candidate))
      return {candidate, end < command.size() ? command.substr(end + 1) : std::wstring()};
  }
  const std::wstring program = CutAfterExtension(command);
  const size_t rest = command.find_first_not_of(L' ', program.size());
  return {program, rest == std::wstring::npos ? std::wstring() : command.substr(rest)};
}

std::wstring ProcessCommandLine(const CommandParts& parts) {
  std::wstring line = L"\"" + parts.program + L"\"";
  if (!parts.arguments.empty()) line += L" " + parts.arguments;
  return line;
}

DocumentParts SplitDocumentPath(const std::wstring& path) {
  const size_t dot = path.rfind(L'.');
  // "C:\DOC\GUIDE.HTM" has its dot at 12 and 16 characters, so 12 + 4 reaches the end and the path
  // stays whole.
  if (dot == std::wstring::npos || dot + 4 >= path.size()) return {path, {}};
  return {path.substr(0, dot + 4), path.substr(dot + 4, 20)};
}

bool NamesMusic(const std::wstring& command) {
  for (const wchar_t* extension : {L".MP3", L".M3U", L".XM"})
    if (command.find(extension) != std::wstring::npos) return true;
  return false;
}

}  // namespace zarvo

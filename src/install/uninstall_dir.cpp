#include "install/uninstall_dir.h"

#include "core/text_helpers.h"

namespace zarvo {
namespace {

// 1-based position of what in text, 0 when absent.
long Position(const std::wstring& text, const std::wstring& what) {
  const size_t at = text.find(what);
  return at == std::wstring::npos ? 0 : static_cast<long>(at) + 1;
}

}  // namespace

// The arithmetic is kept exactly as the menus of earlier issues did it, so an item's folder comes
// out the same whichever issue's menu detects it; it cuts the last characters of the file name,
// which the folder part never needs.
std::wstring GetUninstallDir(const std::wstring& command) {
  if (command.empty()) return {};
  long start = 0;
  if (const long quoted = Position(command, L" -f\"")) {
    start = quoted + 4;
  } else if (const long plain = Position(command, L" -f")) {
    start = plain + 3;
  }
  const long quotedEnd = Position(command, L" -c\"");
  long end = quotedEnd ? quotedEnd - 4 : Position(command, L" -c") - 3;
  if (const long log = Position(command, L"UNINST0.000\" \"")) start = log + 14;
  if (start == 0 && command[0] == L'"') {
    // The command is a quoted program, with or without arguments: the program's folder. The
    // position rules below would take the quote itself or a fragment after a blank in it.
    const size_t close = command.find(L'"', 1);
    if (close != std::wstring::npos) return FolderPart(command.substr(1, close - 1));
  }
  if (start == 0) {
    start = Position(command, L"\"") + 1;
    if (start < 5) start = Position(command, L" ") + 1;
  }
  const long length = static_cast<long>(command.size());
  if (start > end) end = length;
  if (start > length || end <= start) return {};
  return FolderPart(command.substr(static_cast<size_t>(start - 1), static_cast<size_t>(end - start)));
}

}  // namespace zarvo

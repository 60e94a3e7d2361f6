#pragma once
// Paths that a catalogue joins to one of the program's folders, resolved the way the platform's
// path expansion resolves "." and "..", but only when the result stays inside that folder: an
// uninstall command may remove what lies in the folder it names, never beside or above it.
#include <optional>
#include <string>

namespace zarvo {

// base + relative with "." and ".." resolved, or nothing when the result would leave base (or be
// base itself, unless mayBeBase), or when relative holds a drive colon or a component made of
// dots and blanks only (which the platform would read in ways of its own). base is a full path
// with or without a trailing backslash; "/" counts as "\" in both.
//   ("C:\GAMES\X", "SAVE\..\A.CFG") -> "C:\GAMES\X\A.CFG"
//   ("C:\GAMES\X", "..\Y") -> nothing
std::optional<std::wstring> ResolveInside(const std::wstring& base, const std::wstring& relative,
                                          bool mayBeBase = false);

// A relative name stays inside the folder it is joined to: no drive, not absolute, no part that
// climbs (".." or any other part made only of dots and spaces). A Start-menu folder name, an
// archive entry's path.
bool StaysInsideFolder(const std::wstring& name);

}  // namespace zarvo

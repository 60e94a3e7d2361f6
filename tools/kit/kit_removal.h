#pragma once
// Undoing a kit install: the traces that UNINST.LOG lists, then the installed files.
#include <string>

namespace kit {

// Removes what the log at logPath lists and the folder's files, all but the running program's
// own file (Windows keeps a running program's file). Exit code: 0 done, 2 no log or a drive root.
int RemoveInstall(const std::wstring& logPath);

}  // namespace kit

// The uninstaller of the sample CD's setup programs. It reads the log that the kit installer
// wrote (named by a -f argument, else the trailer's "log=", else UNINST.LOG beside itself) and
// removes every trace listed there, then the installed files. It cannot delete its own file
// while it runs, so its copy in the folder stays behind.
#include <windows.h>

#include <string>

#include "kit_removal.h"
#include "kit_trailer.h"

namespace {

std::wstring LogPath() {
  const std::wstring command = GetCommandLineW();
  const size_t flag = command.find(L" -f");
  if (flag != std::wstring::npos) {
    std::wstring path;
    for (wchar_t c : command.substr(flag + 3))
      if (c != L'"') path += c;
    return path;
  }
  const std::string fromTrailer = kit::ReadOwnTrailer().Value("log");
  return fromTrailer.empty() ? kit::OwnFolder() + L"UNINST.LOG" : kit::Wide(fromTrailer);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return kit::RemoveInstall(LogPath()); }

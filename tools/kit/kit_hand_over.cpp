/*
 * Starts a program with CreateProcessW and closes both handles at once, which does not end it.
 */
#include "kit_hand_over.h"

#include <windows.h>

namespace kit {

bool HandOver(const std::wstring& program, bool breakaway) {
  std::wstring line = L"\"" + program + L"\"";
  // Without a backslash rfind gives npos, and npos + 1 is 0: the folder is empty and the starter's
  // working folder is used.
  const std::wstring folder = program.substr(0, program.rfind(L'\\') + 1);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, breakaway ? CREATE_BREAKAWAY_FROM_JOB : 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started))
    return false;
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

}  // namespace kit

#pragma once
// Starting programs, waiting for them while the window keeps answering, and the shell's verbs.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/command_line.h"

namespace zarvo {

// A started program and, when it was started with its children, the job object that every process
// it starts joins, however deep (Windows puts a child into its parent's job). Closes both at the end.
class StartedProcess {
 public:
  StartedProcess() = default;
  StartedProcess(HANDLE process, HANDLE job) : process_(process), job_(job) {}
  ~StartedProcess();
  StartedProcess(StartedProcess&& other) noexcept;
  StartedProcess& operator=(StartedProcess&& other) noexcept;
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;

  bool Started() const { return process_ != nullptr; }
  HANDLE Handle() const { return process_; }
  // Returns when the program has ended, and with it every process of its job that runs from one
  // of workFolders (RunsFromAnyOf): a bootstrap's second stage or an uninstaller's copy in the
  // temporary folder is waited for, the game an installer starts as it ends is not, nor a process
  // that broke away from the job. Meanwhile the thread's window messages are handled as they
  // come, and the thread sleeps in between. Without work folders only the program is waited for.
  void WaitWithMessages(const std::vector<std::wstring>& workFolders = {}) const;

 private:
  HANDLE process_ = nullptr;
  HANDLE job_ = nullptr;
};

enum class Follow { ProgramOnly, WithChildren };

// How a process is created: CreateProcessW by default. The seam lets a test fail it the way
// Windows fails a program that asks for administrator rights, which Wine never does.
using ProcessCreator = std::function<BOOL(std::wstring& line, const std::wstring& folder, DWORD flags,
                                          STARTUPINFOW& startup, PROCESS_INFORMATION& started)>;
BOOL CreateProcessDirectly(std::wstring& line, const std::wstring& folder, DWORD flags, STARTUPINFOW& startup,
                           PROCESS_INFORMATION& started);

// Starts the program with its arguments in folder, with a window in the given show state; not
// started when creation fails. A program that needs administrator rights is started again
// through the shell's "runas" verb, which asks the user for them.
StartedProcess StartProgram(const CommandParts& parts, const std::wstring& folder, int show,
                            Follow follow = Follow::ProgramOnly, const ProcessCreator& create = CreateProcessDirectly);

// Handles every message waiting in the thread's queue. A quit message is posted again and ends
// the handling, so that the application's own loop still sees it; true then.
bool ProcessPendingMessages();

// Asks the shell to perform verb on file; true when it reports success.
bool ShellVerb(HWND owner, const std::wstring& verb, const std::wstring& file, const std::wstring& parameters,
               const std::wstring& folder, int show);

// Whether HKEY_CLASSES_ROOT has the key (e.g. "\.mp3"), opened without creating it.
bool ClassesKeyExists(const std::wstring& key);

}  // namespace zarvo

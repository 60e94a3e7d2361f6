#pragma once
// Starting programs, waiting for them while the window keeps answering, and the shell's verbs.
#include <windows.h>

#include <string>

namespace zarvo {

// A started program; closes its handle at the end.
class StartedProcess {
 public:
  StartedProcess() = default;
  explicit StartedProcess(HANDLE process) : process_(process) {}
  ~StartedProcess();
  StartedProcess(StartedProcess&& other) noexcept : process_(other.process_) { other.process_ = nullptr; }
  StartedProcess& operator=(StartedProcess&& other) noexcept;
  StartedProcess(const StartedProcess&) = delete;
  StartedProcess& operator=(const StartedProcess&) = delete;

  bool Started() const { return process_ != nullptr; }
  HANDLE Handle() const { return process_; }
  // Returns when the program has ended. Meanwhile the thread's window messages are handled as
  // they come, and the thread sleeps in between.
  void WaitWithMessages() const;

 private:
  HANDLE process_ = nullptr;
};

// Starts commandLine (the program part already quoted) in folder, with a window in the given show
// state; not started when creation fails.
StartedProcess StartProgram(const std::wstring& commandLine, const std::wstring& folder, int show);

// Handles every message waiting in the thread's queue. A quit message is posted again and ends
// the handling, so that the application's own loop still sees it; true then.
bool ProcessPendingMessages();

// Asks the shell to perform verb on file; true when it reports success.
bool ShellVerb(HWND owner, const std::wstring& verb, const std::wstring& file, const std::wstring& parameters,
               const std::wstring& folder, int show);

// Whether HKEY_CLASSES_ROOT has the key (e.g. "\.mp3"), opened without creating it.
bool ClassesKeyExists(const std::wstring& key);

}  // namespace zarvo

#include "platform/process.h"

#include <shellapi.h>

#include "platform/registry.h"

namespace zarvo {

StartedProcess::~StartedProcess() {
  if (process_) CloseHandle(process_);
}

StartedProcess& StartedProcess::operator=(StartedProcess&& other) noexcept {
  if (this != &other) {
    if (process_) CloseHandle(process_);
    process_ = other.process_;
    other.process_ = nullptr;
  }
  return *this;
}

void StartedProcess::WaitWithMessages() const {
  if (!process_) return;
  for (;;) {
    // Wakes for the program's end or for new input; without new input the thread sleeps.
    const DWORD woken = MsgWaitForMultipleObjects(1, &process_, FALSE, INFINITE, QS_ALLINPUT);
    if (woken == WAIT_OBJECT_0 || woken == WAIT_FAILED) return;
    if (ProcessPendingMessages()) {
      // The quit message waits in the queue again and would wake every wait at once: the
      // program is ending, so only its child is waited for now.
      WaitForSingleObject(process_, INFINITE);
      return;
    }
  }
}

StartedProcess StartProgram(const std::wstring& commandLine, const std::wstring& folder, int show) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION started{};
  std::wstring line = commandLine;  // CreateProcessW may write into it
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started))
    return {};
  CloseHandle(started.hThread);
  return StartedProcess(started.hProcess);
}

bool ProcessPendingMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return true;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return false;
}

bool ShellVerb(HWND owner, const std::wstring& verb, const std::wstring& file, const std::wstring& parameters,
               const std::wstring& folder, int show) {
  const HINSTANCE result =
      ShellExecuteW(owner, verb.c_str(), file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                    folder.empty() ? nullptr : folder.c_str(), show);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

bool ClassesKeyExists(const std::wstring& key) { return RegKey::Open(HKEY_CLASSES_ROOT, key).IsOpen(); }

}  // namespace zarvo

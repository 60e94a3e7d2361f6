#include "platform/process.h"

#include <shellapi.h>

#include "platform/process_tree.h"
#include "platform/registry.h"

namespace zarvo {
namespace {

// What CreateProcess reports for a program whose manifest asks for administrator rights (Windows
// Vista on); MinGW's headers lack its name.
constexpr DWORD kElevationRequired = 740;

void CloseIfOpen(HANDLE handle) {
  if (handle) CloseHandle(handle);
}

// A job of the program's own. Its members may break away when they ask to: without that leave
// the request would make their CreateProcess fail, and a process that breaks away is not waited for.
HANDLE JobFor(HANDLE process) {
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (!job) return nullptr;
  // In its extended form: Wine 8 refuses the basic one.
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_BREAKAWAY_OK;
  // Fails where the menu itself runs in a job that cannot hold another (before Windows 8): the
  // program is then followed alone.
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
      !AssignProcessToJobObject(job, process)) {
    CloseHandle(job);
    return nullptr;
  }
  return job;
}

// The shell asks the user for administrator rights and starts the program with them.
HANDLE StartElevated(const CommandParts& parts, const std::wstring& folder, int show) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"runas";
  info.lpFile = parts.program.c_str();
  info.lpParameters = parts.arguments.empty() ? nullptr : parts.arguments.c_str();
  info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
  info.nShow = show;
  return ShellExecuteExW(&info) ? info.hProcess : nullptr;
}

}  // namespace

StartedProcess::~StartedProcess() {
  CloseIfOpen(process_);
  CloseIfOpen(job_);
}

StartedProcess::StartedProcess(StartedProcess&& other) noexcept : process_(other.process_), job_(other.job_) {
  other.process_ = other.job_ = nullptr;
}

StartedProcess& StartedProcess::operator=(StartedProcess&& other) noexcept {
  if (this != &other) {
    CloseIfOpen(process_);
    CloseIfOpen(job_);
    process_ = other.process_;
    job_ = other.job_;
    other.process_ = other.job_ = nullptr;
  }
  return *this;
}

void StartedProcess::WaitWithMessages(const std::vector<std::wstring>& workFolders) const {
  if (!process_) return;
  std::vector<std::wstring> folders;
  for (const std::wstring& folder : workFolders) folders.push_back(LongPath(folder));
  bool answering = true;
  for (;;) {
    // Looked at again whenever one of them ends: what it started before it ended is in the job.
    const WaitedProcesses waited(process_, job_, folders);
    if (waited.Count() == 0) return;
    for (;;) {
      // Wakes for a process's end or for new input; without new input the thread sleeps.
      const DWORD woken =
          answering ? MsgWaitForMultipleObjects(waited.Count(), waited.Handles(), FALSE, INFINITE, QS_ALLINPUT)
                    : WaitForMultipleObjects(waited.Count(), waited.Handles(), FALSE, INFINITE);
      if (woken == WAIT_FAILED) return;
      if (woken < WAIT_OBJECT_0 + waited.Count()) break;
      // The quit message waits in the queue again and would wake every wait at once: the
      // program is ending, so only the processes are waited for now.
      if (ProcessPendingMessages()) answering = false;
    }
  }
}

BOOL CreateProcessDirectly(std::wstring& line, const std::wstring& folder, DWORD flags, STARTUPINFOW& startup,
                           PROCESS_INFORMATION& started) {
  return CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &started);
}

StartedProcess StartProgram(const CommandParts& parts, const std::wstring& folder, int show, Follow follow,
                            const ProcessCreator& create) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION started{};
  std::wstring line = ProcessCommandLine(parts);  // CreateProcessW may write into it
  // Followed from its first instruction: it joins its job before it can start anything.
  const DWORD flags = NORMAL_PRIORITY_CLASS | (follow == Follow::WithChildren ? CREATE_SUSPENDED : 0);
  if (!create(line, folder, flags, startup, started)) {
    if (GetLastError() != kElevationRequired) return {};
    const HANDLE elevated = StartElevated(parts, folder, show);
    if (!elevated) return {};
    // A program given rights that the menu lacks cannot join the menu's job: it is then followed
    // alone.
    return StartedProcess(elevated, follow == Follow::WithChildren ? JobFor(elevated) : nullptr);
  }
  const HANDLE job = follow == Follow::WithChildren ? JobFor(started.hProcess) : nullptr;
  if (flags & CREATE_SUSPENDED) ResumeThread(started.hThread);
  CloseHandle(started.hThread);
  return StartedProcess(started.hProcess, job);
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

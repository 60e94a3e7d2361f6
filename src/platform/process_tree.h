#pragma once
// The processes of a job object that a wait still waits for.
#include <windows.h>

#include <string>
#include <vector>

namespace zarvo {

// Handles of the started program (while it runs) and of the members of its job that run from
// one of the work folders; the members' handles are closed when it goes. At most what one
// MsgWaitForMultipleObjects can take: the rest is looked at again when one of these ends.
class WaitedProcesses {
 public:
  WaitedProcesses(HANDLE program, HANDLE job, const std::vector<std::wstring>& workFolders);
  ~WaitedProcesses();
  WaitedProcesses(const WaitedProcesses&) = delete;
  WaitedProcesses& operator=(const WaitedProcesses&) = delete;

  DWORD Count() const { return static_cast<DWORD>(handles_.size()); }
  const HANDLE* Handles() const { return handles_.data(); }

 private:
  std::vector<HANDLE> handles_;
  size_t owned_from_ = 0;  // handles_ from here on were opened here
};

// A folder or program path in its long form, so that "C:\PROGRA~1" and "C:\Program Files" compare
// alike; unchanged when it does not exist.
std::wstring LongPath(const std::wstring& path);

}  // namespace zarvo

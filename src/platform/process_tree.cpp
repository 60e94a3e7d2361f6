/*
 * Picks the processes a wait has to watch: the program itself while it runs, then the members of
 * its job whose image lies in a work folder. The list is a snapshot, so the wait in process.cpp
 * builds a new one after a process ends. Image paths go through LongPath, as the work folders do
 * there, so that both sides compare in one spelling.
 */
#include "platform/process_tree.h"

#include "core/install_work.h"

namespace zarvo {
namespace {

constexpr size_t kMostWaited = MAXIMUM_WAIT_OBJECTS - 1;  // one place stays for the message queue

std::vector<DWORD> JobProcessIds(HANDLE job) {
  constexpr DWORD kRoom = 256;
  // The two DWORD counts ahead of the numbers fill two elements in a 32-bit build but one in a
  // 64-bit build, which leaves room for a 257th number; the loop below stops at kRoom in both.
  std::vector<ULONG_PTR> buffer(2 + kRoom);
  auto* list = reinterpret_cast<JOBOBJECT_BASIC_PROCESS_ID_LIST*>(buffer.data());
  // A full list reports ERROR_MORE_DATA and still holds the first kRoom members.
  if (!QueryInformationJobObject(job, JobObjectBasicProcessIdList, list,
                                 static_cast<DWORD>(buffer.size() * sizeof(ULONG_PTR)), nullptr) &&
      GetLastError() != ERROR_MORE_DATA)
    return {};
  std::vector<DWORD> ids;
  for (DWORD k = 0; k < list->NumberOfProcessIdsInList && k < kRoom; ++k)
    ids.push_back(static_cast<DWORD>(list->ProcessIdList[k]));
  return ids;
}

std::wstring ImageOf(HANDLE process) {
  wchar_t image[MAX_PATH * 2];
  DWORD size = MAX_PATH * 2;
  return QueryFullProcessImageNameW(process, 0, image, &size) ? LongPath(std::wstring(image, size)) : L"";
}

bool Running(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

}  // namespace

// The first size counts the closing null, the second length does not: "C:\Program Files" gives 17,
// then 16. A length of size or more means the name grew in between, and the path is returned as
// given.
std::wstring LongPath(const std::wstring& path) {
  const DWORD size = GetLongPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), full.data(), size);
  if (length == 0 || length >= size) return path;
  full.resize(length);
  return full;
}

WaitedProcesses::WaitedProcesses(HANDLE program, HANDLE job, const std::vector<std::wstring>& workFolders) {
  if (Running(program)) handles_.push_back(program);
  // The program's handle stays the caller's: this is 1 while the program runs and 0 otherwise, and
  // the destructor closes handles only from here on.
  owned_from_ = handles_.size();
  if (!job) return;
  const DWORD programId = GetProcessId(program);
  for (DWORD id : JobProcessIds(job)) {
    if (handles_.size() >= kMostWaited) break;
    if (id == programId) continue;
    const HANDLE member = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id);
    if (!member) continue;
    BOOL inJob = FALSE;
    // The number may belong to another process by now, if the member ended since the list was read.
    if (IsProcessInJob(member, job, &inJob) && inJob && Running(member) && RunsFromAnyOf(ImageOf(member), workFolders))
      handles_.push_back(member);
    else
      CloseHandle(member);
  }
}

WaitedProcesses::~WaitedProcesses() {
  for (size_t k = owned_from_; k < handles_.size(); ++k) CloseHandle(handles_[k]);
}

}  // namespace zarvo

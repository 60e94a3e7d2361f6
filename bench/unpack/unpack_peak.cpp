// unpack_peak ARCHIVE WORK: the menu's main window, then the unpacking window through its own modal
// loop unpacking ARCHIVE as a demo into a new folder below WORK (which ends with a backslash), in a
// process of its own. Prints the process's peak working set, and whether the unpacking completed:
//   peak_kib <n> errors <n>
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include <cstdio>

#include "../launch/launch_session.h"
#include "bench_demo.h"

namespace {

// Any message is a fault of the run: an archive error, or the delete question of an unpacking
// that did not complete.
class CountingPrompts final : public zarvo::Prompts {
 public:
  void Inform(const std::wstring&) override { ++faults; }
  void Error(const std::wstring&) override { ++faults; }
  void Plain(const std::wstring&) override { ++faults; }
  bool Confirm(const std::wstring&) override { return ++faults, false; }
  int ChooseVersion(const std::wstring&, const std::vector<std::wstring>&) override { return ++faults, 0; }
  int faults = 0;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  using namespace zarvo;
  if (argc != 3) {
    std::fprintf(stderr, "usage: unpack_peak ARCHIVE WORK\n");
    return 2;
  }
  CountingPrompts prompts;
  bench::LaunchSession session(argv[2], prompts);
  TForm1& form = session.Form();
  bench::OfferDemo(form, argv[1]);
  form.DestinationDir = std::wstring(argv[2]) + L"peak";
  CreateDirectoryW(form.DestinationDir.c_str(), nullptr);
  form.ShowUnpackWindow();
  const int errors = prompts.faults + (form.DestinationDir.empty() ? 1 : 0);
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
  std::printf("peak_kib %llu errors %d\n", static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024), errors);
  std::fflush(stdout);
  return errors == 0 ? 0 : 1;
}

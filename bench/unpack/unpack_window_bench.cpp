// unpack_window_bench ARCHIVE WORK REPEATS [FOLDERS FILES SIZE]: unpacks ARCHIVE as a demo of the
// Demos page, in repetitions that rotate which goes first, once through TRAR alone (a block
// callback that only counts) and once through the unpacking window (TUnpackForm, its percentage
// and its message handling), each into a new folder below WORK (which ends with a backslash).
// Given the archive's layout, the floor files (floor_files.h) take their turn in the same
// rotation, so that all sides meet the same state of the file system. A second thread presses
// Esc in the window every 150 ms of the window's runs; the question it brings is timed and
// answered No, so the unpacking goes on. Prints the medians:
//   layer <ms> window <ms> [floor <ms>] esc_median <ms> esc_max <ms> esc_count <n> bytes <n> errors <n>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include "../launch/launch_session.h"
#include "bench_demo.h"
#include "floor_files.h"
#include "install/unpack.h"

namespace zarvo::bench {
namespace {

// The quit question is the one question of an unpacking that goes on: its delay after the key is
// Esc's answer time. Any other message (an archive error, the delete question of an incomplete
// unpacking) is a fault of the run.
class TimedPrompts final : public Prompts {
 public:
  void Inform(const std::wstring&) override { ++faults; }
  void Error(const std::wstring&) override { ++faults; }
  void Plain(const std::wstring&) override { ++faults; }
  int ChooseVersion(const std::wstring&, const std::vector<std::wstring>&) override { return ++faults, 0; }
  bool Confirm(const std::wstring&) override {
    const LONGLONG pressed = escPressed.exchange(0);
    if (pressed == 0) {
      ++faults;
    } else {
      answers.push_back(Milliseconds(Now() - pressed));
    }
    return false;
  }

  std::atomic<LONGLONG> escPressed{0};
  std::vector<double> answers;
  int faults = 0;
};

// Presses Esc in the window whenever the last press was answered, every 150 ms.
class EscPresser {
 public:
  EscPresser(HWND window, TimedPrompts& prompts)
      : thread_([this, window, &prompts] {
          while (!done_) {
            Sleep(150);
            LONGLONG expected = 0;
            if (done_ || !prompts.escPressed.compare_exchange_strong(expected, Now())) continue;
            PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
          }
        }) {}
  ~EscPresser() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

}  // namespace
}  // namespace zarvo::bench

int wmain(int argc, wchar_t** argv) {
  using namespace zarvo;
  using namespace zarvo::bench;
  if (argc != 4 && argc != 7) {
    std::fprintf(stderr, "usage: unpack_window_bench ARCHIVE WORK REPEATS [FOLDERS FILES SIZE]\n");
    return 2;
  }
  const std::wstring archive = argv[1], work = argv[2];
  const int repeats = std::max(1, _wtoi(argv[3]));
  TimedPrompts prompts;
  LaunchSession session(work, prompts);
  TForm1& form = session.Form();
  CatalogueItem& demo = OfferDemo(form, archive);

  const bool withFloor = argc == 7;
  std::vector<double> layer, window, floorTimes;
  int errors = 0;
  int64_t bytes = 0;
  auto runLayer = [&](int i) {
    TRAR rar;
    rar.ArchiveName = archive;
    rar.TargetDir = work + L"layer" + std::to_wstring(i);
    CreateDirectoryW(rar.TargetDir.c_str(), nullptr);
    rar.OnError = [&](int) { ++errors; };
    bytes = 0;
    rar.OnProcessData = [&](const uint8_t*, uint32_t size, int64_t) {
      bytes += size;
      return 1;
    };
    const LONGLONG start = Now();
    rar.ExtractFiles();
    layer.push_back(Milliseconds(Now() - start));
  };
  // The window measures its own unpacking: from its start timer to its close, without the start
  // delay it waits before.
  auto runWindow = [&](int i) {
    demo.TypeParam = std::to_wstring(bytes);
    form.DestinationDir = work + L"window" + std::to_wstring(i);
    CreateDirectoryW(form.DestinationDir.c_str(), nullptr);
    form.RunUnpackWindow = [&](TUnpackForm& unpacking) {
      unpacking.Timer1.OnTimer = [&] {
        const EscPresser presser(unpacking.Handle(), prompts);
        const LONGLONG start = Now();
        unpacking.Timer1Timer();
        window.push_back(Milliseconds(Now() - start));
      };
      unpacking.ShowModal();
    };
    form.ShowUnpackWindow();
    prompts.escPressed = 0;
    if (form.DestinationDir.empty()) ++errors;  // the window took its unpacking for incomplete
  };
  auto runFloor = [&](int i) {
    const std::wstring target = work + L"floor" + std::to_wstring(i);
    CreateDirectoryW(target.c_str(), nullptr);
    const LONGLONG start = Now();
    errors += CreateFloorFiles(target, _wtoi(argv[4]), _wtoi(argv[5]), _wtoi(argv[6]));
    floorTimes.push_back(Milliseconds(Now() - start));
  };
  // Each goes first in turn: the one that follows writes while the system still writes out
  // what the one before left. The first repetition starts with the layer, whose byte count the
  // window expects.
  std::vector<std::function<void(int)>> sides{runLayer, runWindow};
  if (withFloor) sides.push_back(runFloor);
  for (int i = 1; i <= repeats; ++i) {
    const size_t first = static_cast<size_t>(i - 1) % sides.size();
    for (size_t k = 0; k < sides.size(); ++k) sides[(first + k) % sides.size()](i);
  }
  std::printf("layer %.2f window %.2f ", Median(layer), Median(window));
  if (withFloor) std::printf("floor %.2f ", Median(floorTimes));
  std::printf(
      "esc_median %.1f esc_max %.1f esc_count %zu bytes "
      "%lld errors %d\n",
      Median(prompts.answers),
      prompts.answers.empty() ? 0.0 : *std::max_element(prompts.answers.begin(), prompts.answers.end()),
      prompts.answers.size(), static_cast<long long>(bytes), errors + prompts.faults);
  std::fflush(stdout);
  return errors + prompts.faults == 0 ? 0 : 1;
}

// Damaged catalogues never crash or hang the menu: each of a seeded series of mutations of the
// sample CD's catalogue is loaded, every page opened and every row selected, in one process.
// The series is cut into shards that run side by side. ZARVO_MUTATIONS sets how many mutations
// (default 120), ZARVO_MUTATION_FIRST where the series starts: a longer run is only a number.
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "catalogue_mutations.h"
#include "menu_on_copied_cd.h"

namespace zarvo::testing {
namespace {

uint32_t FromEnvironment(const char* name, uint32_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

// What is being loaded, for the messages of a crash or a hang, which end the process before
// GoogleTest could name the catalogue.
std::mutex g_runningLock;
std::string g_running;

std::string Running() {
  const std::lock_guard lock(g_runningLock);
  return g_running;
}

LONG WINAPI NameTheCatalogue(EXCEPTION_POINTERS* exception) {
  std::fprintf(stderr, "crash 0x%08lx while loading %s\n", exception->ExceptionRecord->ExceptionCode,
               Running().c_str());
  std::fflush(stderr);
  return EXCEPTION_CONTINUE_SEARCH;
}

// Ends the process with the name of the catalogue when one load takes far longer than any load
// does (a few seconds on a busy machine): a hang, named at once instead of at ctest's timeout.
class HangWatch {
 public:
  HangWatch() : thread_([this] { Watch(); }) {}
  ~HangWatch() {
    {
      const std::lock_guard lock(g_runningLock);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void Loading(std::string what) {
    {
      const std::lock_guard lock(g_runningLock);
      g_running = std::move(what);
      ++loads_;
    }
    changed_.notify_all();
  }

 private:
  void Watch() {
    std::unique_lock lock(g_runningLock);
    while (!done_) {
      const uint64_t seen = loads_;
      if (!changed_.wait_for(lock, std::chrono::seconds(120), [&] { return done_ || loads_ != seen; })) {
        std::fprintf(stderr, "hang while loading %s\n", g_running.c_str());
        std::fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
      }
    }
  }

  std::condition_variable changed_;
  bool done_ = false;
  uint64_t loads_ = 0;
  std::thread thread_;
};

constexpr uint32_t kShards = 6;

class CatalogueMutations : public ::testing::TestWithParam<uint32_t> {};

TEST_P(CatalogueMutations, EveryDamagedCatalogueLoadsAndBrowses) {
  const uint32_t total = FromEnvironment("ZARVO_MUTATIONS", 120);
  const uint32_t shard = GetParam();
  const uint32_t first = FromEnvironment("ZARVO_MUTATION_FIRST", 0) + shard * (total / kShards);
  const uint32_t count = shard + 1 == kShards ? total - shard * (total / kShards) : total / kShards;
  MenuOnCopiedCd menu;
  const std::string sample = MenuOnCopiedCd::SampleCatalogue();
  ASSERT_GT(sample.size(), 1000u) << "the harness maps the sample CD as E:";
  SetUnhandledExceptionFilter(NameTheCatalogue);
  HangWatch watch;
  size_t answered = 0;
  for (uint32_t n = first; n < first + count; ++n) {
    const Mutation mutation = MutateCatalogue(sample, n);
    const std::string what = "mutation " + std::to_string(n) + " (" + mutation.what + ")";
    watch.Loading(what);
    menu.WriteMenuFile(L"ZARVO95.INI", mutation.bytes);
    const std::vector<std::string> faults = menu.LoadAndBrowse();
    for (const std::string& fault : faults) ADD_FAILURE() << what << ": " << fault;
    if (!menu.prompts.shown.empty()) ++answered;
  }
  SetUnhandledExceptionFilter(nullptr);
  watch.Loading("nothing: the series is done");
  std::printf("%u mutations from %u loaded and browsed, %zu answered with a message\n", count, first, answered);
}

INSTANTIATE_TEST_SUITE_P(Shards, CatalogueMutations, ::testing::Range(0u, kShards));

}  // namespace
}  // namespace zarvo::testing

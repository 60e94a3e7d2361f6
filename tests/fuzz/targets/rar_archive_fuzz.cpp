// Any bytes as an archive, walked through the layer over the UnRAR library as TRAR walks it:
// every entry tested with its data handed out, then the same in list mode. The library reads
// archives by name, so each input goes to a file of its own first.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/archive_names.h"
#include "core/rar_archive.h"
#include "core/rar_blocks.h"
#include "core/rar_codes.h"
#include "fuzz_input.h"

namespace {

class MemorySource : public zarvo::ByteSource {
 public:
  MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int64_t Size() const override { return static_cast<int64_t>(size_); }
  int64_t ReadAt(int64_t offset, uint8_t* buffer, size_t size) override {
    if (offset >= Size()) return 0;
    const size_t count = std::min(size, size_ - static_cast<size_t>(offset));
    std::memcpy(buffer, data_ + offset, count);
    return static_cast<int64_t>(count);
  }

 private:
  const uint8_t* data_;
  size_t size_;
};

// A file of this process, in memory where the system offers it.
const std::string& InputPath() {
  static const std::string path = [] {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(folder) + "/zarvo_rar_fuzz_" + std::to_string(getpid()) + ".rar";
  }();
  return path;
}

constexpr int kMostEntries = 4096;
// The library allocates the window a header asks for, up to 4 GiB, to test an entry or to pass
// over one in a solid archive: past the sanitizer's limit that is an out-of-memory report, not a
// fault (a 32-bit program gets a fragmented window or an error). Such a walk ends there.
constexpr uint64_t kLargestWindow = uint64_t{256} << 20;

void Walk(const uint8_t* data, size_t size, zarvo::RarArchive::Mode mode) {
  using zarvo::fuzz::Require;
  zarvo::RarArchive archive([data, size](const std::wstring&) -> std::unique_ptr<zarvo::ByteSource> {
    return std::make_unique<MemorySource>(data, size);
  });
  const std::string& path = InputPath();
  if (archive.Open(std::wstring(path.begin(), path.end()), mode) != zarvo::kRarSuccess) return;
  zarvo::RarEntry entry;
  for (int i = 0; i < kMostEntries && archive.Next(entry) == zarvo::kRarSuccess; ++i) {
    // Whatever the name, what is let through stays below the target.
    if (const auto relative = zarvo::SafeEntryPath(entry.name)) {
      Require(!relative->empty() && relative->front() != L'\\');
      Require(relative->find(L':') == std::wstring::npos);
      Require((L"\\" + *relative + L"\\").find(L"\\..\\") == std::wstring::npos);
    }
    if (mode == zarvo::RarArchive::Mode::Test && entry.dictionary > kLargestWindow) break;
    int code;
    if (mode == zarvo::RarArchive::Mode::Test && !entry.link && !entry.directory) {
      archive.SetPassword(i % 2 == 0 ? L"" : L"password");
      uint64_t bytes = 0;
      code = archive.Test([&](const uint8_t* block, size_t blockSize) {
        Require(block != nullptr || blockSize == 0);
        bytes += blockSize;
        return zarvo::kRarSuccess;
      });
      // An entry tested good gave exactly the bytes its header announced (when it knew them).
      if (code == zarvo::kRarSuccess && entry.hasCrc && (entry.flags & 3) == 0 && entry.unpSize < (1ull << 62))
        Require(bytes == entry.unpSize);
    } else {
      code = archive.Skip();
    }
    if (code != zarvo::kRarSuccess && code != zarvo::kRarBadData && code != zarvo::kRarECreate) break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = std::fopen(InputPath().c_str(), "wb");
  if (file == nullptr) return 0;
  const bool written = std::fwrite(data, 1, size, file) == size;
  std::fclose(file);
  if (!written) return 0;
  MemorySource source(data, size);
  if (const auto signature = zarvo::FindRarSignature(source)) zarvo::WalkRarBlocks(source, *signature);
  Walk(data, size, zarvo::RarArchive::Mode::Test);
  Walk(data, size, zarvo::RarArchive::Mode::List);
  return 0;
}

#pragma once
// Native test helpers: archives from the corpus as byte sources, and walks over them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/byte_source.h"

namespace zarvo::testing {

// A whole file (or made-up bytes) held in memory; reads past a chosen point can be made to fail.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
  int64_t ReadAt(int64_t offset, uint8_t* buffer, size_t size) override;
  std::string& Bytes() { return bytes_; }
  int64_t failFrom = -1;  // reads touching bytes from here on fail, as a scratched CD does

 private:
  std::string bytes_;
};

std::string ReadFileBytes(const std::string& path);
std::string CorpusPath(const std::string& relative);

// Reads every entry: "name=code" per entry (the ReadData code, or "skip" for links), then
// "#code" for the read that ended the walk.
struct Walk {
  std::vector<std::string> steps;
  std::map<std::string, std::string> files;  // data of the entries read with code 0
};
Walk WalkArchive(ByteSource& source);

}  // namespace zarvo::testing

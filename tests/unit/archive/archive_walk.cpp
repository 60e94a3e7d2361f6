/*
 * Runs a RAR archive through RarArchive in test mode and records the outcome as text steps,
 * keeping the data of files that passed. OpenFile is the callback the archive is given for turning
 * a path into a byte source, here the whole file in memory. WalkArchive opens once, then follows
 * each successful Next with either Skip or Test for that entry, until Next returns another code.
 */
#include "archive_walk.h"

#include <clocale>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/rar_archive.h"
#include "core/rar_codes.h"

namespace zarvo::testing {
namespace {

// Natively the library reads 8-bit names through the C library's locale, as Unix RAR wrote them.
const bool kUtf8Names = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;

class FileBytes : public ByteSource {
 public:
  explicit FileBytes(std::string bytes) : bytes_(std::move(bytes)) {}
  int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
  int64_t ReadAt(int64_t offset, uint8_t* buffer, size_t size) override {
    // Has to come first: past the end, Size() - offset would be negative and turn into a huge
    // size_t.
    if (offset >= Size()) return 0;
    const size_t count = std::min(size, static_cast<size_t>(Size() - offset));
    std::memcpy(buffer, bytes_.data() + offset, count);
    return static_cast<int64_t>(count);
  }

 private:
  std::string bytes_;
};

// Encodes each wide character as UTF-8 by its code: U+010D gives 0xC4 0x8D.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (const wchar_t wide : text) {
    const auto c = static_cast<uint32_t>(wide);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::unique_ptr<ByteSource> OpenFile(const std::wstring& path) {
  std::ifstream in(Narrow(path), std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::make_unique<FileBytes>(bytes.str());
}

}  // namespace

std::string CorpusPath(const std::string& relative) { return std::string(ZARVO_ARCHIVE_CORPUS) + "/" + relative; }

Walk WalkArchive(const std::string& path) {
  Walk walk;
  // Recorded as a step, so a test that compares steps fails with the reason in view.
  if (!kUtf8Names) walk.steps.push_back("no UTF-8 locale");
  RarArchive archive(OpenFile);
  int code = archive.Open(std::wstring(path.begin(), path.end()), RarArchive::Mode::Test);
  if (code != kRarSuccess) {
    walk.steps.push_back("#" + std::to_string(code));
    return walk;
  }
  RarEntry entry;
  while ((code = archive.Next(entry)) == kRarSuccess) {
    const std::string name = Narrow(entry.name);
    if (entry.link) {
      const int skipped = archive.Skip();
      // A clean skip gives "LINK=link"; a failed one appends its code, so the two cannot be
      // confused.
      walk.steps.push_back(name + (skipped == kRarSuccess ? "=link" : "=link:" + std::to_string(skipped)));
      continue;
    }
    std::string data;
    const int tested = archive.Test([&](const uint8_t* bytes, size_t size) {
      data.append(reinterpret_cast<const char*>(bytes), size);
      return kRarSuccess;
    });
    walk.steps.push_back(name + "=" + std::to_string(tested));
    // Bytes from an entry that failed part way are dropped, so a name in files means its whole
    // test passed.
    if (tested == kRarSuccess && !entry.directory) walk.files[entry.name] = data;
  }
  walk.steps.push_back("#" + std::to_string(code));
  return walk;
}

}  // namespace zarvo::testing

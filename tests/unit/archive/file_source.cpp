/*
 * Feeds RAR archives held in memory to RarReader and records the result of each entry as a text
 * step. A test loads bytes with ReadFileBytes, wraps them in a MemorySource, which can imitate an
 * unreadable medium, and passes that to WalkArchive. The walk opens the reader, then skips or
 * reads each entry that Next delivers until Next returns a code other than success.
 */
#include "file_source.h"

#include <clocale>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/rar_codes.h"
#include "core/rar_reader.h"

namespace zarvo::testing {

int64_t MemorySource::ReadAt(int64_t offset, uint8_t* buffer, size_t size) {
  if (offset >= Size()) return 0;
  const size_t count = std::min(size, static_cast<size_t>(Size() - offset));
  // The count is already clipped to the file's end, so only bytes that exist can trigger the
  // failure. With failFrom 50, ten bytes from offset 40 still read, but eleven fail as a whole and
  // nothing is copied.
  if (failFrom >= 0 && offset + static_cast<int64_t>(count) > failFrom) return -1;
  std::memcpy(buffer, bytes_.data() + offset, count);
  return static_cast<int64_t>(count);
}

std::string ReadFileBytes(const std::string& path) {
  // A file that cannot be opened gives an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string CorpusPath(const std::string& relative) { return std::string(ZARVO_ARCHIVE_CORPUS) + "/" + relative; }

namespace {
// Natively libarchive converts names through the C library's locale (Windows needs none).
const bool kUtf8Names = std::setlocale(LC_ALL, "C.UTF-8") != nullptr;

// UTF-8, as the expected trees' file names are.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (const wchar_t wide : text) {
    const auto c = static_cast<uint32_t>(wide);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}
}  // namespace

Walk WalkArchive(ByteSource& source) {
  Walk walk;
  if (!kUtf8Names) walk.steps.push_back("no UTF-8 locale");
  RarReader reader(source);
  int code = reader.Open();
  if (code != kRarSuccess) {
    walk.steps.push_back("#" + std::to_string(code));
    return walk;
  }
  ArchiveEntry entry;
  while ((code = reader.Next(entry)) == kRarSuccess) {
    const std::string name = Narrow(entry.name);
    if (entry.header.link) {
      walk.steps.push_back(name + "=link:" + std::to_string(reader.Skip()));
      continue;
    }
    std::string data;
    const int read = reader.ReadData([&](const uint8_t* bytes, size_t size) {
      data.append(reinterpret_cast<const char*>(bytes), size);
      return kRarSuccess;
    });
    walk.steps.push_back(name + "=" + std::to_string(read));
    // Keyed by the UTF-8 name, so tests can look entries up by the paths of files on disk.
    if (read == kRarSuccess && !entry.header.directory) walk.files[name] = data;
  }
  walk.steps.push_back("#" + std::to_string(code));
  return walk;
}

}  // namespace zarvo::testing

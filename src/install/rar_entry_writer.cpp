#include "install/rar_entry_writer.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "core/archive_names.h"
#include "core/rar_codes.h"

namespace zarvo {
namespace {

constexpr size_t kWriteBlock = 1 << 20;
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

bool IsLinkOrJunction(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// name below base; an empty base is the current folder.
std::wstring Join(const std::wstring& base, const std::wstring& name) {
  if (base.empty() || base.back() == L'\\' || base.back() == L'/') return base + name;
  return base + L'\\' + name;
}

// Each folder of relative below base, created where missing. False when one cannot be made, is
// a file, or is a link or junction (which could lead anywhere).
bool MakeFolders(const std::wstring& base, const std::wstring& relative) {
  for (size_t end = relative.find(L'\\'); ; end = relative.find(L'\\', end + 1)) {
    const std::wstring path = Join(base, relative.substr(0, end));
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      if (!CreateDirectoryW(path.c_str(), nullptr)) return false;
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || IsLinkOrJunction(attributes)) {
      return false;
    }
    if (end == std::wstring::npos) return true;
  }
}

FILETIME FileTimeOfUnix(int64_t unixTime) {
  const uint64_t ticks = static_cast<uint64_t>(unixTime + 11644473600LL) * 10000000ULL;
  return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

// Collects the blocks into large writes: one WriteFile per megabyte, not per library block.
class BufferedFile {
 public:
  explicit BufferedFile(HANDLE file) : file_(file) { buffer_.reserve(kWriteBlock); }
  bool Write(const uint8_t* data, size_t size) {
    if (buffer_.empty() && size >= kWriteBlock) return WriteThrough(data, size);
    if (buffer_.size() + size > kWriteBlock && !Flush()) return false;
    if (size >= kWriteBlock) return WriteThrough(data, size);
    buffer_.insert(buffer_.end(), data, data + size);
    return true;
  }
  bool Flush() {
    const bool ok = WriteThrough(buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok;
  }

 private:
  bool WriteThrough(const uint8_t* data, size_t size) {
    while (size > 0) {
      DWORD written = 0;
      const DWORD chunk = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
      if (!WriteFile(file_, data, chunk, &written, nullptr) || written == 0) return false;
      data += written;
      size -= written;
    }
    return true;
  }

  HANDLE file_;
  std::vector<uint8_t> buffer_;
};

int WriteFileEntry(RarReader& reader, const ArchiveEntry& entry, const std::wstring& path, const BlockHook& onBlock) {
  const DWORD existing = GetFileAttributesW(path.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES) {
    if ((existing & FILE_ATTRIBUTE_DIRECTORY) != 0 || IsLinkOrJunction(existing)) return kRarECreate;
    // A read-only leftover of an earlier install is overwritten, as the user asked for.
    if ((existing & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0)
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return kRarECreate;
  BufferedFile out(file);
  int result = reader.ReadData([&](const uint8_t* data, size_t size) {
    if (onBlock)
      if (const int stop = onBlock(data, size); stop != kRarSuccess) return stop;
    return out.Write(data, size) ? kRarSuccess : kRarEWrite;
  });
  if (result == kRarSuccess && !out.Flush()) result = kRarEWrite;
  if (result == kRarSuccess && entry.hasMtime) {
    const FILETIME written = FileTimeOfUnix(entry.mtime);
    SetFileTime(file, nullptr, nullptr, &written);
  }
  if (!CloseHandle(file) && result == kRarSuccess) result = kRarEClose;
  if (result != kRarSuccess) {
    DeleteFileW(path.c_str());
    return result;
  }
  const bool windowsHost = entry.header.hostOs == 0 || entry.header.hostOs == 2;
  if (windowsHost && (entry.header.attributes & kKeptAttributes) != 0)
    SetFileAttributesW(path.c_str(), entry.header.attributes & kKeptAttributes);
  return kRarSuccess;
}

// Passes over the entry's data and gives the code of a refusal.
int Refuse(RarReader& reader, int code) {
  const int skipped = reader.Skip();
  return skipped != kRarSuccess ? skipped : code;
}

}  // namespace

int ExtractEntry(RarReader& reader, const ArchiveEntry& entry, const std::wstring& targetDir, const BlockHook& onBlock) {
  const std::optional<std::wstring> relative = SafeEntryPath(entry.name);
  if (!relative || entry.header.link) return Refuse(reader, kRarECreate);
  if (entry.header.encrypted) return reader.ReadData(nullptr);
  if (entry.header.directory) {
    if (!MakeFolders(targetDir, *relative)) return Refuse(reader, kRarECreate);
    return reader.Skip();
  }
  const size_t slash = relative->rfind(L'\\');
  if (slash != std::wstring::npos && !MakeFolders(targetDir, relative->substr(0, slash)))
    return Refuse(reader, kRarECreate);
  return WriteFileEntry(reader, entry, Join(targetDir, *relative), onBlock);
}

}  // namespace zarvo

#include "install/rar_entry_writer.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "core/archive_names.h"
#include "core/rar_codes.h"

namespace zarvo {
namespace {

constexpr size_t kWriteBlock = 1 << 20;
constexpr DWORD kSetAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
constexpr DWORD kKeptAttributes = kSetAttributes | FILE_ATTRIBUTE_ARCHIVE;

bool IsLinkOrJunction(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// name below base; an empty base is the current folder.
std::wstring Join(const std::wstring& base, const std::wstring& name) {
  if (base.empty() || base.back() == L'\\' || base.back() == L'/') return base + name;
  return base + L'\\' + name;
}

// Collects the blocks into large writes: one WriteFile per megabyte, not per library block. The
// buffer outlives the file: a walk of many small files allocates it once.
class BufferedFile {
 public:
  BufferedFile(HANDLE file, std::vector<uint8_t>& buffer) : file_(file), buffer_(buffer) {
    buffer_.clear();
    buffer_.reserve(kWriteBlock);
  }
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
  std::vector<uint8_t>& buffer_;
};

// Passes over the entry and gives the code of a refusal.
int Refuse(RarArchive& archive, int code) {
  const int skipped = archive.Skip();
  return skipped != kRarSuccess ? skipped : code;
}

// A name already taken is never written through (it may be a link to a file anywhere, and not
// every system marks file links as reparse points, nor deletes the link rather than its target):
// the data goes to a new file beside it, which then replaces the name itself.
bool ReplaceWith(const std::wstring& written, const std::wstring& path) {
  if (MoveFileExW(written.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  // A read-only leftover of an earlier install is overwritten, as the user asked for.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  return MoveFileExW(written.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

HANDLE CreateNew(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
}

int WriteFileEntry(RarArchive& archive, const RarEntry& entry, const std::wstring& path, const BlockHook& onBlock,
                   std::vector<uint8_t>& buffer) {
  // CREATE_NEW: whatever is at the name already (a file, a folder, a link, even a dangling one)
  // is looked at first, never opened.
  HANDLE file = CreateNew(path);
  const bool replacing = file == INVALID_HANDLE_VALUE;
  const std::wstring written = replacing ? path + L".unpacking" : path;
  if (replacing) {
    const DWORD existing = GetFileAttributesW(path.c_str());
    if (existing == INVALID_FILE_ATTRIBUTES || (existing & FILE_ATTRIBUTE_DIRECTORY) != 0 || IsLinkOrJunction(existing))
      return Refuse(archive, kRarECreate);
    file = CreateNew(written);
    if (file == INVALID_HANDLE_VALUE) return Refuse(archive, kRarECreate);
  }
  BufferedFile out(file, buffer);
  int result = archive.Test([&](const uint8_t* data, size_t size) {
    if (onBlock)
      if (const int stop = onBlock(data, size); stop != kRarSuccess) return stop;
    return out.Write(data, size) ? kRarSuccess : kRarEWrite;
  });
  if (result == kRarSuccess && !out.Flush()) result = kRarEWrite;
  if (result == kRarSuccess && entry.mtime != 0) {
    const FILETIME modified{static_cast<DWORD>(entry.mtime), static_cast<DWORD>(entry.mtime >> 32)};
    SetFileTime(file, nullptr, nullptr, &modified);
  }
  if (!CloseHandle(file) && result == kRarSuccess) result = kRarEClose;
  if (result == kRarSuccess && replacing && !ReplaceWith(written, path)) result = kRarECreate;
  if (result != kRarSuccess) {
    DeleteFileW(written.c_str());  // our own new file, never a link
    return result;
  }
  // A new file has the archive attribute already: only the others need a call.
  const bool windowsHost = entry.hostOs == 0 || entry.hostOs == 2;
  if (windowsHost && (entry.attributes & kSetAttributes) != 0)
    SetFileAttributesW(path.c_str(), entry.attributes & kKeptAttributes);
  return kRarSuccess;
}

}  // namespace

// Each folder of relative below base, created where missing. False when one cannot be made, is
// a file, or is a link or junction (which could lead anywhere).
bool EntryWriter::MakeFolders(const std::wstring& base, const std::wstring& relative) {
  for (size_t end = relative.find(L'\\');; end = relative.find(L'\\', end + 1)) {
    const std::wstring path = Join(base, relative.substr(0, end));
    if (folders_.count(path) == 0) {
      const DWORD attributes = GetFileAttributesW(path.c_str());
      if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (!CreateDirectoryW(path.c_str(), nullptr)) return false;
      } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 || IsLinkOrJunction(attributes)) {
        return false;
      }
      folders_.insert(path);
    }
    if (end == std::wstring::npos) return true;
  }
}

int EntryWriter::Extract(RarArchive& archive, const RarEntry& entry, const std::wstring& targetDir,
                         const BlockHook& onBlock) {
  const std::optional<std::wstring> relative = SafeEntryPath(entry.name);
  if (!relative || entry.link) return Refuse(archive, kRarECreate);
  if (entry.directory) {
    if (!MakeFolders(targetDir, *relative)) return Refuse(archive, kRarECreate);
    return archive.Skip();
  }
  const size_t slash = relative->rfind(L'\\');
  if (slash != std::wstring::npos && !MakeFolders(targetDir, relative->substr(0, slash)))
    return Refuse(archive, kRarECreate);
  return WriteFileEntry(archive, entry, Join(targetDir, *relative), onBlock, buffer_);
}

}  // namespace zarvo

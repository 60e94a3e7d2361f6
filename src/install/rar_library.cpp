// The archive library's calls over the archive reader (src/core/rar_reader.h) and the entry
// writer. A handle is one open archive with the entry last read.
#include "install/rar_library.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "core/rar_reader.h"
#include "install/rar_entry_writer.h"
#include "install/rar_file_source.h"

namespace zarvo {
namespace {

// Its block callback refused to go on (it answered -1).
constexpr int kRarAborted = 21;

// The state behind a RarHandle. source stands before reader because reader is constructed from it,
// and members are built in the order of their declaration. hasEntry is true only between a
// successful RARReadHeader and the RARProcessFile that uses up the entry.
struct OpenArchive {
  explicit OpenArchive(const std::wstring& name) : name(name), source(name), reader(source) {}
  std::wstring name;
  RarFileSource source;
  RarReader reader;
  ArchiveEntry entry;
  bool hasEntry = false;
  RarProcessDataProc callback = nullptr;
  EntryWriter writer;
};

OpenArchive* From(RarHandle handle) { return static_cast<OpenArchive*>(handle); }

// Cuts a longer name to fit and closes it with a zero: in a field of 260 characters, a name of 300
// keeps its first 259.
template <size_t N>
void CopyName(wchar_t (&to)[N], const std::wstring& from) {
  const size_t length = std::min(from.size(), N - 1);
  std::copy_n(from.begin(), length, to);
  to[length] = L'\0';
}

void FillHeader(const OpenArchive& archive, RARHeaderData& header) {
  const RarFileHeader& file = archive.entry.header;
  CopyName(header.ArcName, archive.name);
  std::wstring name = archive.entry.name;
  std::replace(name.begin(), name.end(), L'/', L'\\');
  CopyName(header.FileName, name);
  header.Flags = (file.encrypted ? kRarFlagEncrypted : 0) | (file.directory ? kRarDirectoryFlags : 0);
  // Each 64-bit size is split into two 32-bit halves: 5 GiB (5368709120) becomes high 1 and low
  // 1073741824.
  header.PackSize = static_cast<uint32_t>(file.packSize);
  header.PackSizeHigh = static_cast<uint32_t>(file.packSize >> 32);
  header.UnpSize = static_cast<uint32_t>(file.unpSize);
  header.UnpSizeHigh = static_cast<uint32_t>(file.unpSize >> 32);
  header.HostOS = file.hostOs;
  header.FileCRC = file.crc;
  header.FileTime = file.dosTime;
  header.UnpVer = file.unpVer;
  header.Method = file.method;
  header.FileAttr = file.attributes;
  header.CmtSize = 0;
  header.CmtState = 0;
}

}  // namespace

RarHandle RAROpenArchive(RAROpenArchiveData* data) {
  data->CmtSize = 0;
  data->CmtState = 0;
  // The unique_ptr deletes the archive on each error return below; on success release() hands it
  // to the caller, who must end it with RARCloseArchive.
  auto archive = std::unique_ptr<OpenArchive>(new (std::nothrow) OpenArchive(data->ArcName ? data->ArcName : L""));
  if (!archive) {
    data->OpenResult = kRarNoMemory;
    return nullptr;
  }
  if (!archive->source.IsOpen()) {
    data->OpenResult = kRarEOpen;
    return nullptr;
  }
  data->OpenResult = archive->reader.Open();
  if (data->OpenResult != kRarSuccess) return nullptr;
  return archive.release();
}

int RARCloseArchive(RarHandle handle) {
  delete From(handle);
  return kRarSuccess;
}

int RARReadHeader(RarHandle handle, RARHeaderData* header) {
  OpenArchive* archive = From(handle);
  if (archive == nullptr) return kRarBadArchive;
  // Cleared before reading, so that after the end or an error RARProcessFile refuses instead of
  // working on a stale entry.
  archive->hasEntry = false;
  const int read = archive->reader.Next(archive->entry);
  if (read != kRarSuccess) return read;
  archive->hasEntry = true;
  FillHeader(*archive, *header);
  return kRarSuccess;
}

int RARProcessFile(RarHandle handle, int operation, const wchar_t* destPath, const wchar_t* destName) {
  OpenArchive* archive = From(handle);
  if (archive == nullptr || !archive->hasEntry) return kRarBadArchive;
  // An entry can be processed once: a second call without a new RARReadHeader gets kRarBadArchive.
  archive->hasEntry = false;
  if (operation != kRarExtract) return archive->reader.Skip();
  // A full target name is refused, but the entry is passed over first so that the next header can
  // be read; an error while skipping outranks kRarECreate.
  if (destName != nullptr) {
    const int skipped = archive->reader.Skip();
    return skipped != kRarSuccess ? skipped : kRarECreate;
  }
  const RarProcessDataProc callback = archive->callback;
  const BlockHook onBlock = [callback](const uint8_t* data, size_t size) {
    if (callback == nullptr) return kRarSuccess;
    // The callback's -1 becomes kRarAborted, a non-zero result that makes the writer stop the
    // entry; without a callback each block passes.
    return callback(const_cast<uint8_t*>(data), static_cast<int>(size)) == -1 ? kRarAborted : kRarSuccess;
  };
  return archive->writer.Extract(archive->reader, archive->entry, destPath ? destPath : L"", onBlock);
}

void RARSetProcessDataProc(RarHandle handle, RarProcessDataProc callback) {
  if (OpenArchive* archive = From(handle)) archive->callback = callback;
}

// Encrypted entries are refused whatever the password: libarchive cannot decrypt RAR data.
void RARSetPassword(RarHandle, const wchar_t*) {}

}  // namespace zarvo

/*
 * Walks an archive entry by entry and reports to the owner through callbacks, either listing the
 * entries or writing them under TargetDir. Both walks open the archive, read an entry with Next
 * and deal with its data before asking for the next one, until Next returns something other than
 * success. ExtractFiles hands the unpacking to one EntryWriter kept for the whole walk. WalkError
 * and missingVolume_ are reset as a walk begins and keep its outcome for the owner to read
 * afterwards.
 */
#include "install/rar_arc.h"

#include <algorithm>
#include <cwctype>
#include <memory>

#include "core/rar_archive.h"
#include "core/rar_codes.h"
#include "install/rar_entry_writer.h"
#include "install/rar_file_source.h"

namespace zarvo {
namespace {

std::wstring Folded(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

// The skip list compares names as Windows does, without regard to case.
class NameList {
 public:
  explicit NameList(const std::vector<std::wstring>& names) {
    folded_.reserve(names.size());
    for (const std::wstring& name : names) folded_.push_back(Folded(name));
    // Sorting comes after folding because binary_search needs the order of the folded names, which
    // can differ from that of the original ones: B sorts before a, but b after it.
    std::sort(folded_.begin(), folded_.end());
  }
  bool Empty() const { return folded_.empty(); }
  bool Contains(const std::wstring& name) const {
    return std::binary_search(folded_.begin(), folded_.end(), Folded(name));
  }

 private:
  std::vector<std::wstring> folded_;
};

template <size_t N>
void CopyName(wchar_t (&to)[N], const std::wstring& from) {
  const size_t length = std::min(from.size(), N - 1);
  std::copy_n(from.begin(), length, to);
  to[length] = L'\0';
}

RARHeaderData HeaderOf(const RarEntry& entry, const std::wstring& volume) {
  RARHeaderData header;
  CopyName(header.ArcName, volume);
  std::wstring name = entry.name;
  // The names in FilesToExtract are compared with this form, so they must use backslashes as well.
  std::replace(name.begin(), name.end(), L'/', L'\\');
  CopyName(header.FileName, name);
  header.Flags = (entry.encrypted ? kRarFlagEncrypted : 0) | (entry.directory ? kRarDirectoryFlags : 0);
  // Each size is split into two 32-bit halves: 5368709120 bytes give a high part of 1 and a low
  // part of 1073741824.
  header.PackSize = static_cast<uint32_t>(entry.packSize);
  header.PackSizeHigh = static_cast<uint32_t>(entry.packSize >> 32);
  header.UnpSize = static_cast<uint32_t>(entry.unpSize);
  header.UnpSizeHigh = static_cast<uint32_t>(entry.unpSize >> 32);
  header.HostOS = entry.hostOs;
  header.FileCRC = entry.crc;
  header.FileTime = entry.dosTime;
  header.UnpVer = entry.unpVer;
  header.Method = entry.method;
  header.FileAttr = entry.attributes;
  return header;
}

// The archive's volumes as byte sources, for the layer's own look at their block structure.
std::unique_ptr<ByteSource> OpenVolume(const std::wstring& path) {
  auto source = std::make_unique<RarFileSource>(path);
  if (!source->IsOpen()) return nullptr;
  return source;
}

}  // namespace

std::wstring TRAR::ErrorText(int code) {
  switch (code) {
    case kRarEndArchive: return L"End of archive";
    case kRarNoMemory: return L"Not enough memory to initialize data structures";
    case kRarBadData: return L"CRC error, data damaged";
    case kRarBadArchive: return L"File is not valid RAR archive";
    case kRarUnknownFormat: return L"Unknown comment format";
    case kRarEOpen: return L"File open error";
    case kRarECreate: return L"File create error";
    case kRarEClose: return L"File close error";
    case kRarERead: return L"Read error";
    case kRarEWrite: return L"Write error";
    case kRarSmallBuf: return L"Buffer is too small for comment";
    case kRarEncrypted: return L"Encrypted file: cannot be unpacked";
    default: return L"Unknown error";
  }
}

std::wstring TRAR::ErrorMessage(int code) const {
  if (code == kRarEOpen && !missingVolume_.empty()) return ErrorText(code) + L"\n" + missingVolume_;
  return ErrorText(code);
}

void TRAR::Report(int code) {
  if (OnError) OnError(code);
}

void TRAR::ListFiles() {
  WalkError = 0;
  missingVolume_.clear();
  RarArchive archive(OpenVolume);
  if (const int opened = archive.Open(ArchiveName, RarArchive::Mode::List); opened != kRarSuccess) {
    WalkError = opened;
    Report(opened);
    return;
  }
  RarEntry entry;
  int read;
  while ((read = archive.Next(entry)) == kRarSuccess) {
    if (OnListFile) OnListFile(HeaderOf(entry, ArchiveName));
    // Stop is read after the callback, so a handler can end the walk at the entry it was just
    // given. Clearing it lets the next walk run.
    if (Stop) {
      Stop = false;
      return;
    }
    const int skipped = archive.Skip();
    if (skipped != kRarSuccess) {
      WalkError = skipped;
      missingVolume_ = archive.MissingVolume();
      Report(skipped);
      return;
    }
  }
  // Anything but the end of the archive means entries were never reached.
  if (read != kRarEndArchive) {
    WalkError = read;
    missingVolume_ = archive.MissingVolume();
    Report(read);
  }
}

bool TRAR::ExtractFiles() {
  bool result = true;
  WalkError = 0;
  missingVolume_.clear();
  if (ArchiveName.empty()) {
    WalkError = kRarBadArchive;
    Report(kRarBadArchive);
    return false;
  }
  RarArchive archive(OpenVolume);
  if (const int opened = archive.Open(ArchiveName, RarArchive::Mode::Test); opened != kRarSuccess) {
    WalkError = opened;
    Report(opened);
    return false;
  }
  const NameList wanted(FilesToExtract);
  EntryWriter writer;
  int64_t position = 0;
  // The same callback that hands the bytes to the writer counts them for the owner.
  const BlockHook onBlock = [&](const uint8_t* data, size_t size) {
    // position includes the block being reported: blocks of 1000 and 500 bytes give 1000, then
    // 1500. The writer runs this hook before it writes a block, so a block answered with -1 does
    // not reach the file.
    position += static_cast<int64_t>(size);
    if (OnProcessData && OnProcessData(data, static_cast<uint32_t>(size), position) == -1) return kRarAborted;
    return kRarSuccess;
  };
  RarEntry entry;
  int read;
  while ((read = archive.Next(entry)) == kRarSuccess) {
    const RARHeaderData header = HeaderOf(entry, ArchiveName);
    if (Stop) {
      // A stopped walk leaves WalkError at 0 and returns the result so far, so true does not show
      // that the end was reached.
      Stop = false;
      return result;
    }
    if (!wanted.Empty() && !wanted.Contains(header.FileName)) {
      const int skipped = archive.Skip();
      if (skipped != kRarSuccess) {
        WalkError = skipped;
        missingVolume_ = archive.MissingVolume();
        Report(skipped);
        return false;
      }
      continue;
    }
    if (OnExtracting) OnExtracting(header);
    position = 0;
    std::wstring password;
    if (entry.encrypted && OnReqPassword) OnReqPassword(header, password);
    // Set for each entry to be extracted, even with an empty password, so that an earlier entry's
    // password is not carried over.
    archive.SetPassword(password);
    const int extracted = writer.Extract(archive, entry, TargetDir, onBlock);
    // Fires for failures too, so OnExtracting is followed by OnExtract before the error is
    // reported.
    if (OnExtract) OnExtract(header, extracted == kRarSuccess);
    if (extracted != kRarSuccess) {
      result = false;
      missingVolume_ = archive.MissingVolume();
      Report(extracted);
      // A damaged entry or one that cannot be created is passed over; anything else ends it.
      if (extracted != kRarBadData && extracted != kRarECreate) {
        WalkError = extracted;
        return false;
      }
    }
  }
  if (read != kRarEndArchive) {
    WalkError = read;
    missingVolume_ = archive.MissingVolume();
    Report(read);
    return false;
  }
  // Reaching the end is not enough for true: an entry passed over with kRarBadData or kRarECreate
  // has already set result to false, while WalkError stays 0.
  return result;
}

}  // namespace zarvo

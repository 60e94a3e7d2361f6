#include "core/rar_archive.h"

#include <algorithm>
#include <memory>
#include <vector>

// The library's header wants the Windows types on Windows, and _UNIX everywhere else.
#ifdef _WIN32
#include <windows.h>
#else
#define _UNIX
#endif
#include <dll.hpp>

#include "core/crc32.h"
#include "core/rar_blocks.h"
#include "core/rar_codes.h"

namespace zarvo {

struct RarArchiveCallback {
  static int CALLBACK Call(UINT message, LPARAM self, LPARAM p1, LPARAM p2) {
    return reinterpret_cast<RarArchive*>(self)->OnMessage(message, p1, p2);
  }
};

namespace {

// The library answers a refused block with its generic code; the sink's own code is kept.
constexpr int kRefused = -1;

}  // namespace

RarArchive::RarArchive(RarSourceOpener openSource)
    : openSource_(std::move(openSource)), header_(std::make_unique<RARHeaderDataEx>()) {}

RarArchive::~RarArchive() {
  if (handle_ != nullptr) RARCloseArchive(handle_);
}

int RarArchive::Open(const std::wstring& path, Mode mode) {
  volume_ = path;
  entries_ = 0;
  missingVolume_.clear();
  std::vector<wchar_t> name(path.begin(), path.end());
  name.push_back(L'\0');
  RAROpenArchiveDataEx data{};
  data.ArcNameW = name.data();
  data.OpenMode = mode == Mode::List ? RAR_OM_LIST : RAR_OM_EXTRACT;
  data.Callback = &RarArchiveCallback::Call;
  data.UserData = reinterpret_cast<LPARAM>(this);
  handle_ = RAROpenArchiveEx(&data);
  if (handle_ == nullptr) return data.OpenResult != ERAR_SUCCESS ? static_cast<int>(data.OpenResult) : kRarEOpen;
  volumeSet_ = (data.Flags & ROADF_VOLUME) != 0;
  return kRarSuccess;
}

int RarArchive::Next(RarEntry& entry) {
  if (handle_ == nullptr) return kRarBadArchive;
  RARHeaderDataEx* const header = header_.get();
  for (;;) {
    const int code = RARReadHeaderEx(handle_, header);
    if (code != ERAR_SUCCESS) return EndOfWalk(code);
    if ((header->Flags & RHDF_SPLITBEFORE) == 0) break;
    // A walk that starts inside a file was opened at a later volume of its set. Later on, the
    // rest of a split file shows up after the file was passed over: it is passed over too.
    if (entries_ == 0) return kRarEOpen;
    if (const int skipped = RARProcessFileW(handle_, RAR_SKIP, nullptr, nullptr); skipped != ERAR_SUCCESS)
      return skipped;
  }
  ++entries_;
  entry = RarEntry{};
  checkCrc_ = checkSize_ = false;
  const wchar_t* name = header->FileNameW;
  entry.name.assign(name, std::find(name, name + std::size(header->FileNameW), L'\0'));
  entry.packSize = uint64_t{header->PackSizeHigh} << 32 | header->PackSize;
  entry.unpSize = uint64_t{header->UnpSizeHigh} << 32 | header->UnpSize;
  entry.flags = header->Flags;
  entry.hostOs = header->HostOS;
  entry.crc = header->FileCRC;
  entry.hasCrc = header->HashType == RAR_HASH_CRC32;
  entry.dosTime = header->FileTime;
  entry.unpVer = header->UnpVer;
  entry.method = header->Method;
  entry.attributes = header->FileAttr;
  entry.mtime = uint64_t{header->MtimeHigh} << 32 | header->MtimeLow;
  entry.dictionary = uint64_t{header->DictSize} * 1024;
  entry.directory = (header->Flags & RHDF_DIRECTORY) != 0;
  entry.encrypted = (header->Flags & RHDF_ENCRYPTED) != 0;
  entry.link = header->RedirType != 0;
  // A file split over volumes carries its whole CRC only in the last part's header, and an
  // encrypted RAR 5 entry its CRC mixed with the password: the library checks those itself.
  constexpr unsigned kRar5 = 50;
  const bool whole = (header->Flags & (RHDF_SPLITBEFORE | RHDF_SPLITAFTER)) == 0;
  checkCrc_ = entry.hasCrc && whole && !(entry.encrypted && entry.unpVer >= kRar5);
  expectedCrc_ = entry.crc;
  // The library trusts the hash alone: data that matches it but not the size the header gives
  // (a damaged size field) would pass. An unknown size is stored as a huge one.
  constexpr uint64_t kUnknownSize = uint64_t{1} << 62;
  checkSize_ = whole && entry.unpSize < kUnknownSize;
  expectedSize_ = entry.unpSize;
  return kRarSuccess;
}

// The walk's last read, held against the archive's own block structure, which the library does
// not check to the end. A RAR 5 archive always ends with an end block, in its last volume; RAR
// 1.5 and 2.x never wrote one, so there the end of the last entry is the end. An archive that ends
// inside an entry is cut short whatever the library said. The library also reports any header it
// found damaged on the way, the old comments of RAR 1.5 and 2.x above all: when every file header
// of the archive came out as an entry and the archive ends as it should, only a comment was hurt.
int RarArchive::EndOfWalk(int code) {
  if (code != ERAR_END_ARCHIVE && code != ERAR_BAD_DATA) return code;
  const std::unique_ptr<ByteSource> last = openSource_(volume_);
  if (last == nullptr) return kRarERead;
  const std::optional<RarSignature> signature = FindRarSignature(*last);
  if (!signature) return kRarERead;
  const RarBlocksEnd end = WalkRarBlocks(*last, *signature);
  const bool whole =
      end.ending == RarEnding::EndBlock || (end.ending == RarEnding::Boundary && signature->format == RarFormat::Rar4);
  if (!whole) return kRarERead;
  if (code == ERAR_BAD_DATA && !volumeSet_ && end.files == entries_) return kRarEndArchive;
  return code;
}

int RarArchive::Skip() {
  if (handle_ == nullptr) return kRarBadArchive;
  return RARProcessFileW(handle_, RAR_SKIP, nullptr, nullptr);
}

int RarArchive::Test(const RarDataSink& sink) {
  if (handle_ == nullptr) return kRarBadArchive;
  sink_ = &sink;
  crc_ = 0;
  bytes_ = 0;
  sinkResult_ = kRarSuccess;
  const int code = RARProcessFileW(handle_, RAR_TEST, nullptr, nullptr);
  sink_ = nullptr;
  if (sinkResult_ != kRarSuccess) return sinkResult_;
  if (code == kRarSuccess && checkCrc_ && crc_ != expectedCrc_) return kRarBadData;
  if (code == kRarSuccess && checkSize_ && bytes_ != expectedSize_) return kRarBadData;
  return code;
}

int RarArchive::OnMessage(unsigned message, intptr_t p1, intptr_t p2) {
  switch (message) {
    case UCM_PROCESSDATA:
      if (sink_ == nullptr) return 1;
      {
        const auto* data = reinterpret_cast<const uint8_t*>(p1);
        const auto size = static_cast<size_t>(p2);
        crc_ = Crc32(data, size, crc_);
        bytes_ += size;
        sinkResult_ = (*sink_)(data, size);
        return sinkResult_ == kRarSuccess ? 1 : kRefused;
      }
    case UCM_CHANGEVOLUMEW: {
      const std::wstring name(reinterpret_cast<const wchar_t*>(p1));
      if (p2 == RAR_VOL_NOTIFY) {
        volume_ = name;
        return 1;
      }
      // Asked for a volume it did not find beside the one before: the set is incomplete.
      missingVolume_ = name;
      return kRefused;
    }
    case UCM_NEEDPASSWORDW: {
      if (password_.empty()) return kRefused;
      auto* buffer = reinterpret_cast<wchar_t*>(p1);
      const size_t room = static_cast<size_t>(p2);
      if (room == 0) return kRefused;
      const size_t length = std::min(password_.size(), room - 1);
      std::copy_n(password_.begin(), length, buffer);
      buffer[length] = L'\0';
      return 1;
    }
    default: return 0;
  }
}

}  // namespace zarvo

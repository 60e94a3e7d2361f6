#include "core/rar_reader.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "core/crc32.h"
#include "core/rar_codes.h"

namespace zarvo {

// What libarchive reads through: the source seen from the archive's signature on, so that a
// self-extracting program's archive opens at any offset.
struct RarReader::Client {
  ByteSource* source = nullptr;
  int64_t base = 0;
  int64_t position = 0;
  bool readFailed = false;
  std::vector<uint8_t> buffer = std::vector<uint8_t>(1 << 20);
  std::vector<uint8_t> small;  // a small stored entry's data

  int64_t Size() const { return source->Size() - base; }
};

namespace {

using Client = RarReader::Client;

// A bad spot on the medium fails a whole large read: smaller ones still reach the bytes before it.
int64_t ReadUpToBadSpot(ByteSource& source, int64_t offset, uint8_t* buffer, size_t size) {
  constexpr size_t kSmallest = 512;
  for (;;) {
    const int64_t got = source.ReadAt(offset, buffer, size);
    if (got >= 0 || size <= kSmallest) return got;
    size = std::max(size / 16, kSmallest);
  }
}

la_ssize_t ReadCallback(archive* a, void* data, const void** block) {
  auto* client = static_cast<Client*>(data);
  const int64_t got =
      ReadUpToBadSpot(*client->source, client->base + client->position, client->buffer.data(), client->buffer.size());
  if (got < 0) {
    client->readFailed = true;
    archive_set_error(a, EIO, "Read error");
    return -1;
  }
  client->position += got;
  *block = client->buffer.data();
  return static_cast<la_ssize_t>(got);
}

la_int64_t SeekCallback(archive*, void* data, la_int64_t offset, int whence) {
  auto* client = static_cast<Client*>(data);
  const int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? client->position : client->Size();
  const int64_t target = from + offset;
  if (target < 0) return ARCHIVE_FATAL;
  client->position = target;
  return target;
}

la_int64_t SkipCallback(archive*, void* data, la_int64_t request) {
  auto* client = static_cast<Client*>(data);
  const int64_t left = client->Size() - client->position;
  const int64_t skipped = request < left ? request : (left > 0 ? left : 0);
  client->position += skipped;
  return skipped;
}

std::wstring NameOf(archive_entry* entry) {
  const wchar_t* wide = archive_entry_pathname_w(entry);
  if (wide != nullptr && *wide != L'\0') return wide;
  // Without a Unicode form (an 8-bit name libarchive could not convert): byte for byte.
  std::wstring name;
  if (const char* bytes = archive_entry_pathname(entry))
    for (; *bytes != '\0'; ++bytes) name += static_cast<wchar_t>(static_cast<unsigned char>(*bytes));
  return name;
}

}  // namespace

RarReader::RarReader(ByteSource& source, std::string legacyNames)
    : source_(source), legacyNames_(std::move(legacyNames)), client_(std::make_unique<Client>()) {
  client_->source = &source;
}

RarReader::~RarReader() {
  if (archive_ != nullptr) archive_read_free(archive_);
}

int RarReader::Open() {
  const std::optional<RarSignature> signature = FindRarSignature(source_);
  if (!signature) return kRarBadArchive;
  signature_ = *signature;
  walker_ = std::make_unique<RarBlockWalker>(source_, signature_);
  RarArchiveInfo info;
  if (!walker_->ReadArchiveHeader(info)) return kRarBadArchive;
  if (info.encryptedHeaders) return kRarEncrypted;
  if (info.volume) return kRarEOpen;
  return OpenLibrary();
}

int RarReader::OpenLibrary() {
  if (archive_ != nullptr) archive_read_free(archive_);
  archive_ = archive_read_new();
  if (archive_ == nullptr) return kRarNoMemory;
  client_->base = signature_.offset;
  client_->position = 0;
  archive_read_support_format_rar(archive_);
  archive_read_support_format_rar5(archive_);
  // A character set this libarchive cannot convert is refused; the names then stay as stored.
  if (!legacyNames_.empty()) archive_read_set_options(archive_, ("rar:hdrcharset=" + legacyNames_).c_str());
  archive_read_set_read_callback(archive_, ReadCallback);
  archive_read_set_seek_callback(archive_, SeekCallback);
  archive_read_set_skip_callback(archive_, SkipCallback);
  archive_read_set_callback_data(archive_, client_.get());
  if (archive_read_open1(archive_) != ARCHIVE_OK) return client_->readFailed ? kRarERead : kRarBadArchive;
  entries_ = 0;
  broken_ = false;
  return kRarSuccess;
}

// After libarchive gave up inside an entry it reads nothing more: start again and pass over the
// entries already handed out, so the walk goes on with the next one.
int RarReader::Reopen() {
  const int64_t passed = entries_;
  if (const int opened = OpenLibrary(); opened != kRarSuccess) return opened;
  archive_entry* entry = nullptr;
  for (int64_t i = 0; i < passed; ++i) {
    if (archive_read_next_header(archive_, &entry) < ARCHIVE_WARN || archive_read_data_skip(archive_) < ARCHIVE_WARN) {
      broken_ = true;
      return Failure();
    }
  }
  entries_ = passed;
  return kRarSuccess;
}

// The code for a failure libarchive reported: the medium or a cut archive, or damage.
int RarReader::Failure() const {
  if (client_->readFailed) return kRarERead;
  const int64_t dataEnd = current_.dataOffset + static_cast<int64_t>(current_.packSize);
  return dataEnd > source_.Size() ? kRarERead : kRarBadData;
}

int RarReader::Next(ArchiveEntry& entry) {
  if (archive_ == nullptr) return kRarBadArchive;
  if (broken_) {
    if (const int reopened = Reopen(); reopened != kRarSuccess) return reopened;
  }
  RarFileHeader header;
  const RarBlock block = walker_->Next(header);
  if (block == RarBlock::Truncated) return kRarERead;
  if (block == RarBlock::Damaged) return kRarBadData;
  archive_entry* libraryEntry = nullptr;
  const int read = archive_read_next_header(archive_, &libraryEntry);
  if (block == RarBlock::End) return read == ARCHIVE_EOF ? kRarEndArchive : kRarBadArchive;
  if (read == ARCHIVE_EOF) return kRarBadArchive;
  if (read < ARCHIVE_WARN) return client_->readFailed ? kRarERead : kRarBadArchive;
  if (header.split) return kRarBadArchive;
  ++entries_;
  current_ = header;
  entry.header = header;
  entry.name = NameOf(libraryEntry);
  entry.hasMtime = archive_entry_mtime_is_set(libraryEntry) != 0;
  entry.mtime = entry.hasMtime ? static_cast<int64_t>(archive_entry_mtime(libraryEntry)) : 0;
  if (archive_entry_filetype(libraryEntry) == AE_IFLNK || archive_entry_hardlink_w(libraryEntry) != nullptr ||
      archive_entry_hardlink(libraryEntry) != nullptr)
    entry.header.link = true;
  if (archive_entry_filetype(libraryEntry) == AE_IFDIR) entry.header.directory = true;
  return kRarSuccess;
}

int RarReader::Skip() {
  if (archive_read_data_skip(archive_) < ARCHIVE_WARN) {
    broken_ = true;
    return Failure();
  }
  return kRarSuccess;
}

// Stored entries are read straight from the source: libarchive (built without zlib) would run
// every byte through its slow CRC, and ours has to run anyway. A small one lies in the cache of
// the header just read; a large one is read in the client's buffer.
constexpr uint64_t kDirectFrom = 1 << 20;

int RarReader::ReadSmallStored(const Sink& sink) {
  std::vector<uint8_t>& data = client_->small;
  data.clear();
  if (current_.packSize > 0 && !walker_->Fetch(current_.dataOffset, static_cast<size_t>(current_.packSize), data)) {
    Skip();
    return kRarERead;
  }
  if (!data.empty())
    if (const int stop = sink(data.data(), data.size()); stop != kRarSuccess) {
      Skip();
      return stop;
    }
  if (const int skipped = Skip(); skipped != kRarSuccess) return skipped;
  return current_.hasCrc && Crc32(data.data(), data.size()) != current_.crc ? kRarBadData : kRarSuccess;
}

int RarReader::ReadStored(const Sink& sink) {
  if (current_.packSize < kDirectFrom) return ReadSmallStored(sink);
  uint32_t crc = 0;
  int64_t offset = current_.dataOffset;
  uint64_t left = current_.packSize;
  std::vector<uint8_t>& buffer = client_->buffer;
  while (left > 0) {
    const size_t want = left < buffer.size() ? static_cast<size_t>(left) : buffer.size();
    const int64_t got = ReadUpToBadSpot(source_, offset, buffer.data(), want);
    if (got <= 0) {
      if (got < 0) client_->readFailed = true;
      Skip();
      return kRarERead;
    }
    crc = Crc32(buffer.data(), static_cast<size_t>(got), crc);
    offset += got;
    left -= static_cast<uint64_t>(got);
    if (const int stop = sink(buffer.data(), static_cast<size_t>(got)); stop != kRarSuccess) {
      Skip();
      return stop;
    }
  }
  if (const int skipped = Skip(); skipped != kRarSuccess) return skipped;
  return current_.hasCrc && crc != current_.crc ? kRarBadData : kRarSuccess;
}

int RarReader::ReadData(const Sink& sink) {
  if (current_.directory) return Skip();
  if (current_.encrypted) {
    const int skipped = Skip();
    return skipped != kRarSuccess ? skipped : kRarEncrypted;
  }
  if (current_.method == 0x30 && current_.packSize == current_.unpSize) return ReadStored(sink);
  uint32_t crc = 0;
  int64_t total = 0;
  for (;;) {
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    const int read = archive_read_data_block(archive_, &block, &size, &offset);
    if (read == ARCHIVE_EOF) break;
    if (read < ARCHIVE_WARN || offset != total) {
      broken_ = true;
      return Failure();
    }
    const auto* bytes = static_cast<const uint8_t*>(block);
    crc = Crc32(bytes, size, crc);
    total += static_cast<int64_t>(size);
    if (size == 0) continue;
    if (const int stop = sink(bytes, size); stop != kRarSuccess) return stop;
  }
  if (current_.hasCrc && crc != current_.crc) return kRarBadData;
  return kRarSuccess;
}

}  // namespace zarvo

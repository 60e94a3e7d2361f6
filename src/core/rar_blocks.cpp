#include "core/rar_blocks.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/crc32.h"

namespace zarvo {
namespace {

constexpr uint8_t kMarker[] = {'R', 'a', 'r', '!', 0x1A, 0x07};
constexpr size_t kRar4MarkerSize = 7;
constexpr size_t kRar5MarkerSize = 8;
// RAR 5 caps a header at 2 MiB; anything larger is damage, not data.
constexpr uint64_t kRar5MaxHeader = 2 * 1024 * 1024;
constexpr size_t kCacheSize = 64 * 1024;

uint32_t Le16(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8; }
uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

// "Days from civil" inverted: the calendar date of a count of days since 1970-01-01.
void CivilFromDays(int64_t days, int& year, unsigned& month, unsigned& day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// MS-DOS date and time of a Unix time (UTC); times before 1980 give 1980-01-01 00:00.
uint32_t DosTimeOf(uint32_t unixTime) {
  int year;
  unsigned month, day;
  CivilFromDays(unixTime / 86400, year, month, day);
  if (year < 1980) return 1u << 21 | 1u << 16;
  const uint32_t secs = unixTime % 86400;
  return static_cast<uint32_t>(year - 1980) << 25 | month << 21 | day << 16 | (secs / 3600) << 11 |
         (secs / 60 % 60) << 5 | (secs % 60) / 2;
}

// Reads the little-endian fields of one header, refusing to run past its end.
class Fields {
 public:
  Fields(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool VInt(uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64 && pos_ < size_; shift += 7) {
      const uint8_t byte = data_[pos_++];
      value |= uint64_t{byte & 0x7Fu} << shift;
      if ((byte & 0x80) == 0) return true;
    }
    return false;
  }
  bool U32(uint32_t& value) {
    if (size_ - pos_ < 4) return false;
    value = Le32(data_ + pos_);
    pos_ += 4;
    return true;
  }
  bool Skip(uint64_t count) {
    if (size_ - pos_ < count) return false;
    pos_ += static_cast<size_t>(count);
    return true;
  }
  size_t Position() const { return pos_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Extra records of a RAR 5 file header: encryption (1) and redirection, that is links (5).
bool ReadExtra5(const uint8_t* data, size_t size, RarFileHeader& file) {
  Fields extra(data, size);
  while (extra.Position() < size) {
    uint64_t recordSize = 0, type = 0;
    if (!extra.VInt(recordSize) || recordSize > size - extra.Position()) return false;
    const size_t next = extra.Position() + static_cast<size_t>(recordSize);
    if (!extra.VInt(type)) return false;
    if (type == 1) file.encrypted = true;
    if (type == 5) file.link = true;
    if (!extra.Skip(next - extra.Position())) return false;
  }
  return true;
}

}  // namespace

RarBlockWalker::RarBlockWalker(ByteSource& source, RarSignature signature)
    : source_(source),
      format_(signature.format),
      position_(signature.offset +
                static_cast<int64_t>(signature.format == RarFormat::Rar4 ? kRar4MarkerSize : kRar5MarkerSize)) {}

bool RarBlockWalker::Fetch(int64_t offset, size_t size, std::vector<uint8_t>& out) {
  out.resize(size);
  const int64_t cacheEnd = cacheOffset_ + static_cast<int64_t>(cache_.size());
  if (offset < cacheOffset_ || offset + static_cast<int64_t>(size) > cacheEnd) {
    cache_.resize(std::max(size, kCacheSize));
    int64_t got = source_.ReadAt(offset, cache_.data(), cache_.size());
    // A bad spot ahead of the header must not hide the header itself: try just what is needed.
    if (got < 0) got = source_.ReadAt(offset, cache_.data(), size);
    cache_.resize(got > 0 ? static_cast<size_t>(got) : 0);
    cacheOffset_ = offset;
  }
  const int64_t available = cacheOffset_ + static_cast<int64_t>(cache_.size()) - offset;
  if (available < static_cast<int64_t>(size)) return false;
  std::memcpy(out.data(), cache_.data() + (offset - cacheOffset_), size);
  return true;
}

bool RarBlockWalker::ReadArchiveHeader(RarArchiveInfo& info) {
  std::vector<uint8_t> block;
  if (format_ == RarFormat::Rar4) {
    if (!Fetch(position_, 7, block) || block[2] != 0x73) return false;
    const uint32_t flags = Le16(&block[3]), size = Le16(&block[5]);
    if (size < 7 || !Fetch(position_, size, block)) return false;
    if ((Crc32(block.data() + 2, size - 2) & 0xFFFF) != Le16(block.data())) return false;
    info.volume = (flags & 0x0001) != 0;
    info.solid = (flags & 0x0008) != 0;
    info.encryptedHeaders = (flags & 0x0080) != 0;
    position_ += size;
    return true;
  }
  uint64_t dataSize = 0;
  if (Read5(block, dataSize) != RarBlock::File) return false;
  Fields fields(block.data(), block.size());
  uint64_t type = 0, headerFlags = 0, extraSize = 0, archiveFlags = 0;
  if (!fields.VInt(type) || !fields.VInt(headerFlags)) return false;
  if (type == 4) {
    info.encryptedHeaders = true;
    return true;
  }
  if (type != 1) return false;
  if ((headerFlags & 1) != 0 && !fields.VInt(extraSize)) return false;
  if (!fields.VInt(archiveFlags)) return false;
  info.volume = (archiveFlags & 0x1) != 0;
  info.solid = (archiveFlags & 0x4) != 0;
  position_ += static_cast<int64_t>(dataSize);
  return true;
}

RarBlock RarBlockWalker::Next(RarFileHeader& file) {
  file = RarFileHeader{};
  return format_ == RarFormat::Rar4 ? Next4(file) : Next5(file);
}

RarBlock RarBlockWalker::Next4(RarFileHeader& file) {
  std::vector<uint8_t> block;
  for (;;) {
    if (!Fetch(position_, 7, block)) return RarBlock::Truncated;
    const uint32_t type = block[2], flags = Le16(&block[3]), size = Le16(&block[5]);
    if (size < 7) return RarBlock::Damaged;
    if (!Fetch(position_, size, block)) return RarBlock::Truncated;
    if ((Crc32(block.data() + 2, size - 2) & 0xFFFF) != Le16(block.data())) return RarBlock::Damaged;
    if (type == 0x7B) return RarBlock::End;
    uint64_t addSize = 0;
    if ((flags & 0x8000) != 0) {
      if (size < 11) return RarBlock::Damaged;
      addSize = Le32(&block[7]);
    }
    if (type == 0x74) {
      const bool large = (flags & 0x0100) != 0;
      const size_t fixed = large ? 40 : 32;
      if (size < fixed || size - fixed < Le16(&block[26])) return RarBlock::Damaged;
      file.packSize = Le32(&block[7]) | (large ? uint64_t{Le32(&block[32])} << 32 : 0);
      file.unpSize = Le32(&block[11]) | (large ? uint64_t{Le32(&block[36])} << 32 : 0);
      file.hostOs = block[15];
      file.hasCrc = true;
      file.crc = Le32(&block[16]);
      file.dosTime = Le32(&block[20]);
      file.unpVer = block[24];
      file.method = block[25];
      file.attributes = Le32(&block[28]);
      file.split = (flags & 0x0003) != 0;
      file.encrypted = (flags & 0x0004) != 0;
      const bool unix = file.hostOs == 3;
      file.directory = (flags & 0x00E0) == 0x00E0 || (unix && (file.attributes & 0xF000) == 0x4000);
      file.link = unix && (file.attributes & 0xF000) == 0xA000;
      addSize = file.packSize;
    }
    if (addSize > (uint64_t{1} << 62)) return RarBlock::Damaged;
    file.dataOffset = position_ + size;
    position_ += size + static_cast<int64_t>(addSize);
    if (type == 0x74) return RarBlock::File;
  }
}

// One RAR 5 header: its fields (after the CRC and size) in header, and the size of the data
// area that follows it. Leaves position_ behind the data.
RarBlock RarBlockWalker::Read5(std::vector<uint8_t>& header, uint64_t& dataSize) {
  std::vector<uint8_t> prefix;
  const int64_t left = source_.Size() - position_;
  if (left <= 0) return RarBlock::Truncated;
  if (!Fetch(position_, static_cast<size_t>(std::min<int64_t>(left, 14)), prefix)) return RarBlock::Truncated;
  Fields sizeField(prefix.data() + std::min<size_t>(4, prefix.size()), prefix.size() - std::min<size_t>(4, prefix.size()));
  uint64_t headerSize = 0;
  if (!sizeField.VInt(headerSize)) return prefix.size() < 14 ? RarBlock::Truncated : RarBlock::Damaged;
  if (headerSize == 0 || headerSize > kRar5MaxHeader) return RarBlock::Damaged;
  const size_t start = 4 + sizeField.Position();
  const size_t total = start + static_cast<size_t>(headerSize);
  std::vector<uint8_t> block;
  if (!Fetch(position_, total, block)) return RarBlock::Truncated;
  if (Crc32(block.data() + 4, total - 4) != Le32(block.data())) return RarBlock::Damaged;
  header.assign(block.begin() + static_cast<std::ptrdiff_t>(start), block.end());
  Fields fields(header.data(), header.size());
  uint64_t type = 0, flags = 0, extraSize = 0;
  dataSize = 0;
  if (!fields.VInt(type) || !fields.VInt(flags)) return RarBlock::Damaged;
  if ((flags & 1) != 0 && !fields.VInt(extraSize)) return RarBlock::Damaged;
  if ((flags & 2) != 0 && !fields.VInt(dataSize)) return RarBlock::Damaged;
  if (dataSize > (uint64_t{1} << 62)) return RarBlock::Damaged;
  position_ += static_cast<int64_t>(total);
  return RarBlock::File;
}

RarBlock RarBlockWalker::Next5(RarFileHeader& file) {
  std::vector<uint8_t> header;
  for (;;) {
    uint64_t dataSize = 0;
    const RarBlock read = Read5(header, dataSize);
    if (read != RarBlock::File) return read;
    const int64_t dataOffset = position_;
    position_ += static_cast<int64_t>(dataSize);
    Fields fields(header.data(), header.size());
    uint64_t type = 0, flags = 0, extraSize = 0, skipped = 0;
    fields.VInt(type);
    fields.VInt(flags);
    if ((flags & 1) != 0) fields.VInt(extraSize);
    if ((flags & 2) != 0) fields.VInt(skipped);
    if (type == 5) return RarBlock::End;
    if (type != 2) continue;
    uint64_t fileFlags = 0, unpSize = 0, attributes = 0, compression = 0, host = 0, nameSize = 0;
    uint32_t mtime = 0;
    if (!fields.VInt(fileFlags) || !fields.VInt(unpSize) || !fields.VInt(attributes)) return RarBlock::Damaged;
    if ((fileFlags & 0x2) != 0 && !fields.U32(mtime)) return RarBlock::Damaged;
    if ((fileFlags & 0x4) != 0 && !fields.U32(file.crc)) return RarBlock::Damaged;
    if (!fields.VInt(compression) || !fields.VInt(host) || !fields.VInt(nameSize) || !fields.Skip(nameSize))
      return RarBlock::Damaged;
    if (extraSize > header.size() - fields.Position()) return RarBlock::Damaged;
    const size_t extraStart = header.size() - static_cast<size_t>(extraSize);
    if (!ReadExtra5(header.data() + extraStart, static_cast<size_t>(extraSize), file)) return RarBlock::Damaged;
    file.hasCrc = (fileFlags & 0x4) != 0;
    file.directory = (fileFlags & 0x1) != 0;
    file.split = (flags & (0x08 | 0x10)) != 0;
    file.packSize = dataSize;
    file.unpSize = unpSize;
    file.attributes = static_cast<uint32_t>(attributes);
    file.hostOs = host == 0 ? 2 : 3;
    if (host == 1 && (file.attributes & 0xF000) == 0xA000) file.link = true;
    file.dosTime = (fileFlags & 0x2) != 0 ? DosTimeOf(mtime) : 0;
    file.unpVer = (compression & 0x3F) == 0 ? 50 : 70;
    file.method = 0x30 + static_cast<uint32_t>((compression >> 7) & 7);
    file.dataOffset = dataOffset;
    return RarBlock::File;
  }
}

std::optional<RarSignature> FindRarSignature(ByteSource& source) {
  // A plain archive starts with its signature: found without reading further.
  for (const RarFormat format : {RarFormat::Rar4, RarFormat::Rar5}) {
    RarBlockWalker walker(source, RarSignature{0, format});
    RarArchiveInfo info;
    uint8_t marker[kRar5MarkerSize] = {};
    const size_t size = format == RarFormat::Rar4 ? kRar4MarkerSize : kRar5MarkerSize;
    if (source.ReadAt(0, marker, size) == static_cast<int64_t>(size) &&
        std::equal(std::begin(kMarker), std::end(kMarker), marker) && marker[6] == (format == RarFormat::Rar4 ? 0 : 1) &&
        walker.ReadArchiveHeader(info))
      return RarSignature{0, format};
  }
  constexpr size_t kChunk = 1 << 20;
  std::vector<uint8_t> chunk(kChunk + kRar5MarkerSize);
  for (int64_t offset = 0; offset < source.Size(); offset += kChunk) {
    const int64_t got = source.ReadAt(offset, chunk.data(), chunk.size());
    if (got < static_cast<int64_t>(kRar4MarkerSize)) return std::nullopt;
    const uint8_t* end = chunk.data() + got;
    for (const uint8_t* p = chunk.data(); p + kRar4MarkerSize <= end && p < chunk.data() + kChunk; ++p) {
      p = std::search(p, end, std::begin(kMarker), std::end(kMarker));
      if (p + kRar4MarkerSize > end) break;
      std::optional<RarFormat> format;
      if (p[6] == 0x00) format = RarFormat::Rar4;
      if (p + kRar5MarkerSize <= end && p[6] == 0x01 && p[7] == 0x00) format = RarFormat::Rar5;
      if (!format) continue;
      const RarSignature candidate{offset + (p - chunk.data()), *format};
      RarBlockWalker walker(source, candidate);
      RarArchiveInfo info;
      if (walker.ReadArchiveHeader(info)) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace zarvo

#include "core/rar_blocks.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

// Reads the variable-length numbers of one RAR 5 header, refusing to run past its end.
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
  size_t Position() const { return pos_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

class BlockWalker {
 public:
  BlockWalker(ByteSource& source, RarSignature signature)
      : source_(source),
        format_(signature.format),
        position_(signature.offset +
                  static_cast<int64_t>(signature.format == RarFormat::Rar4 ? kRar4MarkerSize : kRar5MarkerSize)) {}

  // Reads the archive header that follows the signature; false when it is damaged or cut.
  bool ReadArchiveHeader() {
    std::vector<uint8_t> block;
    if (format_ == RarFormat::Rar4) {
      if (!Fetch(position_, 7, block) || block[2] != 0x73) return false;
      const uint32_t flags = Le16(&block[3]), size = Le16(&block[5]);
      if (size < 7 || !Fetch(position_, size, block)) return false;
      // RAR 1.5 and 2.x keep the archive comment inside this header, outside its CRC.
      constexpr uint32_t kCommentInside = 0x0002, kFixedSize = 13;
      const uint32_t covered = (flags & kCommentInside) != 0 && size > kFixedSize ? kFixedSize : size;
      if ((Crc32(block.data() + 2, size - 2) & 0xFFFF) != Le16(block.data()) &&
          (Crc32(block.data() + 2, covered - 2) & 0xFFFF) != Le16(block.data()))
        return false;
      position_ += size;
      return true;
    }
    uint64_t type = 0;
    // Type 1 is the archive header, 4 the encryption header of an archive with encrypted headers.
    return Next5(type) && (type == 1 || type == 4);
  }

  bool AtEnd() const { return position_ == source_.Size(); }

  // The type of the next RAR 4 header, which it passes over with its data; false when the source
  // ends first.
  bool Next4(uint64_t& type) {
    std::vector<uint8_t> block;
    if (!Fetch(position_, 7, block)) return false;
    type = block[2];
    const uint32_t flags = Le16(&block[3]), size = Le16(&block[5]);
    if (size < 7) return false;
    uint64_t dataSize = 0;
    const bool hasData = (flags & 0x8000) != 0;  // a "long block": its data size follows
    if (hasData) {
      if (size < 11 || !Fetch(position_, size, block)) return false;
      dataSize = Le32(&block[7]);
      // File and service headers of large entries carry the high half of the size too.
      if ((type == 0x74 || type == 0x7A) && (flags & 0x0100) != 0 && size >= 36)
        dataSize |= uint64_t{Le32(&block[32])} << 32;
    }
    if (dataSize > (uint64_t{1} << 62)) return false;
    position_ += static_cast<int64_t>(size + dataSize);
    return position_ <= source_.Size();
  }

  // The type of the next RAR 5 header, which it passes over with its data; false when the source
  // ends first or the header is damaged.
  bool Next5(uint64_t& type) {
    std::vector<uint8_t> prefix;
    const int64_t left = source_.Size() - position_;
    if (left <= 0) return false;
    if (!Fetch(position_, static_cast<size_t>(std::min<int64_t>(left, 14)), prefix)) return false;
    const size_t sizeAt = std::min<size_t>(4, prefix.size());
    Fields sizeField(prefix.data() + sizeAt, prefix.size() - sizeAt);
    uint64_t headerSize = 0;
    if (!sizeField.VInt(headerSize) || headerSize == 0 || headerSize > kRar5MaxHeader) return false;
    const size_t start = 4 + sizeField.Position();
    const size_t total = start + static_cast<size_t>(headerSize);
    std::vector<uint8_t> block;
    if (!Fetch(position_, total, block)) return false;
    if (Crc32(block.data() + 4, total - 4) != Le32(block.data())) return false;
    Fields fields(block.data() + start, total - start);
    uint64_t flags = 0, extraSize = 0, dataSize = 0;
    if (!fields.VInt(type) || !fields.VInt(flags)) return false;
    if ((flags & 1) != 0 && !fields.VInt(extraSize)) return false;
    if ((flags & 2) != 0 && !fields.VInt(dataSize)) return false;
    if (dataSize > (uint64_t{1} << 62)) return false;
    position_ += static_cast<int64_t>(total + dataSize);
    return position_ <= source_.Size();
  }

 private:
  // size bytes at offset, through a cache that holds what follows the header read last.
  bool Fetch(int64_t offset, size_t size, std::vector<uint8_t>& out) {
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

  ByteSource& source_;
  RarFormat format_;
  int64_t position_;
  std::vector<uint8_t> cache_;
  int64_t cacheOffset_ = 0;
};

}  // namespace

RarBlocksEnd WalkRarBlocks(ByteSource& source, RarSignature signature) {
  RarBlocksEnd end;
  BlockWalker walker(source, signature);
  if (!walker.ReadArchiveHeader()) return end;
  const bool rar4 = signature.format == RarFormat::Rar4;
  // The header types of a file and of the end of the archive in each format.
  const uint64_t fileType = rar4 ? 0x74 : 2, endType = rar4 ? 0x7B : 5;
  for (uint64_t type = 0; rar4 ? walker.Next4(type) : walker.Next5(type);) {
    if (type == endType) {
      end.ending = RarEnding::EndBlock;
      return end;
    }
    if (type == fileType) ++end.files;
    if (walker.AtEnd()) {
      end.ending = RarEnding::Boundary;
      return end;
    }
  }
  return end;
}

std::optional<RarSignature> FindRarSignature(ByteSource& source) {
  const auto valid = [&](RarSignature candidate) { return BlockWalker(source, candidate).ReadArchiveHeader(); };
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
      if (valid(candidate)) return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace zarvo

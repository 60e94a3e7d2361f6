#pragma once
// Our own walk over the block structure of a RAR 4 or RAR 5 archive. libarchive does the
// unpacking, but it neither checks the CRC32 of stored entries nor notices an archive that ends
// early; this walk gives every file header's CRC and says whether the end-of-archive block is
// really there.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/byte_source.h"

namespace zarvo {

enum class RarFormat { Rar4, Rar5 };

struct RarSignature {
  int64_t offset = 0;
  RarFormat format = RarFormat::Rar4;
};

// The first RAR signature followed by a valid archive header: at the start of a plain archive,
// anywhere behind the program of a self-extracting one. Empty when there is none or the file
// cannot be read.
std::optional<RarSignature> FindRarSignature(ByteSource& source);

struct RarArchiveInfo {
  bool volume = false;            // one part of a multi-volume set
  bool encryptedHeaders = false;  // the headers themselves are encrypted
  bool solid = false;
};

struct RarFileHeader {
  bool encrypted = false;
  bool directory = false;
  bool link = false;   // symbolic link, hard link or file copy
  bool split = false;  // continued from or into another volume
  bool hasCrc = false;
  uint32_t crc = 0;
  uint64_t packSize = 0;
  uint64_t unpSize = 0;
  uint32_t hostOs = 0;  // as RAR 4 numbers it: 0 MS-DOS, 2 Windows, 3 Unix
  uint32_t dosTime = 0;
  uint32_t attributes = 0;
  uint32_t unpVer = 0;
  uint32_t method = 0x30;  // 0x30 stored .. 0x35 best
  int64_t dataOffset = 0;  // in the source
};

enum class RarBlock {
  File,       // the next file header
  End,        // the end-of-archive block
  Truncated,  // the source ends before the end-of-archive block
  Damaged,    // a header fails its CRC or cannot be parsed
};

class RarBlockWalker {
 public:
  RarBlockWalker(ByteSource& source, RarSignature signature);
  // Reads the archive header that follows the signature; false when it is damaged or cut.
  bool ReadArchiveHeader(RarArchiveInfo& info);
  // The next file header, passing over other blocks and each file's data.
  RarBlock Next(RarFileHeader& file);
  // size bytes at offset, through the cache of the headers (which holds what follows the header
  // read last); false when the source ends first or cannot be read.
  bool Fetch(int64_t offset, size_t size, std::vector<uint8_t>& out);

 private:
  RarBlock Next4(RarFileHeader& file);
  RarBlock Next5(RarFileHeader& file);
  RarBlock Read5(std::vector<uint8_t>& header, uint64_t& dataSize);

  ByteSource& source_;
  RarFormat format_;
  int64_t position_;
  std::vector<uint8_t> cache_;
  int64_t cacheOffset_ = 0;
};

}  // namespace zarvo

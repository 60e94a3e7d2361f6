#pragma once
// Our own look at the block structure of a RAR archive, for what the UnRAR library does not
// tell: which format an archive (or the archive inside a self-extracting program) is in, and
// whether a RAR 5 archive really ends with its end-of-archive block.
#include <cstdint>
#include <optional>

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

enum class RarEnding {
  EndBlock,  // an end-of-archive block
  Boundary,  // the file ends right behind an entry, without an end block
  Cut,       // the file ends inside a header or an entry's data, or (RAR 5) a header is damaged
};

struct RarBlocksEnd {
  RarEnding ending = RarEnding::Cut;
  int64_t files = 0;  // file headers passed on the way
};

// Walks the block structure of the archive at signature from its archive header to its end.
// Only RAR 5 headers are checked against their CRC: RAR 1.5 and 2.x file headers with a comment
// inside often fail theirs while the entry is sound.
RarBlocksEnd WalkRarBlocks(ByteSource& source, RarSignature signature);

}  // namespace zarvo

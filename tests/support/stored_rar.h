#pragma once
// Small RAR 4 archives of stored entries for tests, written as a packer writes them, with ways to
// spoil them: an entry whose data does not match its checksum, or the archive cut short.
#include <string>
#include <vector>

namespace zarvo::testing {

struct RarMember {
  std::string name;  // "\" between folders
  std::string data;
  bool damaged = false;  // the header's CRC32 does not match the data
};

// The whole archive: marker, archive header, one file header and its data per member, end block.
std::string StoredRar(const std::vector<RarMember>& members);

// Where member n (from 0) starts in StoredRar(members): its header's first byte.
size_t MemberOffset(const std::vector<RarMember>& members, size_t n);

}  // namespace zarvo::testing

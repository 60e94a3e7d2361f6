/*
 * Builds RAR archives in memory with the members' data uncompressed. StoredRar joins the marker,
 * the main header, a file header and the data for each member, and an end block. Headers are put
 * together low byte first without their checksum, which Block then puts in front. MemberOffset
 * repeats the size arithmetic without building anything, so a change to the layout must be made in
 * both.
 */
#include "stored_rar.h"

#include <array>
#include <cstdint>

namespace zarvo::testing {
namespace {

constexpr char kMarker[] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
constexpr size_t kArchiveHeaderSize = 13;
// The fixed fields in FileHeader take 30 bytes, and the checksum from Block adds 2.
constexpr size_t kFileHeaderFixedSize = 32;
constexpr uint32_t kArchiveAttribute = 0x20;

uint32_t Crc32(const std::string& bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (const unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void Put16(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// A block: its CRC16 (the low half of the CRC32 of everything after the field) comes first.
std::string Block(const std::string& afterCrc) {
  std::string block;
  Put16(block, Crc32(afterCrc) & 0xFFFF);
  return block + afterCrc;
}

std::string FileHeader(const RarMember& member) {
  std::string header;
  header += static_cast<char>(0x74);
  Put16(header, 0x8000);  // a long block: the data follows the header
  Put16(header, static_cast<uint32_t>(kFileHeaderFixedSize + member.name.size()));
  Put32(header, static_cast<uint32_t>(member.data.size()));  // packed
  Put32(header, static_cast<uint32_t>(member.data.size()));  // unpacked
  header += static_cast<char>(2);                            // written on Windows
  const uint32_t crc = Crc32(member.data);
  // The inverted value can never match the data, while sizes and header checksum stay valid, so a
  // reader can still go on to the next member.
  Put32(header, member.damaged ? ~crc : crc);
  Put32(header, 0x5A210000);  // 2025-01-01 00:00 in MS-DOS form
  header += static_cast<char>(20);
  header += static_cast<char>(0x30);  // stored
  Put16(header, static_cast<uint32_t>(member.name.size()));
  Put32(header, kArchiveAttribute);
  header += member.name;
  return Block(header);
}

}  // namespace

std::string StoredRar(const std::vector<RarMember>& members) {
  std::string archive(kMarker, sizeof kMarker);
  std::string main;
  main += static_cast<char>(0x73);
  Put16(main, 0);
  Put16(main, kArchiveHeaderSize);
  Put16(main, 0);
  Put32(main, 0);
  archive += Block(main);
  for (const RarMember& member : members) archive += FileHeader(member) + member.data;
  std::string end;
  end += static_cast<char>(0x7B);
  Put16(end, 0x4000);
  // The whole block: 2 bytes of checksum, 1 of type, 2 of flags and 2 of size.
  Put16(end, 7);
  return archive + Block(end);
}

// Gives where member n's header starts. After a first member GAME.EXE of 3000 bytes, n = 1 gives 7
// + 13 + 32 + 8 + 3000 = 3060. An n past the last member gives the start of the end block.
size_t MemberOffset(const std::vector<RarMember>& members, size_t n) {
  size_t offset = sizeof kMarker + kArchiveHeaderSize;
  for (size_t k = 0; k < n && k < members.size(); ++k)
    offset += kFileHeaderFixedSize + members[k].name.size() + members[k].data.size();
  return offset;
}

}  // namespace zarvo::testing

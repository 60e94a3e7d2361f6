#pragma once
// The per-entry header record that TRAR hands to its owner's events, as the classic unrar
// library's RARHeaderData carries it, filled from the UnRAR library's own header.
#include <cstdint>

namespace zarvo {

// Flags bit: the entry's data is encrypted.
inline constexpr uint32_t kRarFlagEncrypted = 4;
// Flags: all three bits set mark a folder entry.
inline constexpr uint32_t kRarDirectoryFlags = 0xE0;

struct RARHeaderData {
  wchar_t ArcName[260] = {};   // the volume the entry starts in
  wchar_t FileName[260] = {};  // the entry's path inside the archive, "\" between folders
  uint32_t Flags = 0;
  uint32_t PackSize = 0;
  uint32_t PackSizeHigh = 0;  // sizes past 4 GiB
  uint32_t UnpSize = 0;
  uint32_t UnpSizeHigh = 0;
  uint32_t HostOS = 0;    // 0 MS-DOS, 2 Windows, 3 Unix
  uint32_t FileCRC = 0;   // CRC32 of the unpacked data, from the entry's header
  uint32_t FileTime = 0;  // MS-DOS date and time
  uint32_t UnpVer = 0;    // RAR 1.5-4: version * 10 (15 .. 29); RAR 5: 50
  uint32_t Method = 0;    // 0x30 stored .. 0x35 best
  uint32_t FileAttr = 0;
};

}  // namespace zarvo

#pragma once
// CRC-32 as zip and RAR use it (reflected polynomial 0xEDB88320).
#include <cstddef>
#include <cstdint>

namespace zarvo {

// Continues a CRC over more bytes: Crc32(b, Crc32(a)) == Crc32(a + b). Start with 0.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t previous = 0);

}  // namespace zarvo

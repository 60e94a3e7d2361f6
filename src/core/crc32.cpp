#include "core/crc32.h"

#include <array>

#if defined(__i386__) || defined(__x86_64__)
#include <immintrin.h>
#define ZARVO_CRC32_FOLDING 1
#endif

namespace zarvo {
namespace {

// Eight tables let the loop take eight bytes per step: unpacking checks every byte it writes.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
  Tables t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (uint32_t i = 0; i < 256; ++i)
    for (size_t k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
  return t;
}

constexpr Tables kTables = MakeTables();

// c is the running register (inverted CRC).
uint32_t TableCrc(const uint8_t* data, size_t size, uint32_t c) {
  while (size >= 8) {
    const uint32_t low =
        c ^ (uint32_t{data[0]} | uint32_t{data[1]} << 8 | uint32_t{data[2]} << 16 | uint32_t{data[3]} << 24);
    c = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^ kTables[5][(low >> 16) & 0xFF] ^
        kTables[4][low >> 24] ^ kTables[3][data[4]] ^ kTables[2][data[5]] ^ kTables[1][data[6]] ^ kTables[0][data[7]];
    data += 8;
    size -= 8;
  }
  while (size-- > 0) c = kTables[0][(c ^ *data++) & 0xFF] ^ (c >> 8);
  return c;
}

#ifdef ZARVO_CRC32_FOLDING
// Carry-less multiplication folds 64 bytes per step, about ten times the tables' speed: a large
// stored file is checked in a fraction of the time its writing takes. The constants are powers
// of x modulo the polynomial (bit-reflected) for folding across 512 and 128 bits, the reduction
// from 128 to 64 bits, and the Barrett reduction to 32 bits.
constexpr size_t kFoldFrom = 64;

__attribute__((target("sse2,pclmul"))) __m128i FoldStep(__m128i value, __m128i constants, __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(value, constants, 0x00);
  const __m128i high = _mm_clmulepi64_si128(value, constants, 0x11);
  return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

__attribute__((target("sse2"))) __m128i Load(const uint8_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// size is at least kFoldFrom and a multiple of 16; c is the running register.
__attribute__((target("sse2,pclmul"))) uint32_t FoldedCrc(const uint8_t* data, size_t size, uint32_t c) {
  const __m128i across512 = _mm_set_epi64x(0x01C6E41596, 0x0154442BD4);
  const __m128i across128 = _mm_set_epi64x(0x00CCAA009E, 0x01751997D0);
  const __m128i to64 = _mm_set_epi64x(0, 0x0163CD6124);
  const __m128i barrett = _mm_set_epi64x(0x01F7011641, 0x01DB710641);

  __m128i x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(c)));
  __m128i x2 = Load(data + 16), x3 = Load(data + 32), x4 = Load(data + 48);
  data += 64;
  size -= 64;
  for (; size >= 64; data += 64, size -= 64) {
    x1 = FoldStep(x1, across512, Load(data));
    x2 = FoldStep(x2, across512, Load(data + 16));
    x3 = FoldStep(x3, across512, Load(data + 32));
    x4 = FoldStep(x4, across512, Load(data + 48));
  }
  x1 = FoldStep(x1, across128, x2);
  x1 = FoldStep(x1, across128, x3);
  x1 = FoldStep(x1, across128, x4);
  for (; size >= 16; data += 16, size -= 16) x1 = FoldStep(x1, across128, Load(data));

  // 128 bits to 64.
  const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, across128, 0x10));
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), to64, 0x00), _mm_srli_si128(x1, 4));
  // Barrett reduction to the 32-bit remainder.
  __m128i quotient = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10);
  quotient = _mm_clmulepi64_si128(_mm_and_si128(quotient, low32), barrett, 0x00);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(_mm_xor_si128(x1, quotient), 4)));
}

bool CanFold() {
  static const bool supported = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2") && __builtin_cpu_supports("pclmul");
  }();
  return supported;
}
#endif

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t previous) {
  uint32_t c = ~previous;
#ifdef ZARVO_CRC32_FOLDING
  if (size >= kFoldFrom && CanFold()) {
    const size_t folded = size & ~size_t{15};
    c = FoldedCrc(data, folded, c);
    data += folded;
    size -= folded;
  }
#endif
  return ~TableCrc(data, size, c);
}

}  // namespace zarvo

#include "core/crc32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvo {
namespace {

uint32_t Of(const std::string& text, uint32_t previous = 0) {
  return Crc32(reinterpret_cast<const uint8_t*>(text.data()), text.size(), previous);
}

TEST(Crc32, KnownValuesAndContinuation) {
  EXPECT_EQ(Of(""), 0u);
  EXPECT_EQ(Of("123456789"), 0xCBF43926u);
  EXPECT_EQ(Of("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  // Split at every point, including inside the eight-byte steps: the same CRC.
  const std::string text = "The quick brown fox jumps over the lazy dog";
  for (size_t cut = 0; cut <= text.size(); ++cut)
    EXPECT_EQ(Of(text.substr(cut), Of(text.substr(0, cut))), 0x414FA339u) << cut;
}

// One bit at a time, straight from the polynomial.
uint32_t BitwiseCrc(const std::vector<uint8_t>& data) {
  uint32_t c = ~0u;
  for (const uint8_t byte : data) {
    c ^= byte;
    for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

// Long runs go through the folding path on processors that have it: every length around its
// 16- and 64-byte steps, every start offset (unaligned loads), and runs continued in pieces.
TEST(Crc32, LongRunsMatchTheBitwiseDefinition) {
  std::vector<uint8_t> data(5000);
  uint32_t state = 12345;
  for (uint8_t& byte : data) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(state >> 24);
  }
  for (size_t offset = 0; offset < 16; ++offset) {
    for (size_t size : {size_t{63}, size_t{64}, size_t{65}, size_t{79}, size_t{80}, size_t{127}, size_t{128},
                        size_t{129}, size_t{1000}, size_t{4095}, size_t{4984}}) {
      const std::vector<uint8_t> run(data.begin() + offset, data.begin() + offset + size);
      EXPECT_EQ(Crc32(run.data(), run.size()), BitwiseCrc(run)) << offset << " " << size;
    }
  }
  for (size_t cut : {size_t{1}, size_t{64}, size_t{100}, size_t{2500}, size_t{4936}}) {
    const uint32_t first = Crc32(data.data(), cut);
    EXPECT_EQ(Crc32(data.data() + cut, data.size() - cut, first), BitwiseCrc(data)) << cut;
  }
  const std::vector<uint8_t> zeros(4096, 0), ones(4096, 0xFF);
  EXPECT_EQ(Crc32(zeros.data(), zeros.size()), BitwiseCrc(zeros));
  EXPECT_EQ(Crc32(ones.data(), ones.size()), BitwiseCrc(ones));
}

}  // namespace
}  // namespace zarvo

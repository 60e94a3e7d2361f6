#include "core/crc32.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace zarvo

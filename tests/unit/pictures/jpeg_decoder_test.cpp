/*
 * Checks DecodeJpeg on pictures encoded in memory, so no sample files are needed. Quarters makes a
 * picture with a different colour in each quarter, which lets a few sampled pixels show both the
 * right place and the right colour after scaling. The scale is passed either as a number or as a
 * function that picks it from the full size. Damaged input ends in one of two ways: a picture with
 * warnings, or a JpegError.
 */
#include "platform/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "test_jpeg.h"

namespace zarvo {
namespace {

using namespace std::string_literals;
using testing::EncodeTestJpeg;
using testing::NearColour;
using testing::QuarterColour;

std::vector<std::uint8_t> Quarters(int width, int height) {
  return EncodeTestJpeg(width, height, [=](int x, int y) { return QuarterColour(width, height, x, y); });
}

TEST(DecodeJpeg, ScalesWhileDecoding) {
  const auto data = Quarters(1023, 767);
  const struct {
    // Scaled sizes round up: 1023 / 2 = 511.5 gives 512, and 767 / 4 = 191.75 gives 192.
    int denominator, width, height;
  } cases[] = {{1, 1023, 767}, {2, 512, 384}, {4, 256, 192}};
  for (const auto& c : cases) {
    const DecodedImage image = DecodeJpeg(data, c.denominator);
    EXPECT_EQ(image.width, c.width) << "1/" << c.denominator;
    EXPECT_EQ(image.height, c.height) << "1/" << c.denominator;
    // Four bytes a pixel and no padding between rows. This is an ASSERT because the colour checks
    // below read from the same pixels.
    ASSERT_EQ(image.pixels.size(), static_cast<size_t>(c.width) * c.height * 4);
    EXPECT_TRUE(image.warnings.empty());
    // The middle of each quarter keeps its colour.
    const int x1 = c.width / 4, x2 = c.width * 3 / 4, y1 = c.height / 4, y2 = c.height * 3 / 4;
    EXPECT_TRUE(NearColour(image.Rgb(x1, y1), 0xFF0000)) << std::hex << image.Rgb(x1, y1);
    EXPECT_TRUE(NearColour(image.Rgb(x2, y1), 0x00FF00)) << std::hex << image.Rgb(x2, y1);
    EXPECT_TRUE(NearColour(image.Rgb(x1, y2), 0x0000FF)) << std::hex << image.Rgb(x1, y2);
    EXPECT_TRUE(NearColour(image.Rgb(x2, y2), 0xFFFFFF)) << std::hex << image.Rgb(x2, y2);
  }
}

TEST(DecodeJpeg, PixelsAreLaidOutAsADib) {
  // Blue, green, red, unused: what a 32-bit DIB holds.
  const DecodedImage image = DecodeJpeg(EncodeTestJpeg(16, 16, [](int, int) { return 0xFF0000; }), 1);
  // JPEG is lossy, so red may fall up to 7 short of 255 and the other two may rise to 8.
  EXPECT_GE(image.pixels[2], 0xF8);
  EXPECT_LE(image.pixels[1], 0x08);
  EXPECT_LE(image.pixels[0], 0x08);
}

TEST(SmallPictureScale, QuarterFrom400PixelsWide) {
  const struct {
    // Below 400 the scale is a half, from 400 on a quarter, so 399 decodes wider than 400: 399 / 2
    // rounds up to 200, while 400 / 4 is 100.
    int width, decodedWidth;
  } cases[] = {{200, 100}, {399, 200}, {400, 100}, {640, 160}, {1023, 256}};
  for (const auto& c : cases) {
    int seenWidth = 0, seenHeight = 0;
    const DecodedImage image = DecodeJpeg(Quarters(c.width, 96), [&](int width, int height) {
      seenWidth = width;
      seenHeight = height;
      return SmallPictureScale(width, height);
    });
    EXPECT_EQ(seenWidth, c.width) << "the choice sees the full size";
    EXPECT_EQ(seenHeight, 96);
    EXPECT_EQ(image.width, c.decodedWidth) << c.width;
  }
}

TEST(DecodeJpeg, CutFileStillDecodesWithAWarning) {
  const auto whole = Quarters(640, 480);
  // Keeps the first 60 percent of the bytes, so the header is whole and only picture data is lost.
  const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() * 6 / 10));
  const DecodedImage image = DecodeJpeg(cut, 2);
  EXPECT_EQ(image.width, 320);
  EXPECT_EQ(image.height, 240);
  ASSERT_FALSE(image.warnings.empty());
  EXPECT_EQ(image.warnings.front(), "Premature end of JPEG file");
  // At half scale this is the full picture's pixel (80, 80), high in the red quarter and so stored
  // well before the cut.
  EXPECT_TRUE(NearColour(image.Rgb(40, 40), 0xFF0000)) << "what was in the file is there";
}

TEST(DecodeJpeg, WhatIsNotAJpegIsAnError) {
  // The s suffix keeps the zero bytes; a plain literal would end the string after its fourth
  // character.
  const std::string bitmap = "BM6\x0c\0\0\0\0\0\0"s;
  const std::vector<std::uint8_t> data(bitmap.begin(), bitmap.end());
  try {
    DecodeJpeg(data, 1);
    FAIL() << "decoded a bitmap";
  } catch (const JpegError& error) {
    EXPECT_STREQ(error.what(), "Not a JPEG file: starts with 0x42 0x4d");
  }
  EXPECT_THROW(DecodeJpeg(std::vector<std::uint8_t>{}, 1), JpegError);
  // Cut inside the header: nothing to show at all.
  const auto whole = Quarters(64, 64);
  // Unlike the cut above, which only warns, 40 bytes do not even give the picture's size, so this
  // must throw.
  EXPECT_THROW(DecodeJpeg(std::span(whole).first(40), 1), JpegError);
}

TEST(DecodeJpeg, RefusesScalesItDoesNotOffer) {
  // The data is a good JPEG, so the error is about the argument and has a type of its own, not
  // JpegError.
  EXPECT_THROW(DecodeJpeg(Quarters(64, 64), 3), std::invalid_argument);
  EXPECT_THROW(DecodeJpeg(Quarters(64, 64), 0), std::invalid_argument);
}

}  // namespace
}  // namespace zarvo

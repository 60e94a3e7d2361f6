/*
 * Checks the slogan metafiles stored as WMF resources in two ways: by drawing them and measuring
 * the pixels they leave, and by walking their records and decoding the text bytes. Both tests run
 * once for each row of kSlogans and take the resource name from GetParam(). The suite registers
 * the menu font before its first case and releases it after the last.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>

#include "app/menu_font.h"
#include "ui/picture.h"
#include "ui/surface.h"

namespace zarvo {
namespace {

// Where the window shows the slogan.
constexpr int kSloganWidth = 220;
constexpr int kSloganHeight = 20;
constexpr COLORREF kGround = RGB(0, 0, 0);

struct SloganCase {
  const wchar_t* name;
  const wchar_t* letters;  // letters of the language that the line must show as such
};

constexpr SloganCase kSlogans[] = {
    {L"SLOGAN_E", L"e"},     {L"SLOGAN_C", L"ěýž"}, {L"SLOGAN_T", L"ıü"},
    {L"SLOGAN_R", L"îă"},    {L"SLOGAN_S", L"ýž"},
};

// Keeps just the low byte of each character, which is enough for the ASCII resource names that
// also become test names.
std::string Narrow(const wchar_t* text) {
  std::string narrow;
  for (; *text != 0; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

void PrintTo(const SloganCase& slogan, std::ostream* out) { *out << Narrow(slogan.name); }

class Slogan : public ::testing::TestWithParam<SloganCase> {
 protected:
  // The program registers its face before anything is drawn.
  static void SetUpTestSuite() { ASSERT_TRUE(RegisterMenuFont(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { ReleaseMenuFont(); }

  std::string Resource() const {
    const HINSTANCE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, GetParam().name, L"WMF");
    if (resource == nullptr) return {};
    auto data = static_cast<const char*>(LockResource(LoadResource(module, resource)));
    return std::string(data, SizeofResource(module, resource));
  }
};

TEST_P(Slogan, PlaysAsOneLineAcrossItsPicture) {
  const ui::Picture picture =
      ui::Picture::FromMetafileResource(GetModuleHandleW(nullptr), GetParam().name, L"WMF");
  ASSERT_TRUE(picture.IsMetafile());
  ui::Surface surface(kSloganWidth, kSloganHeight);
  surface.Fill(kGround);
  picture.Draw(surface.Dc(), surface.Bounds(), false);

  int inked = 0;
  // The rectangle starts inside out, so the first inked pixel sets all four sides. Its right and
  // bottom are the last inked column and row, not one past them.
  RECT ink{kSloganWidth, kSloganHeight, -1, -1};
  for (int y = 0; y < kSloganHeight; ++y) {
    for (int x = 0; x < kSloganWidth; ++x) {
      if (surface.Pixel(x, y) == kGround) continue;
      ++inked;
      ink = RECT{std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y),
                 std::max<LONG>(ink.right, x), std::max<LONG>(ink.bottom, y)};
    }
  }
  EXPECT_GT(inked, 200);
  // One line that fills most of the width and stays inside the picture.
  EXPECT_GT(ink.right - ink.left, kSloganWidth / 2) << "ink " << ink.left << ".." << ink.right;
  EXPECT_LT(ink.right, kSloganWidth - 1);
  EXPECT_GT(ink.bottom - ink.top, 6);
  EXPECT_LT(ink.bottom - ink.top, kSloganHeight - 1);
}

// Reads the text back the way GDI does: the bytes of ExtTextOut in the code page of the character
// set of the font the metafile creates.
TEST_P(Slogan, WritesItsLettersInTheCodePageOfItsFont) {
  const std::string wmf = Resource();
  ASSERT_GT(wmf.size(), 22u + 18u);
  uint32_t key = 0;
  std::memcpy(&key, wmf.data(), 4);
  ASSERT_EQ(key, 0x9AC6CDD7u);

  int charset = -1;
  std::string text;
  for (size_t at = 22 + 18; at + 6 <= wmf.size();) {
    uint32_t words = 0;
    uint16_t function = 0;
    std::memcpy(&words, wmf.data() + at, 4);
    std::memcpy(&function, wmf.data() + at + 4, 2);
    // The size counts 16-bit words and includes the six bytes of size and function, so 3 is the
    // smallest; a 0 would keep the loop in place.
    ASSERT_GE(words, 3u);
    ASSERT_LE(at + 2 * words, wmf.size());
    const char* params = wmf.data() + at + 6;
    // Five 16-bit fields and three flag bytes come before the charset: 10 + 3 = 13. Read as
    // unsigned, a value such as 238 cannot fall below the 0 tested later.
    if (function == 0x02FB) charset = static_cast<unsigned char>(params[13]);  // lfCharSet
    if (function == 0x0A32) {
      int16_t count = 0;
      uint16_t options = 0;
      std::memcpy(&count, params + 4, 2);
      std::memcpy(&options, params + 6, 2);
      // Two coordinates, the count and the options take 8 bytes; an opaque or clipped text has a
      // rectangle of 8 more before its letters.
      const size_t skip = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0 ? 16 : 8;
      text.assign(params + skip, count);
    }
    at += 2 * words;
  }
  ASSERT_GE(charset, 0);
  ASSERT_FALSE(text.empty());
  CHARSETINFO info{};
  // TCI_SRCCHARSET wants the charset value itself in the pointer argument, not the address of one.
  ASSERT_TRUE(TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(charset)), &info,
                                   TCI_SRCCHARSET));
  std::wstring wide(text.size(), L'\0');
  // An invalid byte makes the conversion return 0, which empties wide and fails the letter checks
  // below.
  wide.resize(MultiByteToWideChar(info.ciACP, MB_ERR_INVALID_CHARS, text.data(),
                                  static_cast<int>(text.size()), wide.data(),
                                  static_cast<int>(wide.size())));
  for (const wchar_t* letter = GetParam().letters; *letter != 0; ++letter) {
    EXPECT_NE(wide.find(*letter), std::wstring::npos) << "code page " << info.ciACP;
  }
}

INSTANTIATE_TEST_SUITE_P(Artwork, Slogan, ::testing::ValuesIn(kSlogans),
                         [](const auto& info) { return Narrow(info.param.name); });

}  // namespace
}  // namespace zarvo

/*
 * Checks RegKey by writing values through one key object and reading them through another. A
 * ScratchRegistry at the top of each test stands in for the real hives while it lives, and the
 * last test shows that nothing written under it stays behind.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include "scratch.h"

namespace zarvo {
namespace {

TEST(RegKey, ReadsWhatWasWrittenAndTellsTypesApart) {
  testing::ScratchRegistry scratch;
  const RegKey key = RegKey::Create(HKEY_CURRENT_USER, L"\\Software\\Zarvo\\Test");
  ASSERT_TRUE(key.IsOpen());
  key.WriteString(L"Name", L"Příliš žluťoučký kůň");
  key.WriteDword(L"Number", 145);
  key.WriteBinary(L"Bytes", {0x91, 0, 0, 0});

  // Opened without the leading backslash used above: both spellings reach the same key.
  const RegKey again = RegKey::Open(HKEY_CURRENT_USER, L"Software\\Zarvo\\Test");
  EXPECT_EQ(again.ReadString(L"Name"), L"Příliš žluťoučký kůň");
  // A number is not turned into text; asked for as a string, it reads as no value.
  EXPECT_EQ(again.ReadString(L"Number"), std::nullopt);
  EXPECT_EQ(again.ReadValue(L"Number")->type, static_cast<DWORD>(REG_DWORD));
  const auto bytes = again.ReadValue(L"Bytes");
  EXPECT_EQ(bytes->type, static_cast<DWORD>(REG_BINARY));
  EXPECT_EQ(bytes->data, (std::vector<uint8_t>{0x91, 0, 0, 0}));
  EXPECT_EQ(again.ReadValue(L"Missing"), std::nullopt);
}

TEST(RegKey, MissingKeysReadAsEmpty) {
  testing::ScratchRegistry scratch;
  EXPECT_FALSE(RegKey::Open(HKEY_CURRENT_USER, L"\\Software\\Nowhere").IsOpen());
  // A key that does not exist gives the fallback passed last.
  EXPECT_EQ(ReadRegistryString(HKEY_CLASSES_ROOT, L"\\ThemeFile\\Shell\\Open\\Command", L""), L"");
}

TEST(ScratchRegistry, KeepsTestsOffTheRealHives) {
  {
    // The inner block ends the scratch registry before the check, so a value that had gone to the
    // real hive would still be found there.
    testing::ScratchRegistry scratch;
    RegKey::Create(HKEY_LOCAL_MACHINE, L"Software\\ZarvoLeakCheck").WriteString(L"v", L"1");
  }
  EXPECT_FALSE(RegKey::Open(HKEY_LOCAL_MACHINE, L"Software\\ZarvoLeakCheck").IsOpen());
}

}  // namespace
}  // namespace zarvo

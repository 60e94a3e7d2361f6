/*
 * Pins down which entry names SafeEntryPath turns into a relative Windows path and which it
 * answers with no value. One table pairs accepted names with their exact paths, the other lists
 * names that must be refused.
 */
#include "core/archive_names.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(SafeEntryPath, KeepsNamesInsideTheTarget) {
  const struct {
    const wchar_t* name;
    const wchar_t* path;
  } cases[] = {
      {L"GAME.EXE", L"GAME.EXE"},
      {L"DATA/LEVEL1.DAT", L"DATA\\LEVEL1.DAT"},
      {L"DATA\\SUB\\X", L"DATA\\SUB\\X"},
      {L"a//b/./c/", L"a\\b\\c"},
      {L".hidden", L".hidden"},
      {L"..file", L"..file"},
      {L"file..txt", L"file..txt"},
      {L"CONSOLE.TXT", L"CONSOLE.TXT"},
      {L"COM10", L"COM10"},
      {L"Čeština/ž.txt", L"Čeština\\ž.txt"},
  };
  for (const auto& c : cases) {
    const auto path = SafeEntryPath(c.name);
    ASSERT_TRUE(path.has_value()) << c.name;
    EXPECT_EQ(*path, c.path) << c.name;
  }
}

TEST(SafeEntryPath, RefusesEveryWayOut) {
  // COM1 is refused while COM10 above is accepted, so a device name must match as a whole, not as
  // a prefix. The \x01 literal is split because \x01b would be read as one hex escape.
  const wchar_t* refused[] = {
      L"", L".", L"./", L"..", L"../x", L"..\\x", L"a/../../x", L"a\\..\\..\\x", L"a/..",
      L"/etc/passwd", L"\\x", L"\\\\server\\share\\x", L"//server/share/x", L"\\\\?\\C:\\x",
      L"C:\\x", L"C:/x", L"C:x", L"x:stream", L"a/b:c/d",
      L".. /x", L"../ x", L"...\\x", L"a/x.", L"a /b",
      L"NUL", L"nul.txt", L"CON", L"a/aux.dat", L"COM1", L"lpt9.log", L"PRN ", L"conin$",
      L"a\x01" L"b", L"a<b", L"a|b", L"a?b", L"a*b", L"a\"b",
  };
  for (const wchar_t* name : refused) EXPECT_FALSE(SafeEntryPath(name).has_value()) << name;
}

}  // namespace
}  // namespace zarvo

/*
 * Checks two functions that keep a relative name inside a folder. ResolveInside joins a base and a
 * name, resolves "." and ".." and returns the full path or nothing; StaysInsideFolder judges a
 * name alone, without a base. The paths are plain text, and the tests create none of them.
 */
#include "core/contained_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zarvo {
namespace {

struct Case {
  const wchar_t* base;
  const wchar_t* relative;
  // Whether the result may be the base itself, which is where "." and "SAVE\.." lead.
  bool mayBeBase;
  std::optional<std::wstring> expected;
};

TEST(ResolveInside, StaysInsideItsFolderOrGivesNothing) {
  // Climbing is judged step by step, not by the final path: "SAVE\..\..\X\A.CFG" would end inside
  // C:\GAMES\X, but its depth runs 1, 0, -1 and it is refused. A leading backslash is dropped
  // before joining, and forward slashes separate as well.
  const Case cases[] = {
      {L"C:\\GAMES\\X", L"SAVE\\A.CFG", false, L"C:\\GAMES\\X\\SAVE\\A.CFG"},
      {L"C:\\GAMES\\X\\", L"\\SAVE\\A.CFG", false, L"C:\\GAMES\\X\\SAVE\\A.CFG"},
      {L"C:\\GAMES\\X", L"SAVE\\..\\A.CFG", false, L"C:\\GAMES\\X\\A.CFG"},
      {L"C:\\GAMES\\X", L".\\SAVE/./B.CFG", false, L"C:\\GAMES\\X\\SAVE\\B.CFG"},
      {L"C:\\", L"GAMES\\X", false, L"C:\\GAMES\\X"},
      // Climbing out, or landing on the folder itself where that is not allowed.
      {L"C:\\GAMES\\X", L"..\\Y", false, std::nullopt},
      {L"C:\\GAMES\\X", L"SAVE\\..\\..\\X\\A.CFG", false, std::nullopt},
      {L"C:\\", L"..\\WINDOWS", false, std::nullopt},
      {L"C:\\GAMES\\X", L"SAVE\\..", false, std::nullopt},
      {L"C:\\GAMES\\X", L"SAVE\\..", true, L"C:\\GAMES\\X"},
      {L"C:\\GAMES\\X", L"", false, std::nullopt},
      {L"C:\\GAMES\\X", L".", true, L"C:\\GAMES\\X"},
      // Shapes the platform reads in its own way.
      {L"C:\\GAMES\\X", L"...\\A.CFG", false, std::nullopt},
      {L"C:\\GAMES\\X", L".. \\A.CFG", false, std::nullopt},
      {L"C:\\GAMES\\X", L"D:\\A.CFG", false, std::nullopt},
      {L"C:\\GAMES\\X", L"A.CFG:stream", false, std::nullopt},
      {L"", L"A.CFG", false, std::nullopt},
      {L"\\\\SERVER\\SHARE", L"A\\B", false, L"\\\\SERVER\\SHARE\\A\\B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveInside(c.base, c.relative, c.mayBeBase), c.expected)
        << ::testing::PrintToString(std::wstring(c.base)) << " + "
        << ::testing::PrintToString(std::wstring(c.relative));
  }
}

TEST(StaysInsideFolder, RelativeNamesWithoutClimbing) {
  // Stricter than ResolveInside about the start: a leading slash or backslash is refused here.
  // "C:WINDOWS" is refused too, since Windows reads it from the current folder of that drive.
  // Names made up of dots and spaces fail, while a dot within a name, as in "Rally.v2", is fine.
  const struct {
    const wchar_t* name;
    bool inside;
  } cases[] = {
      {L"Rally", true},
      {L"Zarvo\\Rally 2", true},
      {L"Rally.v2", true},
      {L"..", false},
      {L"..\\Startup", false},
      {L"Rally\\..\\..\\x", false},
      {L"Rally/../../x", false},
      {L". .", false},
      {L"...", false},
      {L"C:\\WINDOWS", false},
      {L"C:WINDOWS", false},
      {L"\\WINDOWS", false},
      {L"/WINDOWS", false},
      {L"\\\\server\\share", false},
      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(StaysInsideFolder(c.name), c.inside) << c.name;
}

}  // namespace
}  // namespace zarvo

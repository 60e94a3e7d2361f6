/*
 * Checks which program paths RunsFromAnyOf counts as lying in one of a list of folders. Every row
 * runs against the same list, whose entries differ in letter case and in whether they end with a
 * backslash.
 */
#include "core/install_work.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(RunsFromAnyOf, InsideOneOfTheFoldersWhateverTheirTrailingBackslashOrLetterCase) {
  // The empty entry must match nothing: taken as a prefix it would fit any path, and the row under
  // Program Files would turn true.
  const std::vector<std::wstring> folders = {L"E:\\DEMOS\\ZABA", L"C:\\users\\root\\Temp\\", L"", L"C:\\windows"};
  const struct {
    const wchar_t* image;
    bool inside;
  } cases[] = {
      {L"E:\\DEMOS\\ZABA\\SETUP.EXE", true},
      {L"E:\\DEMOS\\ZABA\\DISK1\\INSTALL.EXE", true},
      {L"C:\\USERS\\ROOT\\TEMP\\~nsu.tmp\\Au_.exe", true},
      {L"C:\\windows\\system32\\msiexec.exe", true},
      {L"E:\\DEMOS\\ZABA2\\SETUP.EXE", false},  // a sibling whose name starts alike
      {L"C:\\windows", false},                  // the folder itself is no program in it
      {L"C:\\Program Files (x86)\\Kvák Studio\\Žabí skok\\ZABA.EXE", false},
      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RunsFromAnyOf(c.image, folders), c.inside) << c.image;
  EXPECT_FALSE(RunsFromAnyOf(L"C:\\X.EXE", {}));
}

}  // namespace
}  // namespace zarvo

#include "install/install_record.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/files.h"
#include "scratch.h"

namespace zarvo {
namespace {

// The older menus' settings files are looked for once in a read-ahead run, and afresh in the next
// one and at every call without read-ahead, so a file that came or went since is seen.
TEST(InstallRecords, OlderSettingsFilesAreLookedForOncePerReadAheadRun) {
  testing::ScratchFolder dir;
  const IniFile settings(dir.Path() + L"zarvo.ini");
  const std::wstring root = dir.Path() + L"root\\zarvo.ini", windows = dir.Path() + L"WINDOWS\\zarvo.ini";
  std::map<std::wstring, int> looks;
  const auto exists = [&looks](const std::wstring& path) {
    ++looks[path];
    return FileExists(path);
  };
  using Looks = std::map<std::wstring, int>;

  InstallRecords records(settings, L"0700", root, windows, exists);
  records.ReadSectionAhead();
  EXPECT_EQ(records.RecordedDir(L"Game"), L"");
  EXPECT_EQ(records.RecordedDir(L"Other"), L"");
  EXPECT_EQ(looks, (Looks{{root, 1}}));

  dir.WriteFile(L"root\\zarvo.ini", "[CD0700]\r\nOther=C:\\OTHER\r\n");
  dir.WriteFile(L"WINDOWS\\zarvo.ini", "[CD0700]\r\nGame=C:\\GAME\r\n");
  records.ReadSectionAhead();
  EXPECT_EQ(records.RecordedDir(L"Game"), L"C:\\GAME");
  EXPECT_EQ(records.RecordedDir(L"Third"), L"");
  EXPECT_EQ(looks, (Looks{{root, 2}, {windows, 1}}));

  const InstallRecords unread(settings, L"0700", root, windows, exists);
  ASSERT_TRUE(DeleteFileW(windows.c_str()));
  EXPECT_EQ(unread.RecordedDir(L"Game"), L"");
  dir.WriteFile(L"WINDOWS\\zarvo.ini", "[CD0700]\r\nGame=C:\\GAME\r\n");
  EXPECT_EQ(unread.RecordedDir(L"Game"), L"C:\\GAME");
}

}  // namespace
}  // namespace zarvo

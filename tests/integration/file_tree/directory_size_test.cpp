// Measuring a folder tree as the uninstall flow does before it asks about a large deletion.
#include "uninstall/directory_size.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <winioctl.h>

#include <cstdint>
#include <string>

#include "scratch.h"
#include "test_link.h"

namespace zarvo::testing {
namespace {

// A file of that size whose bytes take no room on the disk.
void WriteSparse(const std::wstring& path, int64_t size) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD returned = 0;
  // Marked sparse before it grows, so that the length set below needs no disk space for its empty
  // range.
  DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
  LARGE_INTEGER end;
  end.QuadPart = size;
  // SetEndOfFile puts the end at the current file position, so the pointer has to be moved first.
  EXPECT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
  EXPECT_TRUE(SetEndOfFile(file));
  CloseHandle(file);
}

TEST(DirectorySize, EmptyTreeIsZero) {
  ScratchFolder tree;
  CreateDirectoryW((tree.Path() + L"A").c_str(), nullptr);
  CreateDirectoryW((tree.Path() + L"A\\B").c_str(), nullptr);
  EXPECT_EQ(DirectorySize(tree.Path()), 0);
}

TEST(DirectorySize, CountsEveryFileBelowButNothingBehindALink) {
  ScratchFolder tree, outside;
  tree.WriteFile(L"GAME.EXE", std::string(1000, 'x'));
  const std::wstring hidden = tree.WriteFile(L"Data\\Maps\\M1.MAP", std::string(234, 'm'));
  // Files with these attributes must count like others; without them the total would be 1000
  // instead of 1234.
  SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY);
  tree.WriteFile(L"Data\\EMPTY.DAT");
  outside.WriteFile(L"Big\\BIG.DAT", std::string(5000, 'b'));
  // Declared after both scratch folders, so the link is removed before they are. If it were
  // followed, its 5000 bytes would make the total 6234.
  const TestLink link(LinkKind::Folder, tree.Path() + L"Data\\Elsewhere", outside.Path() + L"Big");
  ASSERT_TRUE(link.Made());
  // With and without the trailing backslash.
  EXPECT_EQ(DirectorySize(tree.Path()), 1234);
  EXPECT_EQ(DirectorySize(tree.Path() + L"Data"), 234);
}

TEST(DirectorySize, TreesPastTwoGigabytesDoNotWrap) {
  ScratchFolder tree;
  // 1.5 GiB, or 1,610,612,736 bytes: each file fits a signed 32-bit number, but two make
  // 3,221,225,472, past its limit of 2,147,483,647.
  constexpr int64_t kPart = 1536LL * 1024 * 1024;
  CreateDirectoryW((tree.Path() + L"Movies").c_str(), nullptr);
  WriteSparse(tree.Path() + L"INTRO.AVI", kPart);
  WriteSparse(tree.Path() + L"Movies\\OUTRO.AVI", kPart + 7);
  tree.WriteFile(L"Movies\\README.TXT", "12345");
  // The 12 is the 7 extra bytes of the second film plus the 5 of the text file, so small files
  // must still be added exactly beyond the 32-bit range.
  EXPECT_EQ(DirectorySize(tree.Path()), 2 * kPart + 12);
}

}  // namespace
}  // namespace zarvo::testing

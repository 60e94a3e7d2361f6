// What an earlier install left read-only in the destination does not stop a new
// unpacking.
#include "unpack_fixture.h"

namespace zarvo::testing {
namespace {

// A missing file gives INVALID_FILE_ATTRIBUTES, which differs from the archive bit alone, so a
// cleared case cannot pass on a lost file.
DWORD Attributes(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

TEST_F(UnpackTest, ReadOnlyLeftoversAreOverwritten) {
  target.WriteFile(L"GAME\\GAME.EXE", "old");
  target.WriteFile(L"GAME\\DATA\\LEVEL1.DAT", "old level");
  // Set after the writing, since the CREATE_ALWAYS in WriteFile is refused on a file that is
  // already read-only.
  SetFileAttributesW((destination + L"\\GAME.EXE").c_str(), FILE_ATTRIBUTE_READONLY);
  SetFileAttributesW((destination + L"\\DATA\\LEVEL1.DAT").c_str(), FILE_ATTRIBUTE_READONLY);
  Offer(kFullsPage, {{"GAME.EXE", "new game"}, {"DATA\\LEVEL1.DAT", "new level"}});
  form.ShowUnpackWindow();

  // A question about overwriting would be recorded here as well, so the files must be replaced
  // without asking.
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(Unpacked("GAME.EXE"), "new game");
  EXPECT_EQ(Unpacked("DATA\\LEVEL1.DAT"), "new level");
}

TEST_F(UnpackTest, RemoveReadOnlyClearsPlainAndReadOnlyFilesAndLeavesHiddenAndSystemOnes) {
  struct Case {
    const wchar_t* file;
    DWORD set;
    bool cleared;  // archive alone afterwards; else as the system reported it
                   // before
  };
  const std::vector<Case> cases{
      {L"PLAIN.TXT", FILE_ATTRIBUTE_NORMAL, true},
      {L"LOCKED.TXT", FILE_ATTRIBUTE_READONLY, true},
      {L"SUB\\DEEP\\LOCKED.TXT", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE, true},
      {L"HIDDEN.TXT", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false},
      {L"SUB\\SYSTEM.TXT", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY, false},
  };
  std::vector<DWORD> before;
  for (const Case& c : cases) {
    const std::wstring path = target.WriteFile(std::wstring(L"GAME\\") + c.file);
    SetFileAttributesW(path.c_str(), c.set);
    // Read back instead of taken from set, as the file system may report other bits than it was
    // given.
    before.push_back(Attributes(path));
  }
  // Without the trailing backslash, as DestinationDir holds it.
  form.RemoveReadOnly(destination);
  for (size_t n = 0; n < cases.size(); ++n) {
    // SUB\DEEP\LOCKED.TXT goes from 0x21 (read-only and archive) to 0x20, which also shows that
    // nested folders are walked.
    const DWORD expected = cases[n].cleared ? FILE_ATTRIBUTE_ARCHIVE : before[n];
    EXPECT_EQ(Attributes(destination + L"\\" + cases[n].file), expected) << cases[n].file;
    // The hidden and system files are still read-only here; this lifts it before the scratch
    // folder is deleted.
    SetFileAttributesW((destination + L"\\" + cases[n].file).c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

}  // namespace
}  // namespace zarvo::testing

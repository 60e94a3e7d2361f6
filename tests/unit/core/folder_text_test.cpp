/*
 * Checks the folder text helpers: splitting a path into parts, folding different spellings of one
 * folder into a single form, and recognising a path that names a whole volume. The volume check
 * takes folded text, so folding comes first. All of it works on strings without touching the disk.
 */
#include "core/folder_text.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(PathParts, EveryPartBetweenSeparatorsEmptyOnesToo) {
  using Parts = std::vector<std::wstring>;
  EXPECT_EQ(PathParts(L"C:\\GAMES\\"), (Parts{L"C:", L"GAMES", L""}));
  EXPECT_EQ(PathParts(L"a/b\\\\c"), (Parts{L"a", L"b", L"", L"c"}));
  EXPECT_EQ(PathParts(L""), Parts{L""});
}

// Windows ignores dots and spaces at the end of a name, so they are dropped from every part, and a
// part made only of dots disappears. Drive roots keep their backslash, and a bare C: gains one.
TEST(FoldFolderSpelling, OneSpellingPerFolder) {
  const struct {
    const wchar_t* full;
    const wchar_t* folded;
  } cases[] = {
      {L"C:\\GAMES\\RALLY", L"C:\\GAMES\\RALLY"},
      {L"C:\\GAMES\\RALLY\\", L"C:\\GAMES\\RALLY"},
      {L"C:\\\\GAMES\\\\RALLY\\\\", L"C:\\GAMES\\RALLY"},
      {L"C:\\WINDOWS.", L"C:\\WINDOWS"},
      {L"C:\\WINDOWS. . \\", L"C:\\WINDOWS"},
      {L"C:\\WINDOWS. \\SYSTEM . \\", L"C:\\WINDOWS\\SYSTEM"},
      {L"C:\\...\\", L"C:\\"},
      {L"C:\\", L"C:\\"},
      {L"C:", L"C:\\"},
      {L"C:\\\\", L"C:\\"},
      {L"C:/Program Files/", L"C:\\Program Files"},
      {L"\\\\?\\C:\\WINDOWS\\", L"C:\\WINDOWS"},
      {L"\\\\?\\C:\\", L"C:\\"},
      {L"\\\\?\\UNC\\server\\share\\x", L"\\\\server\\share\\x"},
      {L"\\\\server\\share\\", L"\\\\server\\share"},
      {L"\\\\.\\C:\\x", L"C:\\x"},
      {L"\\GAMES\\", L"\\GAMES"},
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldFolderSpelling(c.full), c.folded) << c.full;
}

// A share is still a whole volume; one more part, as in \\server\share\x, makes it a folder. Empty
// text counts as whole too.
TEST(IsWholeVolume, DrivesSharesAndRootsOnly) {
  const struct {
    const wchar_t* folded;
    bool whole;
  } cases[] = {
      {L"C:\\", true},
      {L"C:", true},
      {L"\\", true},
      {L"", true},
      {L"\\\\server\\share", true},
      {L"\\\\server", true},
      {L"\\\\server\\share\\x", false},
      {L"C:\\GAMES", false},
      {L"\\GAMES", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWholeVolume(c.folded), c.whole) << c.folded;
}

}  // namespace
}  // namespace zarvo

/*
 * Checks the string functions that take apart paths, command lines and lists, by exact expected
 * results. GetCommandDir also asks whether files exist, so its fixture answers from a set of names
 * that a test fills before it calls Dir.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <set>

namespace zarvo {
namespace {

using List = std::vector<std::wstring>;

TEST(AddBackslash, AppendsOnlyWhenMissing) {
  EXPECT_EQ(AddBackslash(L"C:\\GAMES"), L"C:\\GAMES\\");
  EXPECT_EQ(AddBackslash(L"C:\\"), L"C:\\");
  // Empty stays empty: a lone backslash would turn "no folder" into the root of the current drive.
  EXPECT_EQ(AddBackslash(L""), L"");
}

TEST(SplitList, FirstSeparatorKindWinsAndEntriesStayExact) {
  // One kind of separator splits a text: "a,b;c" breaks at the comma and keeps "b;c" whole. Empty
  // entries survive, so "x," gives two, yet an empty text gives none.
  const struct {
    const wchar_t* text;
    List entries;
  } cases[] = {
      {L"", {}},
      {L"a,b;c", {L"a", L"b;c"}},
      {L"a;b:c", {L"a", L"b:c"}},
      {L"GAME.EXE:Quake", {L"GAME.EXE", L"Quake"}},
      {L"plain", {L"plain"}},
      {L"x,,y", {L"x", L"", L"y"}},
      {L"x,", {L"x", L""}},
      {L" a , b", {L" a ", L" b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitList(c.text), c.entries) << c.text;
}

TEST(StripQuotes, RemovesOnlyDoubleQuotes) {
  EXPECT_EQ(StripQuotes(L"\"C:\\My Game\\x.exe\" 'a'"), L"C:\\My Game\\x.exe 'a'");
}

TEST(BeforeColon, CutsAtFirstColon) {
  EXPECT_EQ(BeforeColon(L"C:\\GAME.EXE"), L"C");
  EXPECT_EQ(BeforeColon(L"GAME.EXE"), L"GAME.EXE");
  EXPECT_EQ(BeforeColon(L"a:b:c"), L"a");
}

TEST(CutAfterExtension, KeepsProgramNameOfCommandLine) {
  EXPECT_EQ(CutAfterExtension(L"GAME.EXE -window"), L"GAME.EXE");
  EXPECT_EQ(CutAfterExtension(L"MY GAME.EXE"), L"MY GAME.EXE");
  EXPECT_EQ(CutAfterExtension(L"GAME.EXE"), L"GAME.EXE");
  // The last dot belongs to an argument, so nothing is cut.
  EXPECT_EQ(CutAfterExtension(L"GAME.EXE +set cfg.txt"), L"GAME.EXE +set cfg.txt");
  // Without a dot there is no extension to cut after, so the space alone ends nothing.
  EXPECT_EQ(CutAfterExtension(L"RUN ME"), L"RUN ME");
}

TEST(ParentDir, DropsLastComponent) {
  EXPECT_EQ(ParentDir(L"C:\\GAMES\\QUAKE\\"), L"C:\\GAMES");
  // The result carries no trailing backslash. Windows reads a bare "C:" as the drive's current
  // folder, so a caller that means the root must add the backslash again.
  EXPECT_EQ(ParentDir(L"C:\\GAMES"), L"C:");
  EXPECT_EQ(ParentDir(L"C:\\"), L"C:");
  EXPECT_EQ(ParentDir(L"GAMES"), L"");
  EXPECT_EQ(ParentDir(L""), L"");
}

// Windows controls draw "&&" as one ampersand and take a single one as the mark of an access key.
// Runs of two or more are left as they are, so "&&&" keeps its three.
TEST(DoubleAmpersands, DoublesOnlyLoneAmpersands) {
  EXPECT_EQ(DoubleAmpersands(L"Tom & Jerry"), L"Tom && Jerry");
  EXPECT_EQ(DoubleAmpersands(L"A&&B"), L"A&&B");
  EXPECT_EQ(DoubleAmpersands(L"a&b&c"), L"a&&b&&c");
  EXPECT_EQ(DoubleAmpersands(L"&"), L"&&");
  EXPECT_EQ(DoubleAmpersands(L"&&&"), L"&&&");
}

class GetCommandDirTest : public ::testing::Test {
 protected:
  // Stands for the disk. The lookup reads it at each call, so a test may replace it between two
  // calls of Dir.
  std::set<std::wstring> files;
  std::wstring Dir(const std::wstring& command) {
    return GetCommandDir(command, [this](const std::wstring& f) { return files.count(f) > 0; });
  }
};

TEST_F(GetCommandDirTest, WithoutArgumentsTakesFolderPart) {
  EXPECT_EQ(Dir(L""), L"");
  EXPECT_EQ(Dir(L"C:\\GAMES\\QUAKE\\UNINST.EXE"), L"C:\\GAMES\\QUAKE\\");
  EXPECT_EQ(Dir(L"\"C:\\GAMES\\UN.EXE\""), L"C:\\GAMES\\");
  EXPECT_EQ(Dir(L"D:SETUP.EXE"), L"D:");
  // A bare program name has no folder part and falls back to the root of C:, unlike the empty
  // command, which stays empty.
  EXPECT_EQ(Dir(L"UNINST.EXE"), L"C:\\");
}

TEST_F(GetCommandDirTest, WithArgumentsNeedsAnExistingProgram) {
  files = {L"C:\\Program Files\\Game\\uninst.exe"};
  EXPECT_EQ(Dir(L"\"C:\\Program Files\\Game\\uninst.exe\" -f log.txt"), L"C:\\Program Files\\Game\\");
  // No candidate exists, so the folder part is not trusted to be one and the fallback is used.
  EXPECT_EQ(Dir(L"C:\\Missing Dir\\uninst.exe -f"), L"C:\\");
}

TEST_F(GetCommandDirTest, LaterExtensionThatExistsWins) {
  // The candidate runs from the start of the command up to each extension found.
  files = {L"C:\\A\\RUN.EXE", L"C:\\A\\RUN.EXE C:\\B\\GO.BAT"};
  // Both candidates exist and the longer one wins; its folder part runs up to the last backslash,
  // spaces and all. With just RUN.EXE on the disk, the shorter candidate decides.
  EXPECT_EQ(Dir(L"C:\\A\\RUN.EXE C:\\B\\GO.BAT x"), L"C:\\A\\RUN.EXE C:\\B\\");
  files = {L"C:\\A\\RUN.EXE"};
  EXPECT_EQ(Dir(L"C:\\A\\RUN.EXE C:\\B\\GO.BAT x"), L"C:\\A\\");
}

}  // namespace
}  // namespace zarvo

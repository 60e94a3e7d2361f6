/*
 * Checks how command and document strings are split into a file and its arguments, how a command
 * is put together again for starting a process, which paths count as music and what an install
 * batch contains. The splitter receives its file-existence test as a callable, so a fixed set of
 * paths stands in for the disk. Nothing is launched or written; only the resulting text is
 * compared.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <set>

#include "core/install_batch.h"

namespace zarvo {
namespace {

TEST(SplitCommand, ProgramIsTheLongestExistingFileAndTheRestAreArguments) {
  // C:\Program is listed beside a longer path that begins with it, so a splitter that stopped at
  // the first existing prefix would fail the first two rows.
  const std::set<std::wstring> files{L"C:\\Program", L"C:\\Program Files\\Game\\GAME.EXE", L"E:\\TOOLS\\X.EXE",
                                     L"E:\\Themes\\Desktop Themes\\Desktop Themes.exe"};
  const auto exists = [&](const std::wstring& f) { return files.count(f) > 0; };
  // Quotes settle the program without an existence match, and an unclosed quote runs to the end.
  // Spacing inside the arguments is kept, as in "a b  c".
  const struct {
    const wchar_t* command;
    CommandParts parts;
  } cases[] = {
      {L"C:\\Program Files\\Game\\GAME.EXE -window", {L"C:\\Program Files\\Game\\GAME.EXE", L"-window"}},
      {L"C:\\Program Files\\Game\\GAME.EXE", {L"C:\\Program Files\\Game\\GAME.EXE", L""}},
      {L"E:\\TOOLS\\X.EXE a b  c", {L"E:\\TOOLS\\X.EXE", L"a b  c"}},
      {L"E:\\Themes\\Desktop Themes\\Desktop Themes.exe \"E:\\Themes\\Rally\\Rally Fever.Theme\"",
       {L"E:\\Themes\\Desktop Themes\\Desktop Themes.exe", L"\"E:\\Themes\\Rally\\Rally Fever.Theme\""}},
      {L"\"D:\\My Game\\RUN.EXE\" -x", {L"D:\\My Game\\RUN.EXE", L"-x"}},
      {L"\"D:\\Unclosed", {L"D:\\Unclosed", L""}},
      // Nothing exists: the program ends after its extension, as the catalogue writes it.
      {L"D:\\GONE\\GAME.EXE -fast", {L"D:\\GONE\\GAME.EXE", L"-fast"}},
      {L"D:\\GONE\\GAME.EXE", {L"D:\\GONE\\GAME.EXE", L""}},
      {L"", {L"", L""}},
  };
  for (const auto& c : cases) {
    const CommandParts parts = SplitCommand(c.command, exists);
    EXPECT_EQ(parts.program, c.parts.program) << c.command;
    EXPECT_EQ(parts.arguments, c.parts.arguments) << c.command;
  }
}

// The program is quoted even without spaces in its path, and empty arguments leave no trailing
// space.
TEST(ProcessCommandLine, QuotesTheProgramOnly) {
  EXPECT_EQ(ProcessCommandLine({L"C:\\My Games\\A.EXE", L"-x y"}), L"\"C:\\My Games\\A.EXE\" -x y");
  EXPECT_EQ(ProcessCommandLine({L"C:\\A.EXE", L""}), L"\"C:\\A.EXE\"");
}

// The file part stops three characters after the last dot, so GUIDE.HTML splits into GUIDE.HTM and
// L. The parameters keep their leading space, which counts towards the twenty: one space and
// nineteen digits survive from the long row. With no dot, or a shorter extension, the whole path
// is the file.
TEST(SplitDocumentPath, FileEndsThreeAfterTheLastDotAndUpToTwentyMoreAreParameters) {
  const struct {
    const wchar_t* path;
    DocumentParts parts;
  } cases[] = {
      {L"E:\\DOC\\GUIDE.HTML", {L"E:\\DOC\\GUIDE.HTM", L"L"}},
      {L"E:\\DOC\\GUIDE.PDF", {L"E:\\DOC\\GUIDE.PDF", L""}},
      {L"E:\\DOC\\GUIDE.PDF /A page=1", {L"E:\\DOC\\GUIDE.PDF", L" /A page=1"}},
      {L"E:\\DOC\\GUIDE.TXT 123456789012345678901234", {L"E:\\DOC\\GUIDE.TXT", L" 1234567890123456789"}},
      {L"E:\\DOC\\README", {L"E:\\DOC\\README", L""}},
      {L"E:\\DOC\\A.B", {L"E:\\DOC\\A.B", L""}},
  };
  for (const auto& c : cases) {
    const DocumentParts parts = SplitDocumentPath(c.path);
    EXPECT_EQ(parts.file, c.parts.file) << c.path;
    EXPECT_EQ(parts.parameters, c.parts.parameters) << c.path;
  }
}

// The extension may sit in mid-string, as in A.MP3 -loop, but lower case does not match.
TEST(NamesMusic, ExactCaseExtensionsAnywhere) {
  for (const wchar_t* yes : {L"E:\\MUSIC\\SONG.MP3", L"E:\\LIST.M3U", L"E:\\MOD.XM", L"E:\\A.MP3 -loop"})
    EXPECT_TRUE(NamesMusic(yes)) << yes;
  for (const wchar_t* no : {L"E:\\MUSIC\\song.mp3", L"E:\\GAME.EXE", L"E:\\X.xm", L""}) EXPECT_FALSE(NamesMusic(no)) << no;
}

// The drive line comes before CD because CD alone does not change the current drive. CALL matters
// when the installer is itself a batch file: without it, control would not return to the lines
// that follow.
TEST(InstallBatchLines, RunsTheInstallerFromTheCdThenRecordsTheFolder) {
  const std::vector<std::wstring> plain = InstallBatchLines({L"E:", L"E:\\DEMOS\\RALLY", L"INSTALL.EXE", L"RALLY", L""});
  EXPECT_EQ(plain, (std::vector<std::wstring>{L"@ECHO OFF", L"REM Created by ZARVO CD Menu", L"E:",
                                              L"CD \"E:\\DEMOS\\RALLY\"", L"CALL \"INSTALL.EXE\"",
                                              L"E:\\ZARVO\\WRITEINI.EXE \"RALLY\""}));
  const std::vector<std::wstring> after =
      InstallBatchLines({L"D:", L"D:\\DEMOS\\KUN", L"SETUP.BAT", L"Kůň", L"ECHO Hotovo"});
  // The extra command adds a seventh line after the recording step. The fatal check guards the
  // indexing below it.
  ASSERT_EQ(after.size(), 7u);
  EXPECT_EQ(after[5], L"D:\\ZARVO\\WRITEINI.EXE \"Kůň\"");
  EXPECT_EQ(after[6], L"ECHO Hotovo");
}

}  // namespace
}  // namespace zarvo

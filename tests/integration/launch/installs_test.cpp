// The installs that start programs, against the real system: the batch file around a DOS
// installer run by the command interpreter, update programs, and the search for where an
// installer put its game.
#include <gtest/gtest.h>

#include "core/install_batch.h"
#include "install/dir.h"
#include "launch_fixture.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text_file_writer.h"

namespace zarvo {
namespace {

using testing::KitRun;

class InstallsTest : public testing::LaunchTest {};

TEST_F(InstallsTest, BatchFileRunsTheDosInstallerAndWriteiniInTheOemCodePageAndIsRemoved) {
  CatalogueItem item;
  item.Name = L"Château Noir";  // letters that the OEM and the ANSI code page encode differently
  item.InstallDir = form.CdDrive + L"\\DEMOS\\Château";
  item.InstallName = L"INSTALL.BAT";
  item.TypeParam = L"ECHO Hotovo";
  // The installer keeps a copy of the batch file that runs it, so the test can read its bytes.
  const std::wstring kept = games.Path() + L"kept.bat";
  cd.WriteFile(L"DEMOS\\Château\\INSTALL.BAT", "@COPY \"" + std::string(form.TempDir.begin(), form.TempDir.end()) +
                                                   "INSTALL.BAT\" \"" + std::string(kept.begin(), kept.end()) +
                                                   "\" >NUL\r\n");
  cd.WriteFile(L"ZARVO\\INSTALL.PIF", "pif");
  const std::wstring writeini = testing::PlaceKitProgram(cd, L"ZARVO\\WRITEINI.EXE");

  form.InstallByBatch(item);

  const std::vector<KitRun> ended = EndedRuns(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].program, writeini);
  EXPECT_EQ(ended[0].arguments, L"\"Château Noir\"") << "the name did not reach WRITEINI as it stands";
  EXPECT_EQ(ended[0].folder, item.InstallDir);
  ASSERT_TRUE(FileExists(kept)) << "the batch file did not run the installer";
  const std::string expected = EncodeLines(
      InstallBatchLines({form.CdDrive, item.InstallDir, item.InstallName, item.Name, item.TypeParam}), GetOEMCP());
  EXPECT_EQ(ReadWholeFile(kept), expected);
  EXPECT_FALSE(FileExists(form.TempDir + L"INSTALL.BAT"));
  EXPECT_FALSE(FileExists(form.TempDir + L"INSTALL.PIF"));
}

TEST_F(InstallsTest, UpdateOfMethodZeroRunsFromTheCd) {
  const std::wstring update = testing::PlaceKitProgram(cd, L"Updates\\RALLY\\RALLY11.EXE");
  form.InstallUpdateProgram(UpdateItem{L"Rally", L"1.1", L"RALLY\\RALLY11.EXE", L"", 0});
  const std::vector<KitRun> ended = EndedRuns(1);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].program, update);
  EXPECT_EQ(ended[0].folder, form.CdDrive + L"\\Updates\\RALLY");
}

TEST_F(InstallsTest, UpdateOfMethodOneRunsInTheGamesFolderAndIsRemovedAfterwards) {
  const std::wstring onCd = testing::PlaceKitProgram(cd, L"Updates\\MINERS\\MINER102.EXE");
  SetFileAttributesW(onCd.c_str(), FILE_ATTRIBUTE_READONLY);  // as files on a CD are
  const std::wstring game = games.Path() + L"Star Miners";
  CreateDirectoryW(game.c_str(), nullptr);
  const testing::EnvironmentValue runs(L"ZARVO_KIT_RUN_MS", L"300");
  form.ShowDestination = [&](TForm3&) { form.DestinationDir = game; };
  form.InstallUpdateProgram(UpdateItem{L"Star Miners", L"1.02", L"MINERS\\MINER102.EXE", L"", 1});
  // Waited for: it has ended when the install returns, and its copy is gone.
  ASSERT_EQ(trace.Runs().size(), 1u);
  EXPECT_TRUE(trace.Runs()[0].ended);
  EXPECT_EQ(trace.Runs()[0].program, game + L"\\MINER102.EXE");
  EXPECT_EQ(trace.Runs()[0].folder, game);
  EXPECT_FALSE(FileExists(game + L"\\MINER102.EXE"));
  EXPECT_EQ(app.Cursor(), nullptr);

  // Regression: the copy kept the CD's read-only attribute, so it stayed in the game's folder and
  // the next install could not copy over it and ran nothing.
  trace.Clear();
  form.InstallUpdateProgram(UpdateItem{L"Star Miners", L"1.02", L"MINERS\\MINER102.EXE", L"", 1});
  ASSERT_EQ(trace.Runs().size(), 1u) << "the second install ran nothing";
  EXPECT_TRUE(trace.Runs()[0].ended);
  EXPECT_FALSE(FileExists(game + L"\\MINER102.EXE"));
  SetFileAttributesW(onCd.c_str(), FILE_ATTRIBUTE_NORMAL);

  form.ShowDestination = [&](TForm3&) { form.DestinationDir.clear(); };  // cancelled
  form.InstallUpdateProgram(UpdateItem{L"Star Miners", L"1.02", L"MINERS\\MINER102.EXE", L"", 1});
  EXPECT_EQ(trace.Runs().size(), 1u);
}

TEST_F(InstallsTest, CopyInstallCopiesTheFolderClearsReadOnlyAndSaysDone) {
  CatalogueItem item;
  item.InstallDir = form.CdDrive + L"\\FULL\\RANGER";
  const std::wstring program = cd.WriteFile(L"FULL\\RANGER\\RANGER.EXE", "ranger");
  cd.WriteFile(L"FULL\\RANGER\\DATA\\LEVEL1.DAT", "level");
  SetFileAttributesW(program.c_str(), FILE_ATTRIBUTE_READONLY);  // as files on a CD are
  const std::wstring target = games.Path() + L"Space Ranger";
  form.ShowDestination = [&](TForm3&) {
    CreateDirectoryW(target.c_str(), nullptr);
    form.DestinationDir = target;
  };
  form.InstallByCopy(item);
  EXPECT_EQ(item.InstalledDir, target);
  EXPECT_EQ(ReadWholeFile(target + L"\\DATA\\LEVEL1.DAT"), "level");
  EXPECT_EQ(GetFileAttributesW((target + L"\\RANGER.EXE").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_EQ(prompts.shown, (std::vector<testing::Shown>{{L"inform", L"Hotovo..."}}));
  SetFileAttributesW(program.c_str(), FILE_ATTRIBUTE_NORMAL);

  prompts.shown.clear();
  CatalogueItem cancelled = item;
  cancelled.InstalledDir.clear();
  form.ShowDestination = [&](TForm3&) { form.DestinationDir.clear(); };
  form.InstallByCopy(cancelled);
  EXPECT_EQ(cancelled.InstalledDir, L"");
  EXPECT_TRUE(prompts.shown.empty());
}

// Regression: the copy passed over folders whose path was longer than 127 characters, and said
// "Hotovo..." all the same; a copy that fails now says so.
TEST_F(InstallsTest, CopyInstallCopiesLongPathsAndReportsACopyThatFailed) {
  const std::wstring deep = L"FULL\\" + std::wstring(60, L'R') + L"\\" + std::wstring(60, L'S');
  CatalogueItem item;
  item.InstallDir = form.CdDrive + L"\\" + deep;
  ASSERT_GT(item.InstallDir.size() + 4, 127u);
  cd.WriteFile(deep + L"\\RANGER.EXE", "ranger");
  const std::wstring target = games.Path() + std::wstring(70, L'T') + L"\\" + std::wstring(60, L'U');
  ASSERT_GT(target.size(), 127u);
  form.ShowDestination = [&](TForm3&) {  // the dialog makes the folder it confirms
    CreateDirectoryW(target.substr(0, target.rfind(L'\\')).c_str(), nullptr);
    CreateDirectoryW(target.c_str(), nullptr);
    form.DestinationDir = target;
  };
  form.InstallByCopy(item);
  EXPECT_TRUE(FileExists(target + L"\\RANGER.EXE"));
  EXPECT_EQ(prompts.shown, (std::vector<testing::Shown>{{L"inform", L"Hotovo..."}}));

  prompts.shown.clear();
  CatalogueItem missing;
  missing.InstallDir = form.CdDrive + L"\\FULL\\GONE";
  form.ShowDestination = [&](TForm3&) { form.DestinationDir = games.Path() + L"Gone"; };
  form.InstallByCopy(missing);
  EXPECT_EQ(prompts.shown, (std::vector<testing::Shown>{
                               {L"error", L"Can't copy " + missing.InstallDir + L" to " + games.Path() + L"Gone"}}));
}

TEST_F(InstallsTest, SearchTreeFindsTheFirstFolderWithTheNameAndExactSize) {
  games.WriteFile(L"A\\Deep\\Er\\TANKS.EXE", "1234567");
  games.WriteFile(L"B\\TANKS.EXE", "12345");  // the wrong size
  games.WriteFile(L"C\\TANKS.EXE", "1234567");
  EXPECT_EQ(form.SearchTree(games.Path(), L"TANKS.EXE", 7), games.Path() + L"A\\Deep\\Er\\");
  EXPECT_EQ(form.SearchTree(games.Path() + L"B", L"TANKS.EXE", 5), games.Path() + L"B\\");
  EXPECT_EQ(form.SearchTree(games.Path(), L"TANKS.EXE", 6), L"");
  EXPECT_EQ(form.SearchTree(games.Path(), L"NONE.EXE", 7), L"");
}

TEST_F(InstallsTest, GameInItsUsualFolderIsRecordedWithoutASearch) {
  CatalogueItem item;
  item.Name = L"Tank Brigade";
  item.GameName = L"TANKS.EXE";
  const std::wstring usual = games.Path() + L"Tank Brigade";
  games.WriteFile(L"Tank Brigade\\TANKS.EXE", "tanks");
  // A size no file has: a search would find nothing, so only the usual folder can give the result.
  item.TypeParam = L"TANKS.EXE,999999," + usual;
  form.SearchInstalledFolder(item);
  EXPECT_EQ(item.InstalledDir, usual);
  EXPECT_EQ(IniFile(windows.Path() + L"zarvo.ini").ReadString(L"CD" + form.CdId, item.Name, L"?"), usual);
  EXPECT_EQ(app.Cursor(), nullptr);
}

TEST_F(InstallsTest, UnreadableSizeSearchesNothingAndRecordsAnEmptyFolder) {
  CatalogueItem item;
  item.Name = L"Tank Brigade";
  item.GameName = L"TANKS.EXE";
  item.InstalledDir = L"C:\\OLD";
  item.TypeParam = L"TANKS.EXE,big,C:\\Nowhere";
  form.SearchInstalledFolder(item);
  EXPECT_EQ(item.InstalledDir, L"");
  const IniFile settings(windows.Path() + L"zarvo.ini");
  EXPECT_TRUE(settings.ValueExists(L"CD" + form.CdId, item.Name));
  EXPECT_EQ(settings.ReadString(L"CD" + form.CdId, item.Name, L"?"), L"");
}

TEST_F(InstallsTest, ClearReadOnlyFlagLeavesTheArchiveAttributeOnTheEntriesOnly) {
  const std::wstring file = games.WriteFile(L"Game\\GAME.EXE", "x");
  const std::wstring inner = games.WriteFile(L"Game\\Data\\LEVEL.DAT", "x");
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  SetFileAttributesW(inner.c_str(), FILE_ATTRIBUTE_READONLY);
  form.ClearReadOnlyFlag(games.Path() + L"Game");
  EXPECT_EQ(GetFileAttributesW(file.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE));
  EXPECT_TRUE(GetFileAttributesW(inner.c_str()) & FILE_ATTRIBUTE_READONLY) << "only the folder's own entries change";
  SetFileAttributesW(inner.c_str(), FILE_ATTRIBUTE_NORMAL);
  form.ClearReadOnlyFlag(L"");  // nothing to do, nothing to fail
}

}  // namespace
}  // namespace zarvo

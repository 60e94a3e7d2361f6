/*
 * Checks the file helpers against real files in scratch folders: whether a folder exists, how a
 * name is spelt on disk, file sizes, folder copies and environment variables. The helpers report
 * trouble through plain results, such as false, -1, an empty string or the path as given, and the
 * tests pin down those results.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include "core/text_helpers.h"
#include "scratch.h"

namespace zarvo {
namespace {

using testing::ScratchFolder;

TEST(FolderExists, ExistingFoldersOnlyAndNeverDriveRoots) {
  ScratchFolder dir;
  const std::wstring file = dir.WriteFile(L"sub\\a.txt", "x");
  const std::wstring sub = dir.Path() + L"sub";
  const struct {
    // A closing backslash makes no difference for a folder, but a drive root counts as missing in
    // both spellings.
    std::wstring path;
    bool exists;
  } cases[] = {
      {sub, true},           {sub + L"\\", true},        {dir.Path() + L"missing", false},
      {file, false},         {L"C:\\", false},           {L"C:", false},
      {L"Z:\\", false},      {L"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderExists(c.path), c.exists) << c.path;
}

TEST(SpeltAsOnDisk, TheLastComponentAsTheFolderSpellsIt) {
  ScratchFolder dir;
  dir.WriteFile(L"zArVo.Ini");
  // Windows ignores case in paths, so the upper-case folder still leads to the same file.
  const std::wstring folder = dir.Path(), upperFolder = UpperCase(dir.Path());
  const struct {
    std::wstring path;
    std::wstring spelt;
  } cases[] = {
      {folder + L"ZARVO.INI", folder + L"zArVo.Ini"},
      {folder + L"zArVo.Ini", folder + L"zArVo.Ini"},
      // Only the last component is looked up: the folder stays as given.
      {upperFolder + L"zarvo.ini", upperFolder + L"zArVo.Ini"},
      // Nothing there: as given.
      {folder + L"ZARVO95.INI", folder + L"ZARVO95.INI"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpeltAsOnDisk(c.path), c.spelt) << c.path;
}

TEST(FileSizeOf, MeasuresHiddenFilesAndRelativeNames) {
  ScratchFolder dir;
  const std::wstring hidden = dir.WriteFile(L"h.dat", std::string(1234, 'z'));
  // A hidden system file must be measured like an ordinary one.
  SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  EXPECT_EQ(FileSizeOf(hidden), 1234);
  // -1 keeps a missing file apart from an empty one, whose size is 0.
  EXPECT_EQ(FileSizeOf(dir.Path() + L"missing.dat"), -1);

  // The current folder belongs to the whole process, so it is put back for later tests. The check
  // in between is an EXPECT, which lets the restoring call run even when it fails.
  wchar_t previous[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, previous);
  SetCurrentDirectoryW(dir.Path().c_str());
  EXPECT_EQ(FileSizeOf(L"h.dat"), 1234);
  SetCurrentDirectoryW(previous);
}

TEST(CopyFolder, CopiesContentsSilently) {
  ScratchFolder dir;
  dir.WriteFile(L"src\\game.exe", "MZ");
  dir.WriteFile(L"src\\data\\level.dat", "123");
  // The target exists beforehand, and the contents land directly in it, not in a src folder below
  // it.
  CreateDirectoryW((dir.Path() + L"dst").c_str(), nullptr);
  CopyFolder(nullptr, dir.Path() + L"src", dir.Path() + L"dst");
  EXPECT_EQ(FileSizeOf(dir.Path() + L"dst\\game.exe"), 2);
  EXPECT_EQ(FileSizeOf(dir.Path() + L"dst\\data\\level.dat"), 3);
}

TEST(CopyFolder, RefusesPathsTheShellCouldNotTake) {
  ScratchFolder dir;
  // 120 characters is within the limit for a single name, so the folder can be made; it is the
  // whole path that becomes long. The refusal shows only in dst not being there afterwards.
  const std::wstring longSource = dir.Path() + std::wstring(120, L's');
  CreateDirectoryW(longSource.c_str(), nullptr);
  dir.WriteFile(std::wstring(120, L's') + L"\\f.txt", "1");
  CopyFolder(nullptr, longSource, dir.Path() + L"dst");
  EXPECT_FALSE(FolderExists(dir.Path() + L"dst"));
}

TEST(GetEnvVar, ReadsSetAndUnsetVariables) {
  SetEnvironmentVariableW(L"ZARVO_TEST_VAR", L"C:\\TEMP");
  EXPECT_EQ(GetEnvVar(L"ZARVO_TEST_VAR"), L"C:\\TEMP");
  const std::wstring longValue(249, L'v');
  SetEnvironmentVariableW(L"ZARVO_TEST_VAR", longValue.c_str());
  // The long value must come back whole, not cut.
  EXPECT_EQ(GetEnvVar(L"ZARVO_TEST_VAR"), longValue);
  // A null value removes the variable, and an unset variable reads as an empty string.
  SetEnvironmentVariableW(L"ZARVO_TEST_VAR", nullptr);
  EXPECT_EQ(GetEnvVar(L"ZARVO_TEST_VAR"), L"");
}

}  // namespace
}  // namespace zarvo

/*
 * Checks the facts about the machine that the program gathers at start, and two helpers that turn
 * a registered command or a platform number into text. ProbeEnvironment returns a snapshot, so the
 * tests change the registry or TMP first and then probe again. Folder fields are expected with a
 * closing backslash. The themes folder is the exception: it has none and may be empty.
 */
#include "platform/environment.h"

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "scratch.h"

namespace zarvo {
namespace {

const wchar_t kShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

TEST(ProbeEnvironment, ReadsTheSystemFolders) {
  const Environment env = ProbeEnvironment();
  // GetWindowsDirectoryW gives a folder such as C:\Windows without a closing backslash, hence the
  // one added in the comparison below.
  wchar_t windows[MAX_PATH];
  GetWindowsDirectoryW(windows, MAX_PATH);
  EXPECT_EQ(env.WindowsDir, std::wstring(windows) + L"\\");
  EXPECT_EQ(env.SettingsPath, env.WindowsDir + L"zarvo.ini");
  EXPECT_EQ(env.ProgramFilesDir, env.WindowsDir.substr(0, 1) + L":\\Program Files\\");
  EXPECT_EQ(env.SystemDir.back(), L'\\');
  EXPECT_EQ(env.WindowsName, L"Windows NT");
  EXPECT_TRUE(env.HasDirectDraw);
  EXPECT_NE(env.ProgramPath.find(L"startup_tests"), std::wstring::npos);
}

TEST(ProbeEnvironment, ShellFoldersComeFromTheRegistryOrFallBack) {
  testing::ScratchRegistry scratch;
  Environment env = ProbeEnvironment();
  EXPECT_EQ(env.ProgramsFolder, env.WindowsDir + L"Start Menu\\Programs\\");
  EXPECT_EQ(env.DesktopFolder, env.WindowsDir + L"Desktop\\");
  EXPECT_EQ(env.ThemesDir, L"");

  const RegKey folders = RegKey::Create(HKEY_CURRENT_USER, kShellFolders);
  folders.WriteString(L"Programs", L"D:\\Menu\\Programs");
  // An empty value counts like a missing one: Desktop falls back to the Windows folder instead of
  // becoming a bare backslash.
  folders.WriteString(L"Desktop", L"");
  env = ProbeEnvironment();
  EXPECT_EQ(env.ProgramsFolder, L"D:\\Menu\\Programs\\");
  EXPECT_EQ(env.DesktopFolder, env.WindowsDir + L"Desktop\\");
}

TEST(ProbeEnvironment, TempFolderMustExist) {
  testing::ScratchFolder dir;
  wchar_t saved[MAX_PATH] = L"";
  const bool hadTmp = GetEnvironmentVariableW(L"TMP", saved, MAX_PATH) > 0;
  // TMP is set without the closing backslash, so the first case also shows that the probe adds it.
  const std::wstring existing = dir.Path().substr(0, dir.Path().size() - 1);
  const struct {
    const wchar_t* tmp;
    std::wstring temp;
  } cases[] = {{existing.c_str(), dir.Path()}, {L"C:\\NoSuchTemp", L"C:\\"}, {nullptr, L"C:\\"}};
  for (const auto& c : cases) {
    // A null value removes the variable, which is how the third case gets an unset TMP.
    SetEnvironmentVariableW(L"TMP", c.tmp);
    EXPECT_EQ(ProbeEnvironment().TempDir, c.temp) << (c.tmp ? c.tmp : L"(unset)");
  }
  // The environment belongs to the whole process, so later tests would otherwise inherit the last
  // case.
  SetEnvironmentVariableW(L"TMP", hadTmp ? saved : nullptr);
}

TEST(ThemesDirFromCommand, FolderOfTheRegisteredProgram) {
  testing::ScratchFolder dir;
  const std::wstring program = dir.WriteFile(L"Plus\\THEMES.EXE", "MZ");
  // The quotes end the program's path, and the arguments after it play no part in the result.
  EXPECT_EQ(ThemesDirFromCommand(L"\"" + program + L"\" /s \"%1\""), dir.Path() + L"Plus\\Themes");
  EXPECT_EQ(ThemesDirFromCommand(program), dir.Path() + L"Plus\\Themes");
  // A command whose program is missing gives "C:\", which is a folder, so themes go below it.
  EXPECT_EQ(ThemesDirFromCommand(L"C:\\Gone\\THEMES.EXE /s"), L"C:\\Themes");
  // No folder at all ("D:" is two characters): no themes folder.
  EXPECT_EQ(ThemesDirFromCommand(L"D:THEMES.EXE"), L"");
  EXPECT_EQ(ThemesDirFromCommand(L""), L"");
}

TEST(WindowsNameFor, PlatformIdentifiers) {
  EXPECT_EQ(WindowsNameFor(0), L"Windows 3.1");
  EXPECT_EQ(WindowsNameFor(1), L"Windows 95");
  EXPECT_EQ(WindowsNameFor(2), L"Windows NT");
  EXPECT_EQ(WindowsNameFor(3), L"");
}

}  // namespace
}  // namespace zarvo

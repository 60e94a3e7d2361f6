/*
 * Runs the main form's FormCreate against a scratch Windows folder, registry and prompts, then
 * looks at what it left in the form, in zarvo.ini and in the registry. The program path handed to
 * the form decides the drive it takes as the CD. Settings and policy values must be stored before
 * FormCreate is called, because it reads them there. Settings() and Policy() read the stored state
 * directly, independently of the form's fields.
 */
#include <gtest/gtest.h>

#include "browser/zarvo_f.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo {
namespace {

const wchar_t kPolicies[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";

// Each test makes its own form as a local variable, so the form is destroyed before the
// application, prompts and scratch folders it was built with.
class FormCreateTest : public ::testing::Test {
 protected:
  ui::Application app;
  testing::ScratchRegistry registry;
  testing::ScratchFolder windows;
  testing::ScriptedPrompts prompts;

  // Only the program path differs between tests; the rest describes the scratch Windows folder, so
  // zarvo.ini is written there.
  Environment Env(const std::wstring& programPath) const {
    Environment env = testing::ScratchEnvironment(windows);
    env.ProgramPath = programPath;
    return env;
  }
  IniFile Settings() const { return IniFile(windows.Path() + L"zarvo.ini"); }
  // Returns the type along with the raw bytes, since a DWORD and a binary value can hold the same
  // four bytes. The result is empty when the value is missing.
  std::optional<RegistryValue> Policy() const {
    return RegKey::Open(HKEY_CURRENT_USER, kPolicies).ReadValue(L"NoDriveTypeAutoRun");
  }
};

TEST_F(FormCreateTest, StartFromTheCdTakesItsDriveUntested) {
  // The folder "nowhere" shows that only the drive letter counts: the menu folder is Z:\ZARVO\,
  // not the folder of the program.
  TForm1 form(app, Env(L"Z:\\nowhere\\ZARVO.EXE"), prompts);
  ASSERT_TRUE(form.FormCreate());
  EXPECT_EQ(form.CdDrive, L"Z:");
  EXPECT_EQ(form.CdMenuDir, L"Z:\\ZARVO\\");
  wchar_t current[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, current);
  EXPECT_STREQ(current, L"Z:\\");
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(FormCreateTest, StartFromDriveCFindsTheSampleCd) {
  // Checked first, so that a missing sample CD is reported as a setup problem and not as a failed
  // drive search.
  ASSERT_TRUE(FileExists(L"E:\\ZARVO.EXE")) << "the harness maps the sample CD as E:";
  TForm1 form(app, Env(L"C:\\Menu\\ZARVO.EXE"), prompts);
  ASSERT_TRUE(form.FormCreate());
  EXPECT_EQ(form.CdDrive, L"E:");
  EXPECT_EQ(GetDriveTypeW(L"E:\\"), static_cast<UINT>(DRIVE_CDROM));
}

TEST_F(FormCreateTest, InitialStateAndScreen) {
  TForm1 form(app, Env(L"Z:\\ZARVO.EXE"), prompts);
  // Values a new start must not keep, set here so that the checks below prove FormCreate itself
  // resets them.
  form.SelectedItem = 7;
  form.UninstallRunning = true;
  ASSERT_TRUE(form.FormCreate());
  EXPECT_EQ(form.SelectedItem, 1);
  EXPECT_EQ(form.ListTop, 1);
  EXPECT_FALSE(form.UninstallRunning);
  EXPECT_TRUE(form.DetailBusy);
  // Registering the same text again returns the same message number, so the form's number can be
  // compared this way.
  EXPECT_EQ(form.QueryCancelAutoPlayMsg, RegisterWindowMessageW(L"QueryCancelAutoPlay"));
  EXPECT_EQ(form.ScreenWidth, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_GE(form.ColorBits, 8);
  // The test display is wider than 640: a plain 640x480 window.
  EXPECT_EQ(form.ClientHeight, 480);
  EXPECT_FALSE(form.Maximized);
  EXPECT_EQ(form.WindowsDir, windows.Path());
}

TEST_F(FormCreateTest, SettingsAreReadWithTheirDefaults) {
  TForm1 fresh(app, Env(L"Z:\\ZARVO.EXE"), prompts);
  ASSERT_TRUE(fresh.FormCreate());
  EXPECT_EQ(fresh.DisplayLanguage, 10);
  EXPECT_FALSE(fresh.FullScreen);
  EXPECT_TRUE(fresh.Draggable);
  EXPECT_EQ(Settings().ReadString(L"Main", L"Language", L""), L"1");

  // The display language follows Language3, not Language. Language is back at 1 after the start,
  // even though 0 was stored under its lower-case spelling.
  Settings().WriteString(L"Main", L"Language3", L"2");
  Settings().WriteString(L"Main", L"FullScreen", L"1");
  Settings().WriteString(L"Main", L"Draggable", L"0");
  Settings().WriteString(L"Main", L"language", L"0");
  TForm1 again(app, Env(L"Z:\\ZARVO.EXE"), prompts);
  ASSERT_TRUE(again.FormCreate());
  EXPECT_EQ(again.DisplayLanguage, 2);
  EXPECT_TRUE(again.FullScreen);
  EXPECT_FALSE(again.Draggable);
  EXPECT_EQ(Settings().ReadString(L"Main", L"Language", L""), L"1");
}

TEST_F(FormCreateTest, AutorunPolicyDwordBecomesBinaryOnce) {
  RegKey::Create(HKEY_CURRENT_USER, kPolicies).WriteDword(L"NoDriveTypeAutoRun", 145);
  // The second start finds the binary value written by the first and must leave it as it is.
  for (int start = 0; start < 2; ++start) {
    TForm1 form(app, Env(L"Z:\\ZARVO.EXE"), prompts);
    ASSERT_TRUE(form.FormCreate());
    ASSERT_TRUE(Policy());
    EXPECT_EQ(Policy()->type, static_cast<DWORD>(REG_BINARY));
    // 145 is 0x91, and a DWORD is stored with its lowest byte first, so the same number reads 91
    // 00 00 00 in binary form.
    EXPECT_EQ(Policy()->data, (std::vector<uint8_t>{0x91, 0, 0, 0})) << "start " << start;
  }
}

// Only a DWORD is converted. The string case has four bytes, just like a DWORD, so it shows that
// the type decides and not the size.
TEST_F(FormCreateTest, AutorunPolicyOfOtherFormsIsLeftAlone) {
  const struct {
    DWORD type;
    std::vector<uint8_t> data;
  } cases[] = {
      {REG_BINARY, {0xff}},
      {REG_BINARY, {1, 2, 3, 4, 5}},
      {REG_SZ, {'9', 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const RegKey key = RegKey::Create(HKEY_CURRENT_USER, kPolicies);
    // Written through the Windows call because the cases need a free choice of type and length.
    RegSetValueExW(key.Handle(), L"NoDriveTypeAutoRun", 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size()));
    TForm1 form(app, Env(L"Z:\\ZARVO.EXE"), prompts);
    ASSERT_TRUE(form.FormCreate());
    EXPECT_EQ(Policy()->type, c.type);
    EXPECT_EQ(Policy()->data, c.data);
  }
}

TEST_F(FormCreateTest, AutorunPolicyMissingOrSwitchedOff) {
  {
    TForm1 form(app, Env(L"Z:\\ZARVO.EXE"), prompts);
    ASSERT_TRUE(form.FormCreate());
    EXPECT_FALSE(Policy());
    EXPECT_TRUE(RegKey::Open(HKEY_CURRENT_USER, kPolicies).IsOpen()) << "the key is created when missing";
  }
  RegKey::Create(HKEY_CURRENT_USER, kPolicies).WriteDword(L"NoDriveTypeAutoRun", 145);
  // With this setting at 1 the DWORD stays a DWORD, where the same value was turned into binary in
  // the test above.
  Settings().WriteString(L"Main", L"DontApplyFix0798", L"1");
  TForm1 form(app, Env(L"Z:\\ZARVO.EXE"), prompts);
  ASSERT_TRUE(form.FormCreate());
  EXPECT_EQ(Policy()->type, static_cast<DWORD>(REG_DWORD));
}

TEST_F(FormCreateTest, FormDestroySavesTheDisplayMode) {
  TForm1 form(app, Env(L"Z:\\ZARVO.EXE"), prompts);
  ASSERT_TRUE(form.FormCreate());
  // The mode read at the start was the default, off, so a stored 1 can only come from this change.
  form.FullScreen = true;
  form.FormDestroy();
  EXPECT_EQ(Settings().ReadString(L"Main", L"FullScreen", L""), L"1");
}

}  // namespace
}  // namespace zarvo

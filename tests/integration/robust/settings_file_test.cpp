// Damaged, huge, read-only and crowded settings files: start-up, the first start's language
// question, detection, the settings box and the end behave, and what the menu did not mean to
// change stays in the file.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "app/unit4.h"
#include "browser/zarvo_f.h"
#include "platform/files.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {
namespace {

// A demo without pictures, and a full version that detection finds installed (its test file is
// there), so that detection writes its install record into section CD0700.
const char kCatalogue[] =
    "[Main]\r\nCD=0700\r\nVersion=0\r\nDemos=1\r\nFulls=1\r\n[Demo1]\r\nName=Rally\r\nPicture=NUL\r\n"
    "[Full1]\r\nName=Castle\r\nPicture=NUL\r\nInstallType=0\r\nGamename=CASTLE.EXE\r\nInstallDir=CASTLE\r\n"
    "TestName=";

std::string Keys(int keys, const std::string& stem) {
  std::string text;
  for (int k = 0; k < keys; ++k) text += stem + std::to_string(k) + "=value " + std::to_string(k) + "\r\n";
  return text;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  SettingsFileTest() : settingsPath(windows.Path() + L"zarvo.ini") {
    ui::Form::ModalHook = [this](ui::Form& box) {
      ++boxes;
      // English, then O.K, as a user answers the question.
      static_cast<TForm4&>(box).SetupLang2Click();
      static_cast<TForm4&>(box).SetupLabelOKClick();
    };
  }
  ~SettingsFileTest() override { ui::Form::ModalHook = nullptr; }

  // Start-up, the show handler on a one-item catalogue, then the end, as one run of the menu.
  void RunMenu() {
    const std::wstring testFile = cd.WriteFile(L"castle.ini");
    std::string catalogue = kCatalogue;
    for (const wchar_t c : testFile) catalogue += static_cast<char>(c);
    cd.WriteFile(L"ZARVO\\ZARVO95.INI", catalogue + "\r\n");
    Environment env = ScratchEnvironment(windows);
    env.SettingsPath = settingsPath;
    env.SystemDir = windows.Path();
    windows.WriteFile(L"DDRAW.DLL");
    windows.WriteFile(L"DPLAYX.DLL");
    TForm1 form(app, env, prompts);
    ASSERT_TRUE(form.FormCreate());
    form.CdDrive = cd.Path().substr(0, 2);
    form.CdMenuDir = cd.Path() + L"ZARVO\\";
    form.FormShow();
    // The settings box once more, as from its label.
    form.SetSetupPage();
    form.FullScreen = true;  // what the end writes differs from the file
    form.FormDestroy();
    castleFound = !Entry(form.FullTable, 1).NotInstalled;
  }

  std::string SettingsBytes() const { return ReadWholeFile(settingsPath); }
  IniFile Settings() const { return IniFile(settingsPath); }
  std::vector<std::wstring> Errors() const {
    std::vector<std::wstring> errors;
    for (const Shown& shown : prompts.shown)
      if (shown.kind == L"error") errors.push_back(shown.text);
    return errors;
  }

  ui::Application app;
  ScratchRegistry registry;
  ScratchFolder windows;
  ScratchFolder cd;
  ScriptedPrompts prompts;
  std::wstring settingsPath;
  int boxes = 0;
  bool castleFound = false;
};

TEST_F(SettingsFileTest, CrowdedAndHugeFilesKeepEveryOtherKey) {
  const struct {
    const char* label;
    std::string before;  // what the file holds before [Main]
    std::string main;    // keys of [Main] before the menu's own
    std::string after;   // what follows [Main]
  } cases[] = {
      {"thousands of keys", "", Keys(5000, "Other"), "[CD0700]\r\n" + Keys(5000, "Game")},
      {"several megabytes", [] {
         std::string text;
         for (int s = 0; text.size() < 5'000'000; ++s) text += "[Issue" + std::to_string(s) + "]\r\n" + Keys(50, "Key");
         return text;
       }(),
       "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    prompts.shown.clear();
    const std::string original =
        c.before + "[Main]\r\n" + c.main + "Language3=0\r\nFullScreenQuestion=1\r\n" + c.after;
    windows.WriteFile(L"zarvo.ini", original);
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, settingsPath.c_str());
    RunMenu();
    EXPECT_EQ(boxes, 1) << "the language was read: only the settings box of its label opened";
    EXPECT_TRUE(castleFound);
    EXPECT_TRUE(Errors().empty());
    const IniFile settings = Settings();
    EXPECT_EQ(settings.ReadString(L"Main", L"Language", L""), L"1");
    EXPECT_EQ(settings.ReadString(L"Main", L"FullScreen", L""), L"1");
    EXPECT_FALSE(settings.ReadString(L"CD0700", L"Castle", L"").empty()) << "the install record";
    // Every line that was there is there still.
    const std::string after = SettingsBytes();
    size_t start = 0, missing = 0;
    while (start < original.size()) {
      const size_t end = original.find("\r\n", start);
      const std::string line = original.substr(start, end - start);
      if (line.rfind("Language3", 0) != 0 && after.find(line) == std::string::npos) ++missing;
      start = end + 2;
    }
    EXPECT_EQ(missing, 0u);
    boxes = 0;
  }
}

TEST_F(SettingsFileTest, BinaryBytesAskForTheLanguageAndTakeTheMenusKeys) {
  std::mt19937 random(7);
  std::string bytes(65536, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  windows.WriteFile(L"zarvo.ini", bytes);
  RunMenu();
  EXPECT_EQ(boxes, 2) << "no language could be read: the question, then the label's box";
  EXPECT_TRUE(Errors().empty());
  const IniFile settings = Settings();
  EXPECT_EQ(settings.ReadInteger(L"Main", L"Language3", 10), 0);
  EXPECT_EQ(settings.ReadInteger(L"Main", L"Language", 0), 1);
  EXPECT_EQ(settings.ReadInteger(L"Main", L"FullScreen", 0), 1);
  EXPECT_FALSE(settings.ReadString(L"CD0700", L"Castle", L"").empty());
}

// The same settings file as unwritable_settings.sh puts on the file systems it mounts.
std::string UnwritableSettings() {
  return "[Main]\r\nFullScreenQuestion=1\r\nDraggable=0\r\n[CD0500]\r\nOld=C:\\OLD\r\n[Padding]\r\nKeep=" +
         std::string(3990, 'x') + "\r\n";
}

// A settings file that cannot be written: always one that another program holds open for
// reading only (an editor, a second menu), and, when unwritable_settings.sh names them in
// ZARVO_UNWRITABLE_SETTINGS (separated by ";"), files that the system refuses to write even to
// an administrator: on a read-only file system and on a full one, which that script mounts.
TEST_F(SettingsFileTest, UnwritableFileIsToldOnceAndKeepsItsContent) {
  const std::wstring held = windows.WriteFile(L"held\\zarvo.ini", UnwritableSettings());
  const HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  std::vector<std::wstring> paths{held};
  if (const char* named = std::getenv("ZARVO_UNWRITABLE_SETTINGS")) {
    for (std::wstring list(named, named + strlen(named)); !list.empty();) {
      const size_t end = list.find(L';');
      paths.push_back(list.substr(0, end));
      list.erase(0, end == std::wstring::npos ? list.size() : end + 1);
    }
    EXPECT_EQ(paths.size(), 3u) << "the script names a read-only and a full file system";
  }
  for (const std::wstring& path : paths) {
    SCOPED_TRACE(std::string(path.begin(), path.end()));
    prompts.shown.clear();
    boxes = 0;
    settingsPath = path;
    const std::string original = SettingsBytes();
    ASSERT_FALSE(original.empty());
    RunMenu();
    EXPECT_EQ(Errors(), (std::vector<std::wstring>{L"The settings file \"" + path +
                                                   L"\" cannot be written. Changed settings and install records "
                                                   L"last only until the menu ends."}));
    // The run itself went on with what it chose: the language of the question, the record.
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(castleFound);
    EXPECT_EQ(SettingsBytes(), original);
  }
  CloseHandle(holder);
}

}  // namespace
}  // namespace zarvo::testing

#pragma once
// A main window whose folders, settings file and registry are the test's own, for the Installed
// page and the uninstall flow: files and keys are real, only where they lie is private.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "core/text_helpers.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {

class UninstallTest : public ::testing::Test {
 protected:
  UninstallTest() : form(app, Env(), prompts) {}

  void SetUp() override {
    ASSERT_TRUE(form.FormCreate());
    form.SetPosition(0, 0);
    form.Show();
    form.DisplayLanguage = 0;
    form.DiscNumber = 1;
    form.DiscCount = 1;
    form.CdId = L"0700";
    form.ChangeLanguage();
  }

  Environment Env() const {
    Environment env = ScratchEnvironment(windows);
    env.TempDir = windows.Path();
    env.ProgramFilesDir = windows.Path() + L"Program Files\\";
    return env;
  }

  const IniFile& Settings() const { return *form.SettingsFile; }

  // An install record as detection writes it.
  void Record(const std::wstring& section, const std::wstring& name, const std::wstring& dir,
              const std::wstring& details, const std::wstring& command = L"") const {
    Settings().WriteString(section, name, dir);
    Settings().WriteString(section, name + L"_", details);
    if (!command.empty()) Settings().WriteString(section, name + L"__", command);
  }

  // A folder below the games folder holding the program file; the folder without backslash.
  std::wstring Installed(const std::wstring& folder, const std::wstring& program = L"GAME.EXE") const {
    games.WriteFile(folder + L"\\" + program, "program");
    return games.Path() + folder;
  }

  static bool DirectoryExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  }

  static bool KeyExists(HKEY root, const std::wstring& key) { return RegKey::Open(root, key).IsOpen(); }

  ui::Application app;
  ScratchRegistry registry;
  ScratchFolder windows, games;
  ScriptedPrompts prompts;
  TForm1 form;
};

}  // namespace zarvo::testing

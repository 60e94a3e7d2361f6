#pragma once
// A main window whose guarded folders (Windows folder, Program Files, Start menu, the user's
// folders, the menu's own folder) are the test's own scratch folders, so a guard that fails
// deletes nothing of the prefix.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "browser/zarvo_f.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {

inline bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

inline std::wstring MakeFolder(const std::wstring& path) {
  CreateDirectoryW(path.c_str(), nullptr);
  return path;
}

class TreeTest : public ::testing::Test {
 protected:
  TreeTest() : form(app, Env(), prompts) {
    form.WindowsDir = windows.Path();
    form.ProgramFilesDir = programFiles.Path();
    form.ProgramsFolder = start.Path() + L"Programs\\";
    form.DisplayLanguage = 0;
  }

  // The user's and the system's folders as the start-up finds them, laid out as on Windows.
  Environment Env() const {
    Environment env = ScratchEnvironment(windows);
    env.ProgramPath = users.Path() + L"Menu\\ZARVO.EXE";
    for (const wchar_t* folder :
         {L"", L"Desktop\\", L"Documents\\", L"Pictures\\", L"Music\\", L"Videos\\", L"Downloads\\", L"AppData\\",
          L"AppData\\Local\\", L"AppData\\Roaming\\", L"AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\"})
      env.KeptFolders.push_back(Profile() + folder);
    for (const std::wstring& folder :
         {users.Path(), users.Path() + L"ProgramData\\", windows.Path() + L"System32\\", windows.Path() + L"SysWOW64\\",
          windows.Path() + L"SYSTEM\\", programFiles.Path() + L"Common Files\\"})
      env.KeptFolders.push_back(folder);
    return env;
  }
  std::wstring Profile() const { return users.Path() + L"Anna\\"; }

  ui::Application app;
  ScratchFolder users;
  ScratchFolder windows;
  ScratchFolder programFiles;
  ScratchFolder start;
  ScratchFolder work;
  ScriptedPrompts prompts;
  TForm1 form;
};

}  // namespace zarvo::testing

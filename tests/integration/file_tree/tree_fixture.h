#pragma once
// A main window whose guarded folders (Windows folder, Program Files, Start menu) are the test's
// own scratch folders, so a guard that fails deletes nothing of the prefix.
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
  TreeTest() : form(app, ScratchEnvironment(windows), prompts) {
    form.WindowsDir = windows.Path();
    form.ProgramFilesDir = programFiles.Path();
    form.ProgramsFolder = start.Path() + L"Programs\\";
    form.DisplayLanguage = 0;
  }

  ui::Application app;
  ScratchFolder windows;
  ScratchFolder programFiles;
  ScratchFolder start;
  ScratchFolder work;
  ScriptedPrompts prompts;
  TForm1 form;
};

}  // namespace zarvo::testing

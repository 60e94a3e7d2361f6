#pragma once
// The machine as an in-process test shows it to the window: the Windows folder, with the settings
// file and the system folder in it, is the test's own, and the program runs from Z:, which it
// then takes for its CD. Tests change what their case needs.
#include "platform/environment.h"
#include "scratch.h"

namespace zarvo::testing {

inline Environment ScratchEnvironment(const ScratchFolder& windows) {
  Environment env;
  env.ProgramPath = L"Z:\\ZARVO.EXE";
  env.WindowsDir = windows.Path();
  env.SystemDir = windows.Path() + L"system\\";
  env.TempDir = L"C:\\";
  env.ProgramsFolder = windows.Path() + L"Start Menu\\Programs\\";
  env.DesktopFolder = windows.Path() + L"Desktop\\";
  env.WindowsName = L"Windows NT";
  env.SettingsPath = windows.Path() + L"zarvo.ini";
  // The older settings files of other menus are looked for in the test's folder too.
  env.OldRootSettingsPath = windows.Path() + L"C\\zarvo.ini";
  env.OldWindowsSettingsPath = windows.Path() + L"WINDOWS\\zarvo.ini";
  return env;
}

}  // namespace zarvo::testing

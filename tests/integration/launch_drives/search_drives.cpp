// Runs the main window's search for where an installer put its game, in the prefix as the
// script set its drives up, and prints the folder it recorded.
//   search_drives <settings folder> <file,size,usual folder>
#include <windows.h>

#include <cstdio>

#include "browser/zarvo_f.h"
#include "platform/ini_file.h"

int wmain(int argc, wchar_t** argv) {
  using namespace zarvo;
  if (argc != 3) return 2;
  const std::wstring settings = argv[1];
  Environment env;
  env.ProgramPath = L"Z:\\ZARVO.EXE";
  env.WindowsDir = settings;
  env.SystemDir = settings;
  env.TempDir = settings;
  env.SettingsPath = settings + L"zarvo.ini";
  env.OldRootSettingsPath = settings + L"none.ini";
  env.OldWindowsSettingsPath = settings + L"none.ini";
  ui::Application app;
  MessageBoxPrompts prompts([] { return std::wstring(L"Zarvo"); });
  TForm1 form(app, env, prompts);
  if (!form.FormCreate()) return 3;
  form.CdId = L"0700";
  CatalogueItem item;
  item.Name = L"Tank Brigade";
  item.GameName = L"TANKS.EXE";
  item.TypeParam = argv[2];
  form.SearchInstalledFolder(item);
  const std::wstring recorded = IniFile(env.SettingsPath).ReadString(L"CD0700", item.Name, L"?");
  std::printf("found=%ls\nrecorded=%ls\n", item.InstalledDir.c_str(), recorded.c_str());
  return 0;
}

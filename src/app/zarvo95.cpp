// Program entry: started from the CD with "A", or from a copy on drive C: without arguments.
#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "app/environment.h"
#include "browser/zarvo_f.h"
#include "core/start_rules.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace zarvo;
  std::wstring title = L"Zarvo CD";
  MessageBoxPrompts prompts([&title] { return title; });

  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> arguments(argv + (count > 0 ? 1 : 0), argv + count);
  LocalFree(argv);

  Environment env = ProbeEnvironment();
  if (!MayStart(arguments, env.ProgramPath)) {
    prompts.Plain(L"Please, run ZARVO.EXE!");
    return 0;
  }
  TForm1 form(std::move(env), prompts);
  if (!form.FormCreate()) return 0;
  form.FormDestroy();
  return 0;
}

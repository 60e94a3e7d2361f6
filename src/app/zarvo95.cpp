// Program entry: started from the CD with "A", or from a copy on drive C: without arguments.
#include <windows.h>
#include <shellapi.h>

#include <exception>
#include <stdexcept>
#include <vector>

#include "platform/environment.h"
#include "browser/zarvo_f.h"
#include "core/start_rules.h"
#include "platform/files.h"
#include "platform/start_timing.h"
#include "ui/window_host.h"

namespace {

std::vector<std::wstring> Arguments() {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> arguments(argv + (count > 0 ? 1 : 0), argv + count);
  LocalFree(argv);
  return arguments;
}

std::wstring Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const zarvo::FileError& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return std::wstring(e.what(), e.what() + strlen(e.what()));
  } catch (...) {
    return L"Unexpected error.";
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace zarvo;
  MarkStartStep("entry point");
  ui::Application application;
  application.SetTitle(L"Zarvo CD");
  MessageBoxPrompts prompts([&application] { return application.Title(); });
  // An error that escapes a handler is reported to the user and the program goes on.
  ui::SetHandlerErrorReport([&prompts](const std::exception_ptr& error) { prompts.Error(Describe(error)); });

  Environment env = ProbeEnvironment();
  const std::vector<std::wstring> arguments = Arguments();
  if (!MayStart(arguments, env.ProgramPath)) {
    prompts.Plain(L"Please, run ZARVO.EXE!");
    return 0;
  }
  TForm1 form(application, std::move(env), prompts);
  form.TraceInstalls = !arguments.empty() && arguments.front() == L"T";
  if (!form.FormCreate()) return 0;
  form.Show();
  form.FormShow();
  application.Run();
  form.FormDestroy();
  return 0;
}

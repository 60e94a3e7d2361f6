/*
 * Opens the program's main window on a settings file in the temporary folder. WriteBenchSettings
 * and Open build the same path, so the window is given the file the former wrote. Open does not
 * call it, so it must run first, as OpenPainted does.
 */
#include "browser_session.h"

#include "platform/environment.h"
#include "platform/ini_file.h"

namespace zarvo::bench {
namespace {

// Joined without a separator, so TempDir must end in a backslash.
std::wstring BenchSettingsPath(const Environment& env) { return env.TempDir + L"zarvo-bench.ini"; }

}  // namespace

void WriteBenchSettings() {
  const IniFile settings(BenchSettingsPath(ProbeEnvironment()));
  settings.WriteInteger(L"Main", L"Language3", 1);
  settings.WriteInteger(L"Main", L"FullScreenQuestion", 1);
  settings.WriteInteger(L"Main", L"DXCheck0700", 1);
}

// The function reads the title when called, so later calls see the one set below.
BrowserSession::BrowserSession() : prompts([this] { return application.Title(); }) {
  application.SetTitle(L"Zarvo CD");
}

// Creation, then the show handler, which loads the catalogue and opens the Demos page.
bool BrowserSession::Open() {
  Environment env = ProbeEnvironment();
  env.SettingsPath = BenchSettingsPath(env);
  form = std::make_unique<TForm1>(application, env, prompts);
  if (!form->FormCreate()) return false;
  form->Show();
  form->FormShow();
  return !application.Terminated();
}

TForm1* BrowserSession::OpenPainted() {
  WriteBenchSettings();
  if (!Open()) return nullptr;
  form->Update();
  return form.get();
}

}  // namespace zarvo::bench

#include "browser_session.h"

#include "app/environment.h"
#include "platform/ini_file.h"

namespace zarvo::bench {

BrowserSession::BrowserSession() : prompts([this] { return application.Title(); }) {
  application.SetTitle(L"Zarvo CD");
}

// The program's own start: creation, then the show handler, which loads the catalogue and opens
// the Demos page. A settings file of the bench's own answers the first start's questions, so no
// message box stops the clock.
bool BrowserSession::Open() {
  Environment env = ProbeEnvironment();
  env.SettingsPath = env.TempDir + L"zarvo-bench.ini";
  const IniFile settings(env.SettingsPath);
  settings.WriteInteger(L"Main", L"Language3", 1);
  settings.WriteInteger(L"Main", L"FullScreenQuestion", 1);
  settings.WriteInteger(L"Main", L"DXCheck0700", 1);
  form = std::make_unique<TForm1>(application, env, prompts);
  if (!form->FormCreate()) return false;
  form->Show();
  form->FormShow();
  return !application.Terminated();
}

}  // namespace zarvo::bench

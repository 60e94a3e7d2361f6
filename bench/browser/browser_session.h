#pragma once
// The main window on the sample CD with the catalogue loaded and the Demos page open, as start-up
// leaves it.
#include <memory>

#include "browser/zarvo_f.h"

namespace zarvo::bench {

struct BrowserSession {
  BrowserSession();
  ui::Application application;
  MessageBoxPrompts prompts;
  std::unique_ptr<TForm1> form;
  // False when the window could not start (no CD).
  bool Open();
};

}  // namespace zarvo::bench

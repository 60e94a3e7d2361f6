#pragma once
// The main window on the sample CD with the catalogue loaded and the Demos page open, as start-up
// leaves it.
#include <memory>

#include "browser/zarvo_f.h"

namespace zarvo::bench {

// Writes the bench's own settings file, whose answers keep the first start's questions from
// stopping the clock. Called before anything is timed: a start with a settings file is measured.
void WriteBenchSettings();

struct BrowserSession {
  BrowserSession();
  ui::Application application;
  MessageBoxPrompts prompts;
  std::unique_ptr<TForm1> form;
  // The program's own start on the bench's settings file; false when the window could not start
  // (no CD).
  bool Open();
  // The in-process benches' start: the bench's settings written, the window opened and painted;
  // nullptr when it could not start.
  TForm1* OpenPainted();
};

}  // namespace zarvo::bench

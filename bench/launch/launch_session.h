#pragma once
// The main window in a folder of the benchmark's own, and the trace of the kit program it starts.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/zarvo_f.h"

namespace zarvo::bench {

class LaunchSession {
 public:
  explicit LaunchSession(const std::wstring& work);  // work ends with a backslash
  // With the benchmark's own answers to the menu's questions.
  LaunchSession(const std::wstring& work, Prompts& prompts);
  TForm1& Form() { return *form_; }
  const std::wstring& Work() const { return work_; }

 private:
  std::wstring work_;
  ui::Application app_;
  MessageBoxPrompts messageBoxes_{[] { return std::wstring(L"Zarvo"); }};
  std::unique_ptr<TForm1> form_;
};

// Starts of the kit program as its trace (ZARVO_KIT_TRACE) tells them: the performance counter
// at each program's first instruction, once the run has ended; waits up to 10 s for `count`.
std::vector<LONGLONG> TracedStarts(const std::wstring& trace, size_t count);

LONGLONG Now();
double Milliseconds(LONGLONG ticks);
double Median(std::vector<double> values);

}  // namespace zarvo::bench

// In-process cost of the browser's operations, each until it is on the screen, against one full
// repaint of the window: the page switches, one list step, and one Down key to the refreshed
// detail panel. Each operation is timed alone, many times, alternating with a full repaint, and
// reported as its median. "On the screen" takes the message loop's next turn too: that is where
// the window system hands the window's pixels to the display, so an operation that draws without
// a repaint pays for its pixels as a repaint does.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "browser/pages.h"
#include "browser_session.h"
#include "timing.h"

namespace {

using zarvo::bench::Median;
using zarvo::bench::Milliseconds;
using zarvo::bench::Quantile;

constexpr int kRepetitions = 301;

// Every operation starts on a quiet window: the previous one's flush to the display has had time
// to finish, and does not fall into the next one's time.
void Settle() {
  const ULONGLONG until = GetTickCount64() + 5;
  while (GetTickCount64() < until) {
  }
}

struct Operation {
  const char* name;
  double goal;                    // at most this many full repaints; 0 for none
  std::function<void()> untimed;  // brings the window where the operation starts
  std::function<void()> timed;
  std::vector<double> samples;
};

}  // namespace

int wmain() {
  zarvo::bench::BrowserSession session;
  zarvo::TForm1* const window = session.OpenPainted();
  if (window == nullptr) return 1;
  zarvo::TForm1& form = *window;
  if (form.DemoCount < 2) return 1;
  zarvo::ui::Application& application = session.application;
  const auto shown = [&form, &application](const std::function<void()>& operation) {
    return [&form, &application, operation] {
      operation();
      form.Update();                  // the repaint that the operation's changes asked for
      application.ProcessMessages();  // and the loop's turn that puts it on the display
    };
  };
  const auto onDemos = shown([&] {
    if (form.CurrentPage != zarvo::kDemosPage) form.SetDemosPage();
  });
  const auto onShareware = shown([&] {
    if (form.CurrentPage != zarvo::kSharewarePage) form.SetSharewarePage();
  });
  // Steps start from each demo in turn (one detail panel is no cheaper to show than another),
  // and from the last start again at the top.
  int stepStart = 1;
  const auto fromNextDemo = shown([&] {
    onDemos();
    form.SetDemosPage();
    for (int item = 1; item < stepStart; ++item) form.ScrollListDown();
    form.FocusZone = 1;
    stepStart = stepStart % (form.DemoCount - 1) + 1;
  });
  std::vector<Operation> operations = {
      {"full window repaint", 0, [] {}, shown([&] { form.Invalidate(); }), {}},
      {"page switch to Demos", 1.5, onShareware, shown([&] { form.SetDemosPage(); }), {}},
      {"page switch to Shareware", 1.5, onDemos, shown([&] { form.SetSharewarePage(); }), {}},
      {"list step", 0.5, fromNextDemo, shown([&] { form.ScrollListDown(); }), {}},
      {"Down key to panel shown",
       0.5,
       fromNextDemo,
       shown([&] { SendMessageW(form.Handle(), WM_KEYDOWN, VK_DOWN, 1); }),
       {}},
  };
  for (int i = 0; i < kRepetitions; ++i) {
    for (Operation& operation : operations) {
      operation.untimed();
      Settle();
      operation.samples.push_back(Milliseconds(operation.timed));
    }
  }
  const double full = Median(operations.front().samples);
  std::printf("demos on the page %d, %d repetitions; median ms (10%%..90%%)\n", form.DemoCount, kRepetitions);
  for (const Operation& operation : operations) {
    const double median = Median(operation.samples);
    std::printf("%-26s %8.3f ms (%.3f .. %.3f)  %5.2f full repaints\n", operation.name, median,
                Quantile(operation.samples, 0.1), Quantile(operation.samples, 0.9), median / full);
  }
  // One line per goal, in the form the run script gathers at its end.
  for (const Operation& operation : operations) {
    if (operation.goal == 0) continue;
    const double ratio = Median(operation.samples) / full;
    std::printf("goal: %-44s %6.2f   goal at most %.2f: %s\n", operation.name, ratio, operation.goal,
                ratio <= operation.goal ? "met" : "NOT met");
  }
  return 0;
}

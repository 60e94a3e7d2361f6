// In-process time from a Down key in the list to the detail panel shown for the next demo, the
// repaint included, against one full repaint of the window in the same run. Each is timed alone,
// many times, alternating, and reported as its median.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "browser_session.h"
#include "timing.h"

namespace {

using zarvo::bench::Median;
using zarvo::bench::Milliseconds;
using zarvo::bench::Quantile;

void Key(zarvo::TForm1& form, WORD key) {
  SendMessageW(form.Handle(), WM_KEYDOWN, key, 1);
  form.Update();  // the repaint that the key's changes asked for
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int repetitions = argc > 1 ? std::max(11, _wtoi(argv[1])) : 501;
  zarvo::bench::BrowserSession session;
  if (!session.Open()) return 1;
  zarvo::TForm1& form = *session.form;
  form.Update();
  if (form.DemoCount < 2) return 1;

  std::vector<double> keyStep, repaint;
  for (int i = 0; i < repetitions; ++i) {
    if (form.SelectedItem == form.DemoCount) Key(form, VK_HOME);  // back to the top, not timed
    form.FocusZone = 1;
    const int32_t before = form.SelectedItem;
    keyStep.push_back(Milliseconds([&] { Key(form, VK_DOWN); }));
    if (form.SelectedItem != before + 1 || form.DetailBusy) {
      std::fprintf(stderr, "the Down key did not select the next demo\n");
      return 1;
    }
    repaint.push_back(Milliseconds([&] { form.Repaint(); }));
  }
  const double key = Median(keyStep), full = Median(repaint);
  std::printf("demos on the page        %d\n", form.DemoCount);
  std::printf("repetitions              %d\n", repetitions);
  std::printf("full window repaint      %8.3f ms median  (%.3f .. %.3f ms, 10%%..90%%)\n", full,
              Quantile(repaint, 0.1), Quantile(repaint, 0.9));
  std::printf("Down key to panel shown  %8.3f ms median  (%.3f .. %.3f ms, 10%%..90%%)\n", key,
              Quantile(keyStep, 0.1), Quantile(keyStep, 0.9));
  std::printf("ratio                    %8.2f full repaints\n", key / full);
  return 0;
}

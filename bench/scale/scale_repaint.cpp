// In-process time of one full repaint of the main window (the 640x480
// composition and its blit) with the window shown at scale 2, against the same
// at scale 1, in the same run. The scales take turns, each repaint timed alone,
// and each is reported as its median.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "browser_session.h"
#include "timing.h"

namespace {

using zarvo::bench::Median;
using zarvo::bench::Milliseconds;
using zarvo::bench::Quantile;

constexpr double kGoal = 2.0;

// Shows the window at the scale and lets the resize settle, untimed.
bool ShowAt(zarvo::bench::BrowserSession& session, int scale) {
  session.application.SetScale(scale);
  session.form->SetScaled(true);
  session.form->Update();
  return session.form->Scale() == scale;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int repetitions = argc > 1 ? std::max(11, _wtoi(argv[1])) : 301;
  zarvo::bench::BrowserSession session;
  if (!session.Open()) return 1;
  zarvo::TForm1& form = *session.form;

  std::vector<double> single, doubled, blitOne, blitTwo;
  const RECT whole = form.Buffer().Bounds();
  for (int i = 0; i < repetitions; ++i) {
    if (!ShowAt(session, 1)) return 1;
    single.push_back(Milliseconds([&] { form.Repaint(); }));
    blitOne.push_back(Milliseconds([&] { form.ShowBuffer(whole); }));
    if (!ShowAt(session, 2)) {
      std::fprintf(stderr, "the window did not take scale 2 (screen too small?)\n");
      return 1;
    }
    doubled.push_back(Milliseconds([&] { form.Repaint(); }));
    blitTwo.push_back(Milliseconds([&] { form.ShowBuffer(whole); }));
  }
  const double one = Median(single), two = Median(doubled);
  std::printf("repetitions              %d\n", repetitions);
  std::printf(
      "full repaint, scale 1    %8.3f ms median  (%.3f .. %.3f ms, "
      "10%%..90%%)\n",
      one, Quantile(single, 0.1), Quantile(single, 0.9));
  std::printf(
      "full repaint, scale 2    %8.3f ms median  (%.3f .. %.3f ms, "
      "10%%..90%%)\n",
      two, Quantile(doubled, 0.1), Quantile(doubled, 0.9));
  std::printf("of which the blit          %8.3f ms at 1, %8.3f ms at 2\n", Median(blitOne), Median(blitTwo));
  std::printf("ratio                    %8.2f (goal at most %.0f)\n", two / one, kGoal);
  return 0;
}

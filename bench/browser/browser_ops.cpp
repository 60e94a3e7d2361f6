// In-process cost of a page switch and of one list step, each until it is on the screen, against
// one full repaint of the window.
#include <windows.h>

#include <cstdio>
#include <functional>

#include "browser_session.h"

namespace {

double Milliseconds(const std::function<void()>& operation, int repetitions) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < repetitions; ++i) operation();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 / frequency.QuadPart / repetitions;
}

}  // namespace

int wmain() {
  zarvo::bench::BrowserSession session;
  if (!session.Open()) return 1;
  zarvo::TForm1& form = *session.form;
  form.Update();

  const double repaint = Milliseconds([&] { form.Repaint(); }, 300);
  bool onDemos = true;
  const double pageSwitch = Milliseconds(
      [&] {
        if (onDemos) {
          form.SetSharewarePage();
        } else {
          form.SetDemosPage();
        }
        onDemos = !onDemos;
        form.Update();
      },
      300);
  if (!onDemos) form.SetDemosPage();
  int step = 0;
  const double listStep = Milliseconds(
      [&] {
        // Down through the twelve demos and back up again.
        if ((step++ / 11) % 2 == 0) {
          form.ScrollListDown();
        } else {
          form.ScrollListUp();
        }
        form.Update();
      },
      1100);
  std::printf("full repaint      %8.3f ms\n", repaint);
  std::printf("page switch       %8.3f ms  (%.2f repaints)\n", pageSwitch, pageSwitch / repaint);
  std::printf("list step         %8.3f ms  (%.2f repaints)\n", listStep, listStep / repaint);
  return 0;
}

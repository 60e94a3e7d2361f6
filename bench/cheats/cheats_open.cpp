// In-process time to open the cheats of the last game of a large cheats database (the whole file
// read up to its heading, the text drawn and shown), and to list the games of its letter, against
// one full repaint of the window in the same run; medians of many alternating repetitions. While
// the game is read, a message posted at its start must be answered long before the read ends:
// the window stays responsive.
//   cheats_open <menu folder holding cheater.dat> [repetitions]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "browser/pages.h"
#include "browser_session.h"

namespace {

double Now() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Milliseconds(const std::function<void()>& operation) {
  const double start = Now();
  operation();
  return Now() - start;
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  const int repetitions = argc > 2 ? std::max(5, _wtoi(argv[2])) : 41;
  zarvo::bench::BrowserSession session;
  if (!session.Open()) return 1;
  zarvo::TForm1& form = *session.form;
  form.CdMenuDir = std::wstring(argv[1]) + L"\\";
  form.Update();

  // The probe: a message posted as the read starts; when the window answers it.
  const UINT probe = RegisterWindowMessageW(L"ZarvoCheatsBenchProbe");
  double answered = 0;
  const auto previous = form.OnMessage;
  form.OnMessage = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == probe) {
      answered = Now();
      return true;
    }
    return previous && previous(message, wParam, lParam, result);
  };

  form.SetCheaterPage();
  form.SelectedItem = 28;  // Z: the last game of the file is listed there
  std::vector<double> listing, opening, repaint, answer;
  for (int i = 0; i < repetitions; ++i) {
    form.SetCheaterPage();
    form.SelectedItem = 28;
    listing.push_back(Milliseconds([&] {
      form.SetCheater2Page();
      form.Update();
    }));
    const auto last = std::find(form.CheatGames.begin(), form.CheatGames.end(), L"zz last game");
    if (last == form.CheatGames.end()) {
      std::fprintf(stderr, "the database has no game \"Zz last game\"\n");
      return 1;
    }
    form.SelectedItem = static_cast<int32_t>(last - form.CheatGames.begin()) + 1;
    form.PreviousItem = 0;
    answered = 0;
    const double start = Now();
    PostMessageW(form.Handle(), probe, 0, 0);
    opening.push_back(Milliseconds([&] {
      form.PageSelect();
      form.Update();
    }));
    if (form.LongTextLines.empty() || form.LongTextLines[0] != L"The last game's only cheat.") {
      std::fprintf(stderr, "the last game's cheats were not shown\n");
      return 1;
    }
    answer.push_back(answered > 0 ? answered - start : opening.back());
    repaint.push_back(Milliseconds([&] { form.Repaint(); }));
  }
  const double full = Median(repaint);
  std::printf("games listed under Z          %zu\n", form.CheatGames.size() - 1);
  std::printf("repetitions                   %d\n", repetitions);
  std::printf("full window repaint           1 (reference)\n");
  std::printf("listing the letter's games    %8.1f full repaints\n", Median(listing) / full);
  std::printf("opening the last game         %8.1f full repaints\n", Median(opening) / full);
  std::printf("message answered during read  %8.1f full repaints after its start (%.2f of the read)\n",
              Median(answer) / full, Median(answer) / Median(opening));
  return 0;
}

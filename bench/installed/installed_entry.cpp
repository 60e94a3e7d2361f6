// In-process time from entering the Installed page, with 48 install records of 20 issues in the
// settings file and every program on disk, to the page shown, against one full repaint of the
// window in the same run. Each is timed alone, many times, alternating, and reported as its median.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "browser_session.h"

namespace {

constexpr int kRecords = 48, kIssues = 20;

double Milliseconds(const std::function<void()>& operation) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  operation();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Quantile(std::vector<double> samples, double q) {
  std::sort(samples.begin(), samples.end());
  return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))];
}

// Issue n of the 20: months 1 to 12 of 1998, then of 1999.
std::wstring IssueSection(int n) {
  const int month = n % 12 + 1, year = n < 12 ? 98 : 99;
  wchar_t section[16];
  swprintf(section, 16, L"CD%02d%02d", month, year);
  return section;
}

// The programs on disk and their records, as the menus of 20 issues left them.
bool WriteRecords(const zarvo::IniFile& settings, const std::wstring& games) {
  CreateDirectoryW(games.c_str(), nullptr);
  for (int n = 0; n < kRecords; ++n) {
    const std::wstring name = L"Installed Game " + std::to_wstring(100 + n);
    const std::wstring dir = games + L"G" + std::to_wstring(n);
    CreateDirectoryW(dir.c_str(), nullptr);
    const HANDLE file =
        CreateFileW((dir + L"\\GAME.EXE").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    const std::wstring section = IssueSection(n % kIssues);
    settings.WriteString(section, name, dir);
    settings.WriteString(section, name + L"_", L"GAME.EXE,GameDemo" + std::to_wstring(n) + L",DG;FWGAME.INI,");
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int repetitions = argc > 1 ? std::max(11, _wtoi(argv[1])) : 201;
  zarvo::bench::BrowserSession session;
  if (!session.Open()) return 1;
  zarvo::TForm1& form = *session.form;
  const std::wstring games = form.TempDir + L"zarvo-installed-bench\\";
  if (!WriteRecords(*form.SettingsFile, games)) return 1;
  form.Update();

  std::vector<double> entry, repaint;
  for (int i = 0; i < repetitions; ++i) {
    entry.push_back(Milliseconds([&] {
      form.SetInstalledPage();
      form.Update();  // the repaint that the page's changes asked for
    }));
    if (form.InstalledCount != kRecords) {
      std::fprintf(stderr, "the Installed page lists %d entries, not %d\n", form.InstalledCount, kRecords);
      return 1;
    }
    repaint.push_back(Milliseconds([&] { form.Repaint(); }));
  }
  const double page = Quantile(entry, 0.5), full = Quantile(repaint, 0.5);
  std::printf("records (issues)         %d (%d)\n", kRecords, kIssues);
  std::printf("repetitions              %d\n", repetitions);
  std::printf("full window repaint      %8.3f ms median  (%.3f .. %.3f ms, 10%%..90%%)\n", full, Quantile(repaint, 0.1),
              Quantile(repaint, 0.9));
  std::printf("Installed page entered   %8.3f ms median  (%.3f .. %.3f ms, 10%%..90%%)\n", page, Quantile(entry, 0.1),
              Quantile(entry, 0.9));
  std::printf("ratio                    %8.2f full repaints\n", page / full);
  return 0;
}

// In-process cost of installed-state detection as the Demos page runs it on every switch: each
// demo's CheckDemo alone, and per detection method (InstallType / DirDetect), against one full
// repaint of the window in the same run.
#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "browser_session.h"
#include "timing.h"

namespace {

using zarvo::bench::Median;
using zarvo::bench::Milliseconds;

constexpr int kRepetitions = 201;

std::string Utf8(const std::wstring& text) {
  std::string bytes(text.size() * 4, '\0');
  bytes.resize(
      static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(),
                                              static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

}  // namespace

int wmain() {
  zarvo::bench::WriteBenchSettings();
  zarvo::bench::BrowserSession session;
  if (!session.Open()) return 1;
  zarvo::TForm1& form = *session.form;
  form.Update();

  std::vector<double> repaint;
  std::vector<std::vector<double>> perDemo(static_cast<size_t>(form.DemoCount));
  for (int i = 0; i < kRepetitions; ++i) {
    for (int32_t n = 1; n <= form.DemoCount; ++n)
      perDemo[static_cast<size_t>(n - 1)].push_back(
          Milliseconds([&] { form.CheckDemo(zarvo::Entry(form.DemoTable, n)); }));
    repaint.push_back(Milliseconds([&] { form.Repaint(); }));
  }
  const double full = Median(repaint);
  std::printf("full window repaint            %8.3f ms median\n", full);
  std::printf("detection of one demo          median ms   x full repaint   type/dir  installed\n");
  std::map<std::pair<int, int>, std::vector<double>> perMethod;
  double all = 0;
  for (int32_t n = 1; n <= form.DemoCount; ++n) {
    const zarvo::CatalogueItem& item = zarvo::Entry(form.DemoTable, n);
    const double median = Median(perDemo[static_cast<size_t>(n - 1)]);
    all += median;
    perMethod[{item.InstallType, item.DirDetect}].push_back(median);
    std::printf("  %-36s %8.3f   %8.3f          %2d/%-2d     %s\n", Utf8(item.Name.substr(0, 28)).c_str(), median,
                median / full, item.InstallType, item.DirDetect, item.CanUninstall ? "yes" : "no");
  }
  std::printf("per method (InstallType/DirDetect), median of its demos\n");
  for (const auto& [method, medians] : perMethod)
    std::printf("  %2d/%-2d  %zu demos   %8.3f ms   %8.3f x full repaint\n", method.first, method.second,
                medians.size(), Median(medians), Median(medians) / full);
  std::printf("all %d demos, as a Demos page switch runs them   %8.3f ms   %8.3f x full repaint\n", form.DemoCount, all,
              all / full);
  return 0;
}

// In-process cost of installed-state detection against one full repaint of the window in the
// same run: each demo's CheckDemo alone and as the Demos page runs it on every switch, and per
// detection method (InstallType / DirDetect).
#include <windows.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "browser_session.h"
#include "install/install_record.h"
#include "timing.h"

namespace {

using zarvo::bench::Median;
using zarvo::bench::Milliseconds;

constexpr int kRepetitions = 201;

// The name in UTF-8, cut or filled with blanks to width letters.
std::string Padded(const std::wstring& name, size_t width) {
  std::wstring text = name.substr(0, width);
  text.resize(width, L' ');
  std::string bytes(text.size() * 4, '\0');
  bytes.resize(
      static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(),
                                              static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

}  // namespace

int wmain() {
  zarvo::bench::BrowserSession session;
  zarvo::TForm1* const window = session.OpenPainted();
  if (window == nullptr) return 1;
  zarvo::TForm1& form = *window;

  // Each demo alone, as a detail panel or an install runs it, and all of them in turn on records
  // read ahead once, as the Demos page runs them.
  std::vector<double> repaint, readAhead;
  std::vector<std::vector<double>> alone(static_cast<size_t>(form.DemoCount)), inTurn(alone);
  for (int i = 0; i < kRepetitions; ++i) {
    for (int32_t n = 1; n <= form.DemoCount; ++n)
      alone[static_cast<size_t>(n - 1)].push_back(
          Milliseconds([&] { form.CheckDemo(zarvo::Entry(form.DemoTable, n)); }));
    std::optional<zarvo::InstallRecords> records;
    readAhead.push_back(Milliseconds([&] { records.emplace(form.RecordsReadAhead()); }));
    for (int32_t n = 1; n <= form.DemoCount; ++n)
      inTurn[static_cast<size_t>(n - 1)].push_back(
          Milliseconds([&] { form.CheckDemo(zarvo::Entry(form.DemoTable, n), *records); }));
    repaint.push_back(Milliseconds([&] { form.Repaint(); }));
  }
  const double full = Median(repaint);
  std::printf("full window repaint %.3f ms median; detection of one demo as a ratio of it\n", full);
  std::printf("  %-28s %9s %9s   type/dir  installed\n", "demo", "alone", "in turn");
  std::map<std::pair<int, int>, std::vector<double>> perMethod;
  double all = Median(readAhead);
  for (int32_t n = 1; n <= form.DemoCount; ++n) {
    const zarvo::CatalogueItem& item = zarvo::Entry(form.DemoTable, n);
    const double single = Median(alone[static_cast<size_t>(n - 1)]);
    const double turn = Median(inTurn[static_cast<size_t>(n - 1)]);
    all += turn;
    perMethod[{item.InstallType, item.DirDetect}].push_back(turn);
    std::printf("  %s %9.4f %9.4f      %2d/%-2d     %s\n", Padded(item.Name, 28).c_str(), single / full, turn / full,
                item.InstallType, item.DirDetect, item.CanUninstall ? "yes" : "no");
  }
  std::printf("per method (InstallType/DirDetect), in turn, median of its demos\n");
  for (const auto& [method, medians] : perMethod)
    std::printf("  %2d/%-2d  %zu demos  %9.4f x full repaint\n", method.first, method.second, medians.size(),
                Median(medians) / full);
  std::printf("records read ahead                  %9.4f x full repaint\n", Median(readAhead) / full);
  std::printf("all %d demos, as a Demos page switch runs them  %9.4f x full repaint\n", form.DemoCount, all / full);
  return 0;
}

#pragma once
// The benchmarks' demo: an archive offered as the first demo of the Demos page, and selected.
#include <string>

#include "browser/pages.h"
#include "browser/zarvo_f.h"

namespace zarvo::bench {

inline CatalogueItem& OfferDemo(TForm1& form, const std::wstring& archive) {
  const size_t slash = archive.find_last_of(L'\\');
  CatalogueItem& demo = Entry(form.DemoTable, 1);
  demo.Name = L"Benchmark";
  demo.InstallType = 2;
  demo.InstallDir = archive.substr(0, slash);
  demo.InstallName = archive.substr(slash + 1);
  form.DemoCount = 1;
  form.CurrentPage = kDemosPage;
  form.SelectedItem = 1;
  return demo;
}

}  // namespace zarvo::bench

// RemoveTree (every folder checked against the guards in all its spellings, every entry asked where it lies)
// against a bare recursive deletion of the same tree without any check, in the same run:
// medians of alternating repetitions, and their ratio. The tree is rebuilt before each deletion,
// outside the timing.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "browser/zarvo_f.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace {

using zarvo::testing::ScratchFolder;

// folders folders of files files each, two levels deep: what a mid-sized demo leaves.
void BuildTree(const ScratchFolder& work, int folders, int files) {
  for (int f = 0; f < folders; ++f) {
    const std::wstring folder = L"Game\\Part" + std::to_wstring(f % 4) + L"\\Data" + std::to_wstring(f) + L"\\";
    for (int n = 0; n < files; ++n) work.WriteFile(folder + L"F" + std::to_wstring(n) + L".DAT", "data");
  }
}

void BareDelete(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..") continue;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        BareDelete(folder + name + L"\\");
      } else {
        DeleteFileW((folder + name).c_str());
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  RemoveDirectoryW(folder.substr(0, folder.size() - 1).c_str());
}

template <typename Delete>
double Timed(const ScratchFolder& work, Delete remove) {
  BuildTree(work, 40, 10);
  const auto start = std::chrono::steady_clock::now();
  remove(work.Path() + L"Game\\");
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (GetFileAttributesW((work.Path() + L"Game").c_str()) != INVALID_FILE_ATTRIBUTES) std::printf("tree left!\n");
  return ms;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int repetitions = argc > 1 ? _wtoi(argv[1]) : 15;
  zarvo::ui::Application app;
  ScratchFolder windows, programFiles, work;
  zarvo::testing::ScriptedPrompts prompts;  // no question is scripted: each is answered No
  // The guarded folders the menu has on this machine: the user's and the system's.
  zarvo::Environment env = zarvo::testing::ScratchEnvironment(windows);
  env.KeptFolders = zarvo::ProbeKeptFolders(zarvo::ProbeEnvironment().WindowsDir, L"C:\\Program Files\\");
  zarvo::TForm1 form(app, env, prompts);
  form.WindowsDir = windows.Path();
  form.ProgramFilesDir = programFiles.Path();
  std::vector<double> guarded, bare;
  for (int i = 0; i < repetitions; ++i) {
    guarded.push_back(Timed(work, [&](const std::wstring& dir) { form.RemoveTree(dir); }));
    bare.push_back(Timed(work, BareDelete));
  }
  const double g = Median(guarded), b = Median(bare);
  std::printf("tree of 45 folders, 400 files; %d repetitions\n", repetitions);
  std::printf("RemoveTree median %.1f ms, bare recursive deletion median %.1f ms, ratio %.2f\n", g, b, g / b);
  return 0;
}

#pragma once
// A started main window whose DirectDraw objects are the test's own: each records its calls in
// one log, and refuses the calls the test names.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "browser/zarvo_f.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {

struct DisplayLog {
  // "create", "level <flags>", "mode <w>x<h>x<bpp>", "restore", "release", in call order.
  std::vector<std::string> calls;
  std::vector<HWND> levelWindows;  // the window of each cooperation-level call
  std::set<std::string> refused;   // calls (as logged) that fail
};

class RecordingDirectDraw final : public DirectDraw {
 public:
  explicit RecordingDirectDraw(DisplayLog& log) : log_(log) {}
  ~RecordingDirectDraw() override { log_.calls.push_back("release"); }
  bool SetCooperativeLevel(HWND window, DWORD flags) override {
    log_.levelWindows.push_back(window);
    return Record("level " + std::to_string(flags));
  }
  bool SetDisplayMode(int width, int height, int bits) override {
    return Record("mode " + std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(bits));
  }
  bool RestoreDisplayMode() override { return Record("restore"); }

 private:
  bool Record(const std::string& call) {
    log_.calls.push_back(call);
    return log_.refused.count(call) == 0;
  }
  DisplayLog& log_;
};

class DisplayModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>(app, ScratchEnvironment(windows), prompts);
    ASSERT_TRUE(form->FormCreate());
    form->HasDirectDraw = true;
    form->ColorBits = 16;
    form->FullScreen = false;
    // The program is the active one, as while the user works in it: bringing a window back
    // reports no activation of its own.
    app.ActivationChanged(true);
    form->CreateDirectDrawObject = [this]() -> std::unique_ptr<DirectDraw> {
      log.calls.push_back("create");
      if (log.refused.count("create")) return nullptr;
      return std::make_unique<RecordingDirectDraw>(log);
    };
  }

  using Calls = std::vector<std::string>;
  // The calls since the last look.
  Calls TakeCalls() {
    Calls calls;
    calls.swap(log.calls);
    log.levelWindows.clear();
    return calls;
  }
  // Full screen entered with every call accepted; the log starts empty afterwards.
  void EnterFullScreen() {
    form->SetFullScreen();
    ASSERT_TRUE(form->FullScreen);
    TakeCalls();
  }
  std::vector<Shown> Errors(const std::wstring& text) const { return {{L"error", text}}; }

  ui::Application app;
  ScratchRegistry registry;
  ScratchFolder windows;
  ScriptedPrompts prompts;
  DisplayLog log;
  std::unique_ptr<TForm1> form;
};

inline const std::wstring kMainFailure = L"DirectX Init Failed - fullscreen mode not available!";

}  // namespace zarvo::testing

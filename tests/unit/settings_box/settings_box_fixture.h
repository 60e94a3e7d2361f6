#pragma once
// A started main window and its settings box, prepared as the settings label opens it. The box's
// handlers are driven directly or through its messages; the modal loop is replaced by a hook.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "app/unit4.h"
#include "browser/zarvo_f.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {

// Records the switches; each does to FullScreen what the real one does when it works.
class FakeDisplay final : public DisplayModeSwitch {
 public:
  explicit FakeDisplay(TForm1& main) : main_(main) {}
  void SetFullScreen() override {
    calls += "SetFullScreen;";
    main_.FullScreen = true;
  }
  void RestoreScreen() override {
    calls += "RestoreScreen;";
    main_.FullScreen = false;
  }
  std::string calls;

 private:
  TForm1& main_;
};

class SettingsBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(main.FormCreate());
    // The box on screen may make the program active, which would switch the real display: the
    // box's own switch is what these tests watch.
    app.OnActivate = nullptr;
    app.OnDeactivate = nullptr;
    main.HasDirectDraw = true;
    main.ColorBits = 32;
    main.Edition = 1;
    main.DisplayLanguage = 1;
    main.FullScreen = false;
    main.LanguageQuestion = false;
  }
  void TearDown() override { ui::Form::ModalHook = nullptr; }

  // The box as SetSetupPage shows it, on screen so that its buffer is composed.
  std::unique_ptr<TForm4> Open() {
    auto box = std::make_unique<TForm4>(main, display);
    PrepareSettingsBox(*box);
    box->Show();
    box->Repaint();
    return box;
  }

  // Shows the box through the main window's steps, with what the user does in place of the loop.
  bool ShowWith(TForm4& box, std::function<void(TForm4&)> user) {
    ui::Form::ModalHook = [&box, user](ui::Form&) { user(box); };
    return ShowSettingsBox(box);
  }

  static void Click(TForm4& box, const ui::Label& label) {
    const LPARAM at = MAKELPARAM(label.Left() + label.Width() / 2, label.Top() + label.Height() / 2);
    SendMessageW(box.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(box.Handle(), WM_LBUTTONUP, 0, at);
  }
  static void KeyUp(HWND window, WPARAM key) { SendMessageW(window, WM_KEYUP, key, 0xC0000001); }

  ui::Application app;
  ScratchRegistry registry;
  ScratchFolder windows;
  ScriptedPrompts prompts;
  TForm1 main{app, ScratchEnvironment(windows), prompts};
  FakeDisplay display{main};
};

}  // namespace zarvo::testing

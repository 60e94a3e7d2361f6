#pragma once
// A main window on a catalogue of the test's own, in private folders and registry hives.
#include <gtest/gtest.h>

#include <string>

#include "browser/zarvo_f.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {

class FormTest : public ::testing::Test {
 protected:
  // The settings box that start-up opens to ask for the language is confirmed as it opens.
  FormTest() {
    ui::Form::ModalHook = [](ui::Form& box) { box.Close(); };
  }
  ~FormTest() override { ui::Form::ModalHook = nullptr; }

  ui::Application app;
  ScratchRegistry registry;
  ScratchFolder windows;
  ScratchFolder cd;
  ScriptedPrompts prompts;
  std::unique_ptr<TForm1> form;
  int starts = 0;

  // A started window whose CD is the test's folder. catalogue: the bytes of ZARVO95.INI (not
  // written when empty).
  TForm1& Start(const std::string& catalogue, int displayLanguage = 1) {
    Environment env = ScratchEnvironment(windows);
    env.SystemDir = windows.Path();
    env.WindowsName = L"Windows 95";
    env.HasDirectDraw = true;
    // DirectX is present and new, so start-up recommends nothing unless a test asks for it.
    windows.WriteFile(L"DDRAW.DLL");
    windows.WriteFile(L"DPLAYX.DLL");
    Settings().WriteInteger(L"Main", L"Language3", displayLanguage);
    Settings().WriteInteger(L"Main", L"FullScreenQuestion", 1);
    form = std::make_unique<TForm1>(app, env, prompts);
    EXPECT_TRUE(form->FormCreate());
    // A folder of its own for every start: the profile functions may answer from a cached copy
    // of a file rewritten within the same second.
    const std::wstring disc = L"cd" + std::to_wstring(++starts) + L"\\";
    form->CdDrive = cd.Path().substr(0, 2);
    form->CdMenuDir = cd.Path() + disc + L"ZARVO\\";
    if (!catalogue.empty()) cd.WriteFile(disc + L"ZARVO\\ZARVO95.INI", catalogue);
    return *form;
  }

  // Writes a file into the menu folder of the last start.
  void WriteMenuFile(const std::wstring& name, const std::string& content) const {
    cd.WriteFile(L"cd" + std::to_wstring(starts) + L"\\ZARVO\\" + name, content);
  }

  IniFile Settings() const { return IniFile(windows.Path() + L"zarvo.ini"); }
};

}  // namespace zarvo::testing

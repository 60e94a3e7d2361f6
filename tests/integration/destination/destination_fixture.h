#pragma once
// A main window with one item on the page the install comes from, and a dialog run that the test
// writes: ShowDestinationDialog creates and prepares the dialog and hands it to the test.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "install/dir.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {

class DestinationTest : public ::testing::Test {
 protected:
  DestinationTest() : form(app, ScratchEnvironment(windows), prompts) { form.DisplayLanguage = 0; }

  // Shows the dialog for item on page; run drives it as the user would.
  void Show(uint8_t page, const CatalogueItem& item, const std::function<void(TForm3&)>& run) {
    form.CurrentPage = page;
    form.SelectedItem = 1;
    form.DemoCount = form.ReaderCount = form.FullCount = form.ExtraCount = 1;
    form.DemoTable[0] = form.ReaderTable[0] = form.FullTable[0] = form.ExtraTable[0] = item;
    // Modal as in the program, so closing ends it with its result, but without a message loop.
    form.ShowDestination = [&](TForm3& dialog) {
      ui::Form::ModalHook = [&](ui::Form&) { run(dialog); };
      result = dialog.ShowModal();
      ui::Form::ModalHook = nullptr;
    };
    form.ShowDestinationDialog();
  }

  std::wstring Question(const std::wstring& text) const {
    return L"Would you like to install this demo in " + text + L" ?";
  }

  ui::Application app;
  ScratchFolder windows;
  ScratchFolder work;
  ScriptedPrompts prompts;
  TForm1 form;
  int result = 0;
};

inline const CatalogueItem kRally{.InstallDir = L"E:\\DEMOS\\RALLY", .InstallType = 2};

}  // namespace zarvo::testing

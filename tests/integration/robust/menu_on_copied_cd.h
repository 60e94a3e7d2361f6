#pragma once
// The menu on a copy of the sample CD's menu folder (pictures, texts, bitmaps), in private folders
// and registry hives, with the items' own folders on the sample CD in E:. Catalogues and files of
// the copy can be replaced between loads; each load runs the show handler again, as the debug
// reload does, and then browses every page and every row as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/zarvo_f.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {

class MenuOnCopiedCd {
 public:
  MenuOnCopiedCd();
  ~MenuOnCopiedCd();

  // The sample CD's catalogue, as bytes.
  static std::string SampleCatalogue();

  const std::wstring& MenuDir() const { return menuDir_; }
  std::wstring MenuFile(const std::wstring& name) const { return menuDir_ + name; }
  // Writes a file of the menu folder; the profile functions forget what they had cached of it.
  void WriteMenuFile(const std::wstring& name, const std::string& bytes) const;
  void DeleteMenuFile(const std::wstring& name) const;

  // Shows the catalogue now in the menu folder, then opens every menu entry and steps through
  // every row of its list. Returns what went wrong: an exception, a handler's error, a page or
  // selection out of its range; empty when nothing did.
  std::vector<std::string> LoadAndBrowse();

  IniFile Settings() const { return IniFile(windows_.Path() + L"zarvo.ini"); }

  ui::Application app;
  ScriptedPrompts prompts;
  std::unique_ptr<TForm1> form;

 private:
  void Browse(std::vector<std::string>& faults);

  ScratchRegistry registry_;
  ScratchFolder windows_;
  ScratchFolder cd_;
  std::wstring menuDir_;
  std::vector<std::string> handlerErrors_;
};

}  // namespace zarvo::testing

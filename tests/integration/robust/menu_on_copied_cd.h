#pragma once
// The menu on a copy of the sample CD's menu folder (pictures, texts, bitmaps), in private folders
// and registry hives, with the items' own folders on the sample CD in E: or, for tests that spoil
// them, on a copy of the whole CD. Catalogues and files of the copy can be replaced between loads;
// each load runs the show handler again, as the debug reload does, and then browses every page
// and every row as a user would.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "browser/zarvo_f.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo::testing {

enum class CdCopy { MenuFolder, WholeCd };

class MenuOnCopiedCd {
 public:
  explicit MenuOnCopiedCd(CdCopy copy = CdCopy::MenuFolder);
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

  // A press and a release of the left button in the middle of the control.
  void Click(const ui::Control& control) const;
  // What the handlers reported since the last load or the last call, as the user reads it. What is
  // left unread when the object goes fails the test.
  std::vector<std::wstring> TakeHandlerErrors() { return std::exchange(handlerErrors_, {}); }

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
  std::vector<std::wstring> handlerErrors_;
  ui::HandlerErrorReport previousReport_;
};

// Random bytes of the same length: a file that is there but holds no picture or text. False when
// the file could not be opened, was empty or was not overwritten whole.
bool Damage(const std::wstring& file);

}  // namespace zarvo::testing

#pragma once
// The settings box: the display language and the full-screen switch. The main window opens it
// from its settings label, and at start to ask for the language. It reads and writes the main
// window's fields, as the main window's own code does.
#include <windows.h>

#include "browser/zarvo_f.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/native_button.h"
#include "ui/paint_box.h"

namespace zarvo {

// The main window's display-mode changes that the box asks for when it closes.
class DisplayModeSwitch {
 public:
  // Enter full screen; FullScreen is on afterwards only when that worked.
  virtual void SetFullScreen() = 0;
  // Leave full screen for good.
  virtual void RestoreScreen() = 0;

 protected:
  ~DisplayModeSwitch() = default;
};

class TForm4 : public ui::Form {
 public:
  // Creation runs FormCreate, as the box is created just before it is shown.
  TForm4(TForm1& main, DisplayModeSwitch& display);

  TForm1& MainForm() const { return Main; }

  void FormCreate();
  void FormClose();
  void FormKeyUp(WORD& key, ui::ShiftState shift);
  void SetupLabel1Click();
  void SetupLang1Click();
  void SetupLang2Click();
  void SetupLang3Click();
  void SetupLabelOKClick();
  // The hover frame: a label under the mouse gets it, the picture and the paint surface take it off.
  void LabelMouseMove(ui::Label& label);
  void BackgroundMouseMove();

  // Controls, bottom to top (the native buttons lie above all drawn ones anyway).
  ui::PaintBox PaintBox1{*this};
  ui::Image SetupImage{*this};
  ui::CheckBox SetupCheck1{*this};
  ui::Label SetupLabel1{*this};
  ui::RadioButton SetupRad1{*this};
  ui::Label SetupLang1{*this};
  ui::RadioButton SetupRad2{*this};
  ui::Label SetupLang2{*this};
  ui::RadioButton SetupRad3{*this};
  ui::Label SetupLang3{*this};
  ui::Label SetupLabelOK{*this};
  ui::CheckBox SetupCheck2{*this};
  ui::Label SetupLabel2{*this};

 private:
  void CreateLayout();
  void RemoveFrame();

  TForm1& Main;
  DisplayModeSwitch& Display;
  const ui::Label* FramedLabel = nullptr;
};

// The steps of the main window's SetSetupPage that concern the box alone. Before the box is
// shown: its captions, checks, visibility and colours from the main window's state (without
// DirectDraw the full-screen option is disabled and FullScreen goes off).
void PrepareSettingsBox(TForm4& box);
// Shows the box modally and keeps FullScreen off without DirectDraw. True when the box changed
// the main window's DisplayLanguage.
bool ShowSettingsBox(TForm4& box);

}  // namespace zarvo

#pragma once
// Native check boxes and radio buttons. They show the box alone (13 by 13 pixels unless placed
// otherwise): their captions are labels of their own. Checked can be set while disabled.
#include "ui/native_control.h"

namespace zarvo::ui {

class CheckBox : public NativeControl {
 public:
  explicit CheckBox(Form& owner);

  bool Checked() const;
  void SetChecked(bool checked);

  // After a click or the space key has toggled the box.
  std::function<void()> OnClick;

  void Notified(WORD code) override;
};

// Radio buttons of one form with the same group number exclude each other: checking one, by the
// user or by the program, unchecks the others.
class RadioButton : public NativeControl {
 public:
  explicit RadioButton(Form& owner, int group = 0);

  int Group() const { return group_; }
  bool Checked() const;
  void SetChecked(bool checked);

  // After a click has checked the button.
  std::function<void()> OnClick;

  void Notified(WORD code) override;

 private:
  int group_;
};

}  // namespace zarvo::ui

/*
 * Wraps the system's BUTTON windows as check boxes and radio buttons. The check state lives in the
 * window itself, so it is read and set by messages and no member mirrors it. A click comes in
 * through Notified, which calls a copy of OnClick; a radio button first checks itself and clears
 * the rest of its group.
 */
#include "ui/native_button.h"

#include "ui/form.h"

namespace zarvo::ui {
namespace {

constexpr int kBoxSize = 13;

bool IsChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Check(HWND button, bool checked) {
  SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

struct GroupSearch {
  const RadioButton* checked;
};

BOOL CALLBACK UncheckOthers(HWND window, LPARAM parameter) {
  const auto* search = reinterpret_cast<const GroupSearch*>(parameter);
  auto* radio = dynamic_cast<RadioButton*>(NativeControl::FromHandle(window));
  // Child windows without a wrapper and controls of other kinds give nullptr here and are skipped.
  // SetChecked(false) returns before it enumerates, so this does not recurse.
  if (radio != nullptr && radio != search->checked && radio->Group() == search->checked->Group())
    radio->SetChecked(false);
  return TRUE;
}

}  // namespace

CheckBox::CheckBox(Form& owner) : NativeControl(owner, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP) {
  SetBounds(0, 0, kBoxSize, kBoxSize);
}

bool CheckBox::Checked() const { return IsChecked(Handle()); }
void CheckBox::SetChecked(bool checked) { Check(Handle(), checked); }

void CheckBox::Notified(WORD code) {
  if (code != BN_CLICKED) return;
  // The copy keeps the running handler alive even if it replaces OnClick or destroys this control.
  if (auto handler = OnClick) handler();
}

// A plain radio button, not an automatic one: the system's own grouping follows the order of
// sibling windows and WS_GROUP, and would not see a check set by the program.
RadioButton::RadioButton(Form& owner, int group)
    : NativeControl(owner, L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP), group_(group) {
  SetBounds(0, 0, kBoxSize, kBoxSize);
}

bool RadioButton::Checked() const { return IsChecked(Handle()); }

void RadioButton::SetChecked(bool checked) {
  Check(Handle(), checked);
  if (!checked) return;
  GroupSearch search{this};
  EnumChildWindows(Owner().Handle(), &UncheckOthers, reinterpret_cast<LPARAM>(&search));
}

void RadioButton::Notified(WORD code) {
  if (code != BN_CLICKED) return;
  SetChecked(true);
  if (auto handler = OnClick) handler();
}

}  // namespace zarvo::ui

#pragma once
// Native push buttons, edit boxes, list boxes and drop-down lists, for dialogs that need the
// system's own controls. Each shows its text in the font it is given (the system font otherwise).
#include <string>
#include <vector>

#include "ui/font.h"
#include "ui/native_control.h"

namespace zarvo::ui {

// The font a native control draws its text with.
void SetControlFont(NativeControl& control, const Font& font);

class PushButton : public NativeControl {
 public:
  explicit PushButton(Form& owner);

  void SetCaption(const std::wstring& caption);
  // The default button of a dialog has the heavier frame.
  void SetDefault(bool isDefault);

  // After a click, or the space key on the focused button.
  std::function<void()> OnClick;

  void Notified(WORD code) override;
};

class EditBox : public NativeControl {
 public:
  explicit EditBox(Form& owner);

  std::wstring Text() const;
  void SetText(const std::wstring& text);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);

  void Notified(WORD) override {}

 protected:
  // Ctrl+A selects the whole text, so that what is typed next replaces it; the system's edit box
  // of some versions takes it for a character.
  bool OwnKey(UINT message, WPARAM key) override;
};

class ListBox : public NativeControl {
 public:
  explicit ListBox(Form& owner);

  void SetItems(const std::vector<std::wstring>& items);
  int Count() const;
  std::wstring Item(int index) const;
  // -1 when none is selected.
  int ItemIndex() const;
  void SetItemIndex(int index);

  // After the user moved the selection.
  std::function<void()> OnSelect;
  // After a double click on an item.
  std::function<void()> OnDoubleClick;

  void Notified(WORD code) override;
};

// A drop-down list: a selection field that opens a list of its items.
class DropDownList : public NativeControl {
 public:
  explicit DropDownList(Form& owner);

  // fieldHeight: the closed field; the opened list reaches listHeight further down.
  void Place(int left, int top, int width, int fieldHeight, int listHeight);
  void SetItems(const std::vector<std::wstring>& items);
  int Count() const;
  std::wstring Item(int index) const;
  int ItemIndex() const;
  void SetItemIndex(int index);

  // After the user chose another item (not after SetItemIndex).
  std::function<void()> OnChange;

  void Notified(WORD code) override;
};

}  // namespace zarvo::ui

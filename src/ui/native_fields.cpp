/*
 * Wraps the system's button, edit, list box and combo box windows in classes whose methods send
 * messages or make window calls on the control's handle. Text, items and selection live in the
 * windows themselves and are not cached here, so a getter asks the control at each call.
 * Notification codes arrive in Notified, which picks out the ones it handles and runs the matching
 * callback if one is set. The list box and the drop-down list share the helpers that fill and read
 * items, and differ there only in the messages they pass.
 */
#include "ui/native_fields.h"

#include "ui/form.h"

namespace zarvo::ui {
namespace {

// Asks for the length first, then for the text. The control answers a bad index with a negative
// length, which gives an empty string. The buffer has one character more than the length because
// the control also writes a terminating null; the last resize drops it.
std::wstring ItemText(HWND control, UINT lengthMessage, UINT textMessage, int index) {
  const LRESULT length = SendMessageW(control, lengthMessage, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(control, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

// The old items are cleared first, so the new list replaces them instead of being appended.
void FillItems(HWND control, UINT resetMessage, UINT addMessage, const std::vector<std::wstring>& items) {
  SendMessageW(control, resetMessage, 0, 0);
  for (const std::wstring& item : items) SendMessageW(control, addMessage, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

}  // namespace

void SetControlFont(NativeControl& control, const Font& font) {
  Font scaled = font;
  // Only the local copy is scaled: a Height of -11 on a form at scale 2 becomes -22, and the
  // caller's font keeps its value.
  scaled.Height *= control.Owner().Scale();
  SendMessageW(control.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(CachedFont(scaled)), TRUE);
}

PushButton::PushButton(Form& owner) : NativeControl(owner, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP) {}

void PushButton::SetCaption(const std::wstring& caption) { SetWindowTextW(Handle(), caption.c_str()); }

void PushButton::SetDefault(bool isDefault) {
  SendMessageW(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void PushButton::Notified(WORD code) {
  if (code != BN_CLICKED) return;
  // Runs a copy, so the handler may replace or clear OnClick while it is still running.
  if (auto handler = OnClick) handler();
}

EditBox::EditBox(Form& owner) : NativeControl(owner, L"EDIT", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL) {}

std::wstring EditBox::Text() const {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  // The reported length can be larger than the text, so the string is cut to the count actually
  // copied.
  text.resize(static_cast<size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return text;
}

void EditBox::SetText(const std::wstring& text) { SetWindowTextW(Handle(), text.c_str()); }

bool EditBox::OwnKey(UINT message, WPARAM key) {
  constexpr WPARAM kCtrlA = 1;  // the character Ctrl+A types
  // Ctrl+A arrives twice, as a key and then as character 1; the character is claimed here too,
  // without selecting again.
  if (message == WM_CHAR) return key == kCtrlA;
  if (key != 'A' || KeyboardShiftState() != Ctrl) return false;
  // From 0 to -1 means the whole text.
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
  return true;
}
bool EditBox::ReadOnly() const { return (GetWindowLongW(Handle(), GWL_STYLE) & ES_READONLY) != 0; }
void EditBox::SetReadOnly(bool readOnly) { SendMessageW(Handle(), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0); }

ListBox::ListBox(Form& owner)
    : NativeControl(owner, L"LISTBOX", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT) {}

void ListBox::SetItems(const std::vector<std::wstring>& items) {
  FillItems(Handle(), LB_RESETCONTENT, LB_ADDSTRING, items);
}
int ListBox::Count() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCOUNT, 0, 0)); }
std::wstring ListBox::Item(int index) const { return ItemText(Handle(), LB_GETTEXTLEN, LB_GETTEXT, index); }
int ListBox::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)); }
void ListBox::SetItemIndex(int index) { SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void ListBox::Notified(WORD code) {
  if (code == LBN_SELCHANGE) {
    if (auto handler = OnSelect) handler();
  } else if (code == LBN_DBLCLK) {
    if (auto handler = OnDoubleClick) handler();
  }
}

DropDownList::DropDownList(Form& owner)
    : NativeControl(owner, L"COMBOBOX", WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST) {}

void DropDownList::Place(int left, int top, int width, int fieldHeight, int listHeight) {
  // A combo box's window height includes its opened list: a field of 21 with a list of 100 is
  // placed 121 high.
  SetBounds(left, top, width, fieldHeight + listHeight);
  // The field's height without its frame.
  SendMessageW(Handle(), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight - 6);
}

void DropDownList::SetItems(const std::vector<std::wstring>& items) {
  FillItems(Handle(), CB_RESETCONTENT, CB_ADDSTRING, items);
}
int DropDownList::Count() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0)); }
std::wstring DropDownList::Item(int index) const { return ItemText(Handle(), CB_GETLBTEXTLEN, CB_GETLBTEXT, index); }
int DropDownList::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }
void DropDownList::SetItemIndex(int index) { SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void DropDownList::Notified(WORD code) {
  if (code != CBN_SELCHANGE) return;
  if (auto handler = OnChange) handler();
}

}  // namespace zarvo::ui

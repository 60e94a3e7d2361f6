/*
 * Lists the drives once, on construction, filling letters_ and the box's items in step, so that an
 * item's index is also the index of its letter. Drive and SetDrive translate between the two
 * through that shared order, which any change to the items must keep.
 */
#include "ui/drive_box.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

namespace zarvo::ui {
namespace {

// "c: LABEL" as the system's own drive lists show it; the label only when the medium answers.
std::wstring DriveText(wchar_t letter) {
  // The volume query wants the root with its trailing backslash.
  const wchar_t root[] = {letter, L':', L'\\', L'\0'};
  std::wstring text = {static_cast<wchar_t>(std::towlower(letter)), L':'};
  // No "insert a disk" box for an empty drive.
  const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS);
  wchar_t label[MAX_PATH + 1] = L"";
  if (GetVolumeInformationW(root, label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0) && label[0] != L'\0')
    text += std::wstring(L" ") + label;
  SetErrorMode(previousMode);
  return text;
}

}  // namespace

DriveComboBox::DriveComboBox(Form& owner) : DropDownList(owner) {
  const DWORD drives = GetLogicalDrives();
  std::vector<std::wstring> texts;
  // Bit 0 stands for A, bit 1 for B and so on: a mask with bits 2 and 3 set lists C and D as items
  // 0 and 1.
  for (int bit = 0; bit < 26; ++bit) {
    if (!(drives & (1u << bit))) continue;
    letters_.push_back(static_cast<wchar_t>(L'A' + bit));
    texts.push_back(DriveText(letters_.back()));
  }
  SetItems(texts);
}

wchar_t DriveComboBox::Drive() const {
  const int index = ItemIndex();
  return index >= 0 && static_cast<size_t>(index) < letters_.size() ? letters_[static_cast<size_t>(index)] : L'\0';
}

void DriveComboBox::SetDrive(wchar_t letter) {
  const auto found = std::find(letters_.begin(), letters_.end(), static_cast<wchar_t>(std::towupper(letter)));
  if (found != letters_.end()) SetItemIndex(static_cast<int>(found - letters_.begin()));
}

// OnChange runs even when the letter is not listed or was chosen already, so a handler should ask
// Drive for the outcome.
void DriveComboBox::ChooseDrive(wchar_t letter) {
  SetDrive(letter);
  if (auto handler = OnChange) handler();
}

}  // namespace zarvo::ui

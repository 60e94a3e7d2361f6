#pragma once
// The destination dialog: the user picks or confirms the folder an item is unpacked or copied
// into. It proposes the chosen directory joined with a folder name from the item, asks, creates
// the folder and leaves it in the main window's DestinationDir (empty when cancelled). A folder
// the catalogue prescribes is shown locked and confirmed by the dialog itself.
#include <windows.h>

#include <optional>
#include <string>

#include "browser/zarvo_f.h"
#include "install/destination_rules.h"
#include "ui/directory_list.h"
#include "ui/drive_box.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/native_fields.h"
#include "ui/timer.h"

namespace zarvo {

class TForm3 : public ui::Form {
 public:
  TForm3(TForm1& main, Prompts& prompts);

  // Runs each time the dialog is shown: place, captions, the proposal.
  void FormCreate();
  void FormActivate();
  void FormClose();
  void Timer1Timer();
  void DirectoryListBox1Change();
  void DriveComboBox1Change();
  void OKButtonClick();
  void CancelButtonClick();

  const std::wstring& DefaultFolderName() const { return FolderName; }

  // Controls, bottom to top (the native ones lie above the picture anyway).
  ui::Image Image1{*this};
  ui::EditBox EditDir1{*this};
  ui::DirectoryListBox DirectoryListBox1{*this};
  ui::DriveComboBox DriveComboBox1{*this};
  ui::PushButton OKButton{*this};
  ui::PushButton CancelButton{*this};
  ui::Timer Timer1{*this};

 private:
  void CreateLayout();
  void GiveDialogFrame();
  void WireKeys();
  void TabFrom(const ui::NativeControl& control, bool backwards);
  void ResetProposal();
  std::wstring Text(int n) const;

  TForm1& Main;
  Prompts& Ask;
  std::wstring FolderName;
  uint8_t Language = 0;
  std::optional<PrescribedFolder> Prescribed;
  HWND FocusReturn = nullptr;
};

}  // namespace zarvo

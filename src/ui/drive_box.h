#pragma once
// A drive box: the drives the system has, each shown by its letter and its volume label.
#include <string>
#include <vector>

#include "ui/native_fields.h"

namespace zarvo::ui {

class DriveComboBox : public DropDownList {
 public:
  // Lists the drives present now.
  explicit DriveComboBox(Form& owner);

  // Upper-case letter of the chosen drive, or 0.
  wchar_t Drive() const;
  // Chooses the drive (no OnChange); a letter not listed changes nothing.
  void SetDrive(wchar_t letter);
  // Chooses the drive as the user would, OnChange included.
  void ChooseDrive(wchar_t letter);
  const std::vector<wchar_t>& Drives() const { return letters_; }

 private:
  std::vector<wchar_t> letters_;
};

}  // namespace zarvo::ui

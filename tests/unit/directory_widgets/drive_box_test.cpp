/*
 * Checks the drive box against the drives Windows reports while the test runs, so the expected
 * list varies by machine, though a drive C: must exist. Drives() holds upper-case letters in the
 * order of the items.
 */
#include "ui/drive_box.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/application.h"
#include "ui/form.h"

namespace zarvo::ui {
namespace {

TEST(DriveComboBox, ListsTheSystemsDrivesAndChoosesByLetter) {
  Application app;
  Form form{app};
  DriveComboBox box{form};
  int changes = 0;
  box.OnChange = [&] { ++changes; };
  const DWORD present = GetLogicalDrives();
  ASSERT_EQ(box.Count(), static_cast<int>(box.Drives().size()));
  for (size_t i = 0; i < box.Drives().size(); ++i) {
    const wchar_t letter = box.Drives()[i];
    // Bit 0 of the mask is drive A, so C is bit 2.
    EXPECT_TRUE(present & (1u << (letter - L'A'))) << static_cast<char>(letter);
    EXPECT_EQ(box.Item(static_cast<int>(i)).substr(0, 2),
              std::wstring({static_cast<wchar_t>(letter - L'A' + L'a'), L':'}));
  }
  ASSERT_NE(std::find(box.Drives().begin(), box.Drives().end(), L'C'), box.Drives().end());

  box.SetDrive(L'c');
  EXPECT_EQ(box.Drive(), L'C');
  // SetDrive moves the choice silently; ChooseDrive calls OnChange, and must do so even where the
  // last drive is C and the choice stays put.
  EXPECT_EQ(changes, 0);
  const wchar_t last = box.Drives().back();
  box.ChooseDrive(last);
  EXPECT_EQ(box.Drive(), last);
  EXPECT_EQ(changes, 1);
  // A letter the system does not have leaves the choice alone.
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
    if (present & (1u << (letter - L'A'))) continue;
    box.SetDrive(letter);
    EXPECT_EQ(box.Drive(), last) << static_cast<char>(letter);
  }
}

}  // namespace
}  // namespace zarvo::ui

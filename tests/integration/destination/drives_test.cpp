// Choosing drives: the prefix's CD-ROM drive E: (the sample CD) and its hard disk C:.
#include "destination_fixture.h"

namespace zarvo::testing {
namespace {

TEST_F(DestinationTest, ACdRomDriveDisablesOkAndAHardDiskEnablesItAgain) {
  ASSERT_EQ(GetDriveTypeW(L"E:\\"), static_cast<UINT>(DRIVE_CDROM));
  Show(kDemosPage, kRally, [&](TForm3& dialog) {
    dialog.DriveComboBox1.ChooseDrive(L'E');
    EXPECT_EQ(dialog.DirectoryListBox1.Directory(), L"E:\\");
    EXPECT_EQ(dialog.EditDir1.Text(), L"E:\\RALLY");
    EXPECT_FALSE(dialog.OKButton.Enabled());
    dialog.DriveComboBox1.ChooseDrive(L'C');
    EXPECT_EQ(dialog.EditDir1.Text(), L"C:\\RALLY");
    EXPECT_TRUE(dialog.OKButton.Enabled());
  });
  EXPECT_TRUE(prompts.shown.empty());
}

}  // namespace
}  // namespace zarvo::testing

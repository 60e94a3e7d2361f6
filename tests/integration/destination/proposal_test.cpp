// What the dialog proposes and shows, by the page the install comes from.
#include "destination_fixture.h"
#include "platform/text_case.h"

namespace zarvo::testing {
namespace {

// The proposal puts the last part of InstallDir on drive C, so E:\Readers\HRAD becomes C:\HRAD.
// The same folder with install type 11 gives just C:\, and an empty item on the Updates page does
// too. The Extra row expects C:\RUVIDOR although its InstallDir ends in TOOL.
TEST_F(DestinationTest, ProposalAndCaptionByPage) {
  const struct {
    const char* label;
    uint8_t page;
    CatalogueItem item;
    std::wstring caption, proposal;
  } cases[] = {
      {"Demo", kDemosPage, kRally, L"Directory selection", L"C:\\RALLY"},
      {"Reader",
       kReadersPage,
       {.InstallDir = L"E:\\Readers\\HRAD", .InstallType = 2},
       L"Where do you want to install it?",
       L"C:\\HRAD"},
      {"ReaderCopied",
       kReadersPage,
       {.InstallDir = L"E:\\Readers\\HRAD", .InstallType = 11},
       L"Where do you want to install it?",
       L"C:\\"},
      {"FullVersion",
       kFullsPage,
       {.InstallDir = L"E:\\DUNGEON", .InstallType = 2},
       L"Where do you want to install it?",
       L"C:\\DUNGEON"},
      {"Extra", kExtraPage, {.InstallDir = L"E:\\EXTRA\\TOOL"}, L"Where do you want to install it?", L"C:\\RUVIDOR"},
      {"Update", kUpdatesPage, {}, L"Where is this game installed?", L"C:\\"},
  };
  for (const auto& c : cases) {
    Show(c.page, c.item, [&](TForm3& dialog) {
      EXPECT_EQ(dialog.Caption(), c.caption) << c.label;
      EXPECT_EQ(dialog.EditDir1.Text(), c.proposal) << c.label;
      EXPECT_EQ(dialog.DirectoryListBox1.Directory(), L"C:\\") << c.label;
      EXPECT_EQ(dialog.DriveComboBox1.Drive(), L'C') << c.label;
      EXPECT_FALSE(dialog.EditDir1.ReadOnly()) << c.label;
      EXPECT_TRUE(dialog.DirectoryListBox1.Enabled()) << c.label;
      EXPECT_TRUE(dialog.OKButton.Enabled()) << c.label;
    });
  }
}

TEST_F(DestinationTest, ChoosingADirectoryChangesTheProposal) {
  // The folder has to exist before the list box is pointed at its parent, or the list would have
  // no such entry to choose.
  CreateDirectoryW((work.Path() + L"GAMES").c_str(), nullptr);
  Show(kDemosPage, kRally, [&](TForm3& dialog) {
    dialog.DirectoryListBox1.SetDirectory(work.Path());
    auto& list = dialog.DirectoryListBox1;
    int games = -1;
    for (int i = 0; i < list.Count(); ++i) {
      if (list.Item(i).ends_with(L"GAMES")) games = i;
    }
    // This leaves the callback early, so that -1 is not passed on as an item index.
    ASSERT_NE(games, -1);
    list.SetItemIndex(games);
    list.OnDoubleClick();
    EXPECT_EQ(dialog.EditDir1.Text(), work.Path() + L"GAMES\\RALLY");
  });
}

TEST_F(DestinationTest, TheDialogSitsOverTheMenuWithItsBackground) {
  // The two coordinates differ, so swapped axes would show: the dialog is expected at 40 + 158 =
  // 198 and 30 + 129 = 159.
  form.SetPosition(40, 30);
  form.BackgroundImage.SetPicture(ui::Picture::FromBitmapResource(GetModuleHandleW(nullptr), L"KOLA"));
  Show(kDemosPage, kRally, [&](TForm3& dialog) {
    EXPECT_EQ(dialog.Left(), 40 + 158);
    EXPECT_EQ(dialog.Top(), 30 + 129);
    EXPECT_EQ(dialog.ClientWidth(), 323);
    EXPECT_EQ(dialog.ClientHeight(), 199);
    EXPECT_FALSE(dialog.Image1.Picture().Empty());
    EXPECT_TRUE(dialog.Image1.Stretch());
  });
}

TEST_F(DestinationTest, APrescribedFolderIsLockedAndAskedAtOnce) {
  // InstallDir would lead to C:\RALLY; the longer path in TypeParam shows which field wins for
  // this item.
  const CatalogueItem forced{.InstallDir = L"E:\\DEMOS\\RALLY", .TypeParam = L"C:\\ZARVO\\RALLY", .InstallType = 3};
  // One refusal is for the timer's question and one for the OK button's.
  prompts.answers = {false, false};
  Show(kDemosPage, forced, [&](TForm3& dialog) {
    EXPECT_EQ(dialog.EditDir1.Text(), L"C:\\ZARVO\\RALLY");
    EXPECT_TRUE(dialog.EditDir1.ReadOnly());
    EXPECT_FALSE(dialog.DirectoryListBox1.Enabled());
    EXPECT_FALSE(dialog.DriveComboBox1.Enabled());
    EXPECT_TRUE(dialog.Timer1.Enabled());
    EXPECT_EQ(dialog.Timer1.Interval(), 100u);
    // Calling the handler directly spares the test the wait for the interval.
    dialog.Timer1Timer();
    EXPECT_FALSE(dialog.Timer1.Enabled());
    EXPECT_EQ(dialog.EditDir1.Text(), L"C:\\ZARVO\\RALLY");
    // Zero means that the dialog is still open: a refusal does not close it.
    EXPECT_EQ(dialog.ModalResult(), 0);
    // OK asks the same question again. As that is refused too, Cancel is what ends the dialog,
    // with no destination stored.
    dialog.OKButtonClick();
    dialog.CancelButtonClick();
  });
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"confirm", Question(L"C:\\ZARVO\\RALLY")},
                                               {L"confirm", Question(L"C:\\ZARVO\\RALLY")}}));
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(form.DestinationDir.empty());
}

TEST_F(DestinationTest, APrescribedFolderOnAnyDriveLetsTheUserPickTheDrive) {
  const CatalogueItem forced{.TypeParam = L"?:\\ZARVO\\RALLY", .InstallType = 3};
  prompts.answers = {false};
  Show(kReadersPage, forced, [&](TForm3& dialog) {
    EXPECT_EQ(dialog.EditDir1.Text(), L"C:\\ZARVO\\RALLY");
    EXPECT_TRUE(dialog.DriveComboBox1.Enabled());
    EXPECT_FALSE(dialog.DirectoryListBox1.Enabled());
    dialog.Timer1Timer();
    // Just the drive letter is replaced, and the new path is not asked about: the list below holds
    // the timer's question alone.
    dialog.DriveComboBox1.ChooseDrive(L'Z');
    EXPECT_EQ(dialog.EditDir1.Text(), L"Z:\\ZARVO\\RALLY");
    dialog.CancelButtonClick();
  });
  EXPECT_EQ(prompts.shown,
            (std::vector<Shown>{{L"confirm", L"Would you like to install this program to C:\\ZARVO\\RALLY ?"}}));
}

TEST_F(DestinationTest, AnOrdinaryFolderIsNotConfirmedByItself) {
  Show(kDemosPage, kRally, [&](TForm3& dialog) {
    // The handler is run by hand here as well, so the empty prompt list shows that the handler
    // itself asks nothing for such an item.
    dialog.Timer1Timer();
    EXPECT_EQ(dialog.ModalResult(), 0);
  });
  EXPECT_TRUE(prompts.shown.empty());
}

}  // namespace
}  // namespace zarvo::testing

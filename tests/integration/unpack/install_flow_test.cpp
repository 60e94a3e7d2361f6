// The Install label through to the unpacked item: the destination dialog's choice, the unpacking
// window, the install record, detection again, and the page shown as it was.
#include "browser/pages.h"
#include "core/picture_names.h"
#include "install/dir.h"
#include "install/unpacked_files.h"
#include "unpack_fixture.h"

namespace zarvo::testing {
namespace {

class InstallFlowTest : public UnpackTest {
 protected:
  void SetUp() override {
    UnpackTest::SetUp();
    form.CdId = L"0700";
    form.DestinationDir.clear();
    // The dialog confirms the folder the test chose, or is cancelled when that is empty.
    form.ShowDestination = [this](TForm3&) { form.DestinationDir = chosen; };
  }

  // Three demos; the second one's archive holds the game. Its page is open with it selected.
  CatalogueItem& OfferDemo(const std::vector<RarMember>& members) {
    CatalogueItem& demo = Offer(kDemosPage, members);
    demo.GameName = L"GAME.EXE";
    demo.TypeParam = std::to_wstring(members[0].data.size() + members[1].data.size());
    Entry(form.DemoTable, 2) = demo;
    Entry(form.DemoTable, 1) = Item(L"First");
    Entry(form.DemoTable, 3) = Item(L"Third");
    // No pictures: the page shows none.
    for (int n = 1; n <= 3; ++n) Entry(form.DemoTable, n).Picture = kNoPicture;
    form.DemoCount = 3;
    Start();
    ClickRow(2);
    return Entry(form.DemoTable, 2);
  }

  std::wstring Recorded(const std::wstring& name) const {
    return form.SettingsFile->ReadString(L"CD0700", name, L"<none>");
  }

  // An update of install method 2 with this archive, selected on its page; the dialog confirms
  // the game's folder.
  void OfferUpdate(const std::string& archive) {
    // The CD's folders are the test's own: CdDrive stands for the CD's root.
    cd.WriteFile(L"Updates\\GAME\\PATCH.RAR", archive);
    form.CdDrive = cd.Path().substr(0, cd.Path().size() - 1);
    Entry(form.UpdateTable, 1) = UpdateItem{L"Rally", L"1.1", L"GAME\\PATCH.RAR", L"", 2};
    form.UpdateCount = 1;
    form.CurrentPage = kUpdatesPage;
    form.SelectedItem = 1;
    form.InstallButton.SetFontColor(RGB(255, 255, 255));
    chosen = destination;
  }

  std::wstring chosen;
  const std::vector<RarMember> game{{"GAME.EXE", "the game"}, {"README.TXT", "read me"}};
};

TEST_F(InstallFlowTest, DemoUnpackedIntoTheChosenFolderIsRecordedAndDetected) {
  chosen = destination;
  CatalogueItem& demo = OfferDemo(game);
  ASSERT_EQ(form.SelectedItem, 2);
  form.InstallButtonClick();

  EXPECT_TRUE(closed);
  EXPECT_EQ(Unpacked("GAME.EXE"), "the game");
  EXPECT_EQ(Recorded(L"Rally"), destination);
  EXPECT_EQ(demo.InstalledDir, destination);
  EXPECT_TRUE(demo.CanRun);
  EXPECT_FALSE(demo.NotInstalled);
  EXPECT_EQ(form.SelectedItem, 2);
  EXPECT_EQ(form.FocusZone, 2);
  EXPECT_TRUE(form.RunButton.Visible());
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(InstallFlowTest, CancelledDialogUnpacksAndRecordsNothing) {
  OfferDemo(game);
  form.InstallButtonClick();

  EXPECT_TRUE(lines.empty()) << "the unpacking window was shown";
  EXPECT_EQ(Recorded(L"Rally"), L"<none>");
  EXPECT_EQ(form.CurrentPage, kDemosPage);
  EXPECT_EQ(form.SelectedItem, 2);
}

TEST_F(InstallFlowTest, IncompleteUnpackingLeavesNoRecord) {
  chosen = destination;
  CatalogueItem& demo = OfferDemo(game);
  demo.TypeParam = L"1";  // the catalogue promised another size
  prompts.answers = {false};
  form.InstallButtonClick();

  // The record got the empty folder, which detection then deleted.
  EXPECT_EQ(Recorded(L"Rally"), L"<none>");
  EXPECT_TRUE(demo.NotInstalled);
  EXPECT_EQ(prompts.shown.size(), 1u);  // the delete question, answered No
}

TEST_F(InstallFlowTest, TraceNamesWhatIsInstalledFromWhere) {
  form.TraceInstalls = true;
  CatalogueItem& demo = OfferDemo(game);
  form.InstallButtonClick();

  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown[0], (Shown{L"plain", demo.InstallDir + L"\\ITEM.RAR "}));
}

TEST_F(InstallFlowTest, UpdateUnpackedIntoTheGamesFolderSaysSo) {
  struct Case {
    const char* what;
    std::string archive;
    bool success;
  };
  const std::vector<Case> cases{
      {"whole", StoredRar(game), true},
      {"cut", StoredRar(game).substr(0, MemberOffset(game, 1) + 40), false},
      {"an entry refused", StoredRar({game[0], {"..\\README.TXT", "read me"}}), false},
  };
  for (const Case& c : cases) {
    OfferUpdate(c.archive);
    prompts.shown.clear();
    prompts.answers = {false};
    form.InstallButtonClick();

    const Shown success{L"inform", form.LoadSpecial(36, destination)};
    EXPECT_EQ(!prompts.shown.empty() && prompts.shown.back() == success, c.success) << c.what;
    EXPECT_EQ(Unpacked("GAME.EXE"), "the game") << c.what;
  }
}

TEST_F(InstallFlowTest, IncompleteUpdateOffersOnlyWhatItUnpackedForDeletion) {
  // The game's folder: the game and a save of the reader's.
  const std::string save = "slot 1";
  const std::wstring savePath = target.WriteFile(L"GAME\\SAVES\\SLOT1.SAV", save);
  target.WriteFile(L"GAME\\GAME.EXE", "version 1.0");
  const std::vector<RarMember> patch{
      {"GAME.EXE", "version 1.1"}, {"MAPS\\NEW\\ARENA.MAP", "arena"}, {"PATCH.TXT", std::string(500, 'p')}};
  // Cut in the middle of the last entry's data.
  OfferUpdate(StoredRar(patch).substr(0, MemberOffset(patch, 2) + 60));
  prompts.answers = {true};
  form.InstallButtonClick();

  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown.back(), (Shown{L"confirm", form.LoadSpecial(48, DeleteQuestionPath())}));
  EXPECT_EQ(ReadBytes(savePath), save);
  // Written over, it was there before: it stays.
  EXPECT_EQ(Unpacked("GAME.EXE"), "version 1.1");
  EXPECT_EQ(GetFileAttributesW((destination + L"\\MAPS").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Unpacked("PATCH.TXT"), "<missing>");
}

// A demo unpacked into a folder that already held the reader's files: the uninstall asks about
// what the unpacking wrote, takes that, and the reader's files and their folder stay. A folder
// the unpacking made for itself is still offered whole.
TEST_F(InstallFlowTest, DemoInAFolderOfTheReadersTakesOnlyItsOwnFilesWhenUninstalled) {
  const std::wstring letter = target.WriteFile(L"GAME\\LETTER.DOC", "dear reader");
  chosen = destination;
  const std::vector<RarMember> demoFiles{{"GAME.EXE", "the game"}, {"DATA\\LEVEL1.MAP", "level"}};
  CatalogueItem& demo = OfferDemo(demoFiles);
  form.InstallButtonClick();
  ASSERT_EQ(Unpacked("GAME.EXE"), "the game");
  ASSERT_FALSE(demo.NotInstalled);
  const std::wstring list = destination + L"\\" + UnpackedFiles::kListName;
  EXPECT_NE(GetFileAttributesW(list.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u) << "no list of what was unpacked";

  prompts.shown.clear();
  prompts.answers = {true};
  form.UninstallProc(demo);

  ASSERT_FALSE(prompts.shown.empty());
  EXPECT_EQ(prompts.shown[0], (Shown{L"confirm", form.LoadSpecial(48, DeleteQuestionPath())}));
  EXPECT_EQ(ReadBytes(letter), "dear reader");
  EXPECT_EQ(Unpacked("GAME.EXE"), "<missing>");
  EXPECT_EQ(GetFileAttributesW((destination + L"\\DATA").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesW(list.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(demo.NotInstalled);
}

// Over an earlier install of the same demo the folder is the demo's: no list, the whole folder is
// offered as before.
TEST_F(InstallFlowTest, DemoInstalledOverItsEarlierInstallLeavesNoList) {
  target.WriteFile(L"GAME\\GAME.EXE", "the old game");
  chosen = destination;
  OfferDemo(game);
  form.InstallButtonClick();
  ASSERT_EQ(Unpacked("GAME.EXE"), "the game");
  EXPECT_FALSE(UnpackedFiles::Kept(destination));
}

// The list names nothing outside its folder, whatever was written into it.
TEST_F(InstallFlowTest, AListThatNamesWhatLiesOutsideItsFolderTakesNothingThere) {
  const std::wstring outside = target.WriteFile(L"OUTSIDE.DOC", "mine");
  const std::wstring inside = target.WriteFile(L"GAME\\GAME.EXE", "the game");
  target.WriteFile(std::wstring(L"GAME\\") + UnpackedFiles::kListName, "F ..\\OUTSIDE.DOC\r\nF C:\\X\r\nF GAME.EXE\r\n");
  const std::optional<UnpackedFiles> kept = UnpackedFiles::Kept(destination);
  ASSERT_TRUE(kept);
  kept->Remove([](const std::wstring& file) { return DeleteFileW(file.c_str()) != FALSE; },
               [](const std::wstring& file) { ADD_FAILURE() << "could not remove " << file; });
  EXPECT_EQ(ReadBytes(outside), "mine");
  EXPECT_EQ(GetFileAttributesW(inside.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace zarvo::testing

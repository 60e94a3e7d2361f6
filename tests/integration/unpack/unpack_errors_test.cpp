// Archive errors in the unpacking window: which are shown, which end the
// unpacking, and how the window then decides whether the unpacking is complete.
#include "unpack_fixture.h"

namespace zarvo::testing {
namespace {

std::vector<RarMember> FourFiles(bool damagedSecond = false) {
  return {
      {"GAME.EXE", std::string(3000, 'g')},
      {"LEVEL1.DAT", std::string(5000, '1'), damagedSecond},
      {"LEVEL2.DAT", std::string(7000, '2')},
      {"README.TXT", "Read me first.\r\n"},
  };
}

TEST_F(UnpackTest, DamagedFileIsReportedAndTheOthersStillComplete) {
  Offer(kFullsPage, FourFiles(true));
  form.ShowUnpackWindow();

  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"error", L"CRC error, data damaged"}}));
  EXPECT_EQ(form.DestinationDir, destination);
  EXPECT_EQ(Unpacked("GAME.EXE"), FourFiles()[0].data);
  EXPECT_EQ(Unpacked("LEVEL2.DAT"), FourFiles()[2].data);
  EXPECT_EQ(Unpacked("README.TXT"), FourFiles()[3].data);
}

TEST_F(UnpackTest, ArchiveUnreadableHalfwayIsReportedAndOfferedForDeletion) {
  const std::vector<RarMember> members = FourFiles();
  // Cut in the middle of the third file's data.
  const std::string whole = StoredRar(members);
  const std::string cut = whole.substr(0, MemberOffset(members, 2) + 32 + members[2].name.size() + 100);
  Offer(kFullsPage, members, cut);
  prompts.answers = {true};
  form.ShowUnpackWindow();

  ASSERT_GE(prompts.shown.size(), 2u);
  // Listing finds the cut first, extracting again: each says so.
  for (size_t n = 0; n + 1 < prompts.shown.size(); ++n) EXPECT_EQ(prompts.shown[n].kind, L"error") << n;
  EXPECT_EQ(prompts.shown.back(), (Shown{L"confirm", form.LoadSpecial(11, DeleteQuestionPath())}));
  EXPECT_EQ(form.DestinationDir, L"");
  EXPECT_EQ(GetFileAttributesW(destination.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(UnpackTest, EntryThatCannotBeWrittenIsNamedAndLeavesTheUnpackingIncomplete) {
  const std::vector<RarMember> members{
      {"GAME.EXE", std::string(3000, 'g')},
      {"..\\EVIL.TXT", "outside"},
      {"DATA\\..\\..\\EVIL2.TXT", "outside too"},
      {"README.TXT", "Read me first.\r\n"},
  };
  struct Case {
    const char* what;
    uint8_t page;
  };
  for (const Case& c : {Case{"full version: every entry counted", kFullsPage},
                        Case{"demo of unknown size: nothing to compare", kDemosPage}}) {
    CatalogueItem& item = Offer(c.page, members);
    item.TypeParam = L"0";
    // Each case into a folder of its own, empty as a new install's is.
    destination = target.Path() + (c.page == kDemosPage ? L"DEMO" : L"FULL");
    CreateDirectoryW(destination.c_str(), nullptr);
    form.DestinationDir = destination;
    prompts.shown.clear();
    prompts.answers = {false};
    form.ShowUnpackWindow();

    EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"error", L"File create error: ..\\EVIL.TXT"},
                                                 {L"confirm", form.LoadSpecial(11, DeleteQuestionPath())}}))
        << c.what;
    EXPECT_EQ(form.DestinationDir, L"") << c.what;
    // The walk went on past them.
    EXPECT_EQ(Unpacked("README.TXT"), members[3].data) << c.what;
    EXPECT_EQ(ReadBytes(target.Path() + L"EVIL.TXT"), "<missing>") << c.what;
    EXPECT_EQ(form.CatalogueFile->ReadString(L"Demo1", L"UnpackedSize", L""), L"0") << c.what;
  }
}

TEST_F(UnpackTest, MissingArchiveIsReportedAndLeavesTheFolderChosen) {
  Offer(kDemosPage, FourFiles());
  DeleteFileW((cd.Path() + L"ITEM\\ITEM.RAR").c_str());
  form.ShowUnpackWindow();

  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].kind, L"error");
  // Nothing was unpacked: the install goes on and detection finds nothing
  // installed.
  EXPECT_EQ(form.DestinationDir, destination);
}

}  // namespace
}  // namespace zarvo::testing

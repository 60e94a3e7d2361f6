// The unpacking window's percentages, its lines, the measured size, and Esc.
#include "unpack_fixture.h"

namespace zarvo::testing {
namespace {

// Lets whileConfirming, which is handed only the question's text, reach the open window.
// afterActivation sets it before it presses Esc, and it is of use only while ShowUnpackWindow
// runs.
TUnpackForm* unpacking = nullptr;

// Four entries make each one a quarter in the count by entries. The sizes add up to 3000 + 5000 +
// 7000 + 16 = 15016 bytes for the count by bytes.
const std::vector<RarMember> kFourFiles{
    {"GAME.EXE", std::string(3000, 'g')},
    {"DATA\\LEVEL1.DAT", std::string(5000, '1')},
    {"DATA\\LEVEL2.DAT", std::string(7000, '2')},
    {"README.TXT", "Read me first.\r\n"},
};

int64_t TotalSize(const std::vector<RarMember>& members) {
  int64_t total = 0;
  for (const RarMember& member : members) total += static_cast<int64_t>(member.data.size());
  return total;
}

TEST_F(UnpackTest, DemoOfUnknownSizeShowsNoShareAndRecordsWhatItMeasured) {
  CatalogueItem& demo = Offer(kDemosPage, kFourFiles);
  // Zero stands for a size not known yet: there is no whole to take a share of, so the label stays
  // at 0% until the end.
  demo.TypeParam = L"0";
  form.ShowUnpackWindow();

  ASSERT_FALSE(afterBlock.empty());
  for (const std::wstring& shown : afterBlock) EXPECT_EQ(shown, L"0%");
  EXPECT_EQ(finalPercent, L"100%");
  EXPECT_TRUE(closed);
  EXPECT_EQ(form.CatalogueFile->ReadString(L"Demo1", L"UnpackedSize", L""), std::to_wstring(TotalSize(kFourFiles)));
  EXPECT_EQ(form.DestinationDir, destination);
  for (const RarMember& member : kFourFiles) EXPECT_EQ(Unpacked(member.name), member.data) << member.name;
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(UnpackTest, DemoOfKnownSizeCountsBytesUpToAHundred) {
  CatalogueItem& demo = Offer(kDemosPage, kFourFiles);
  demo.TypeParam = std::to_wstring(TotalSize(kFourFiles));
  form.ShowUnpackWindow();

  ASSERT_FALSE(afterBlock.empty());
  EXPECT_EQ(afterBlock.back(), L"100%");
  // Rising, never past the whole.
  for (size_t n = 1; n < afterBlock.size(); ++n) EXPECT_LE(std::stoi(afterBlock[n - 1]), std::stoi(afterBlock[n])) << n;
  EXPECT_EQ(form.DestinationDir, destination);
  // A known size is left as the catalogue has it.
  EXPECT_EQ(form.CatalogueFile->ReadString(L"Demo1", L"UnpackedSize", L""), L"0");
}

TEST_F(UnpackTest, DemoWhoseSizeDiffersFromTheCatalogueIsIncomplete) {
  CatalogueItem& demo = Offer(kDemosPage, kFourFiles);
  // The catalogue expects 15017 bytes and the archive holds 15016. Each entry unpacks without an
  // error, so the comparison of totals alone makes this incomplete.
  demo.TypeParam = std::to_wstring(TotalSize(kFourFiles) + 1);
  prompts.answers = {false};
  form.ShowUnpackWindow();

  EXPECT_EQ(form.DestinationDir, L"");
  // What was unpacked stays unless the user agrees to delete it.
  EXPECT_EQ(Unpacked("GAME.EXE"), kFourFiles[0].data);
}

TEST_F(UnpackTest, ReadOnlyCatalogueKeepsItsValueAndSaysNothing) {
  CatalogueItem& demo = Offer(kDemosPage, kFourFiles);
  demo.TypeParam = L"0";
  // Keeps the measured size from being stored: the value read below is still the 0 that SetUp
  // wrote, and this must not bring up a message.
  SetFileAttributesW(catalogue.c_str(), FILE_ATTRIBUTE_READONLY);
  form.ShowUnpackWindow();
  SetFileAttributesW(catalogue.c_str(), FILE_ATTRIBUTE_NORMAL);

  EXPECT_EQ(form.CatalogueFile->ReadString(L"Demo1", L"UnpackedSize", L""), L"0");
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(form.DestinationDir, destination);
}

TEST_F(UnpackTest, ForcedFolderDemoTakesItsSizeFromItsOwnSectionOnTheSecondDisc) {
  // Two demos, the second on disc 2: in the second disc's table it is entry 1.
  cd.WriteFile(L"ZARVO95.INI",
               "[Main]\r\nDemos=2\r\n[Demo1]\r\nCD=1\r\nUnpackedSize=1\r\n["
               "Demo2]\r\nCD=2\r\nUnpackedSize=" +
                   std::to_string(TotalSize(kFourFiles)) + "\r\n");
  CatalogueItem& demo = Offer(kDemosPage, kFourFiles);
  demo.InstallType = 3;
  // For this install type TypeParam holds a folder, so the size has to come from the catalogue.
  // Taking it from [Demo1] would compare 1 byte with 15016 and clear DestinationDir.
  demo.TypeParam = L"C:\\GAME";
  form.DemoCount = 2;
  form.DiscNumber = 2;
  form.DiscCount = 2;
  form.ShowUnpackWindow();

  EXPECT_EQ(afterBlock.back(), L"100%");
  EXPECT_EQ(form.DestinationDir, destination);
}

TEST_F(UnpackTest, FullVersionCountsEntriesBeforeEachExtraction) {
  Offer(kFullsPage, kFourFiles);
  form.ShowUnpackWindow();

  // The label counts the entries finished before the current one: 0 of 4, then 1 of 4, up to 3 of
  // 4 = 75%. The last entry therefore does not bring it to 100%; that appears only by the time the
  // handler has returned.
  EXPECT_EQ(afterEntry, (std::vector<std::wstring>{L"0%", L"25%", L"50%", L"75%"}));
  EXPECT_EQ(finalPercent, L"100%");
  EXPECT_EQ(form.DestinationDir, destination);
  for (const RarMember& member : kFourFiles) EXPECT_EQ(Unpacked(member.name), member.data) << member.name;
}

TEST_F(UnpackTest, LinesNameTheItemAndTheFolderTurkishWithSuffixes) {
  Offer(kFullsPage, kFourFiles);
  form.ShowUnpackWindow();
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"Installing Rally", L"in", destination}));

  form.DisplayLanguage = 2;
  Offer(kFullsPage, kFourFiles);
  form.ShowUnpackWindow();
  // In Turkish the folder moves into the second line together with its suffix, which leaves the
  // third line empty.
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"Rally'den", destination + L"'e kuruluyor", L""}));
}

// Nothing is scripted in answers, but a question would still be recorded and answered No. The
// empty list therefore proves that none was asked, not merely that the unpacking went on.
TEST_F(UnpackTest, EscOnAnotherPageAsksNothing) {
  Offer(kFullsPage, kFourFiles);
  duringEntry = [](TUnpackForm& window, int n) {
    if (n == 1) PressEsc(window);
  };
  form.ShowUnpackWindow();

  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(form.DestinationDir, destination);
  EXPECT_EQ(Unpacked("README.TXT"), kFourFiles[3].data);
}

TEST_F(UnpackTest, EscThenNoCarriesOn) {
  CatalogueItem& demo = Offer(kDemosPage, kFourFiles);
  demo.TypeParam = std::to_wstring(TotalSize(kFourFiles));
  bool animatedDuringQuestion = true;
  duringEntry = [&](TUnpackForm& window, int n) {
    if (n != 1) return;
    PressEsc(window);
    // Read once PressEsc has returned, so it holds the state after the answer, not the one while
    // the question was open.
    animatedDuringQuestion = window.Animate1.Active();
  };
  prompts.answers = {false};
  form.ShowUnpackWindow();

  ASSERT_EQ(prompts.shown, (std::vector<Shown>{{L"confirm", Text(50)}}));
  EXPECT_TRUE(animatedDuringQuestion);  // started again after No
  EXPECT_EQ(form.DestinationDir, destination);
  for (const RarMember& member : kFourFiles) EXPECT_EQ(Unpacked(member.name), member.data) << member.name;
}

TEST_F(UnpackTest, EscThenYesStopsAtTheNextEntryAndOffersTheRestForDeletion) {
  CatalogueItem& demo = Offer(kDemosPage, kFourFiles);
  demo.TypeParam = std::to_wstring(TotalSize(kFourFiles));
  duringEntry = [&](TUnpackForm& window, int n) {
    if (n == 1) PressEsc(window);
  };
  // The first Yes breaks off the unpacking, the second agrees to delete the folder.
  prompts.answers = {true, true};
  form.ShowUnpackWindow();

  const std::wstring deleteQuestion = form.LoadSpecial(11, DeleteQuestionPath());
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"confirm", Text(50)}, {L"confirm", deleteQuestion}}));
  EXPECT_EQ(form.DestinationDir, L"");
  EXPECT_EQ(GetFileAttributesW(destination.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(UnpackTest, EscThenYesOnADemoOfUnknownSizeIsStillIncomplete) {
  CatalogueItem& demo = Offer(kDemosPage, kFourFiles);
  demo.TypeParam = L"0";
  duringEntry = [&](TUnpackForm& window, int n) {
    // Two entries, 8000 bytes, are out by now. With no known size to compare them with, the
    // breaking off itself has to mark the unpacking as incomplete.
    if (n == 2) PressEsc(window);
  };
  prompts.answers = {true, false};
  form.ShowUnpackWindow();

  EXPECT_EQ(form.DestinationDir, L"");
  // A size measured from part of the archive would mislead the next unpacking.
  EXPECT_EQ(form.CatalogueFile->ReadString(L"Demo1", L"UnpackedSize", L""), L"0");
}

TEST_F(UnpackTest, EscBeforeTheStartIsAnsweredLikeAnyOther) {
  struct Case {
    const char* what;
    bool quit;
  };
  // The Yes case has to come first. Both cases use the same folder, and its check that GAME.EXE is
  // missing would otherwise meet the file unpacked by the No case.
  for (const Case& c : {Case{"Yes: broken off before anything", true}, Case{"No: the unpacking starts", false}}) {
    CatalogueItem& demo = Offer(kDemosPage, kFourFiles);
    demo.TypeParam = std::to_wstring(TotalSize(kFourFiles));
    // The Yes case leaves this empty, so it is set again for the next round.
    form.DestinationDir = destination;
    prompts.shown.clear();
    // The second answer is for the delete question and keeps the folder for the next round; in the
    // No case it is never used.
    prompts.answers = {c.quit, false};
    // The user takes longer to answer than the start delay: the window's messages run meanwhile.
    prompts.whileConfirming = [&](const std::wstring& question) {
      // Only the Esc question is held open. If the start timer unpacked during this second, the
      // Yes case would find GAME.EXE in the folder.
      if (question == Text(50)) LetMessagesRun(*unpacking, 1000);
    };
    afterActivation = [&](TUnpackForm& window) {
      unpacking = &window;
      PressEsc(window);
      // Run does not call Timer1Timer when afterActivation is set, so the start has to come from
      // the window's own timer message. The wait ends as soon as the window closes, with ten
      // seconds as its limit.
      LetMessagesRun(window, 10000);
    };
    form.ShowUnpackWindow();

    EXPECT_TRUE(closed) << c.what;
    if (c.quit) {
      EXPECT_EQ(prompts.shown,
                (std::vector<Shown>{{L"confirm", Text(50)}, {L"confirm", form.LoadSpecial(11, DeleteQuestionPath())}}))
          << c.what;
      EXPECT_EQ(form.DestinationDir, L"") << c.what;
      EXPECT_EQ(Unpacked("GAME.EXE"), "<missing>") << c.what;
    } else {
      EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"confirm", Text(50)}})) << c.what;
      EXPECT_EQ(form.DestinationDir, destination) << c.what;
      for (const RarMember& member : kFourFiles) EXPECT_TRUE(Unpacked(member.name) == member.data) << member.name;
    }
  }
}

}  // namespace
}  // namespace zarvo::testing

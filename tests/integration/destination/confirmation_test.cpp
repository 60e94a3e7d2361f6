// Confirming, creating and cancelling: what DestinationDir holds when the dialog ends.
#include "destination_fixture.h"
#include "platform/files.h"
#include "platform/text_case.h"

namespace zarvo::testing {
namespace {

TEST_F(DestinationTest, YesCreatesTheFolderAndReturnsItWithoutBackslash) {
  // The closing backslash appears in the question, which shows the path in capitals, but not in
  // DestinationDir, which keeps the typed case.
  const std::wstring typed = work.Path() + L"Games\\Rally\\";
  prompts.answers = {true};
  Show(kDemosPage, kRally, [&](TForm3& dialog) {
    dialog.EditDir1.SetText(typed);
    dialog.OKButtonClick();
  });
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"confirm", Question(UpperCaseText(typed))}}));
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(form.DestinationDir, work.Path() + L"Games\\Rally");
  EXPECT_TRUE(IsDirectory(form.DestinationDir));
}

TEST_F(DestinationTest, ADriveRootIsReturnedAsTheBareDrive) {
  prompts.answers = {true};
  Show(kDemosPage, kRally, [&](TForm3& dialog) {
    dialog.EditDir1.SetText(L"C:\\");
    dialog.OKButtonClick();
  });
  EXPECT_EQ(result, IDOK);
  // Dropping the closing backslash applies to a root too, so callers get "C:" and not "C:\".
  EXPECT_EQ(form.DestinationDir, L"C:");
}

TEST_F(DestinationTest, NoPutsTheProposalBackAndKeepsTheDialogOpen) {
  prompts.answers = {false, true};
  // The proposal is the chosen directory plus the last part of InstallDir: E:\DUNGEON gives
  // DUNGEON under the work folder.
  Show(kFullsPage, {.InstallDir = L"E:\\DUNGEON"}, [&](TForm3& dialog) {
    dialog.DirectoryListBox1.SetDirectory(work.Path());
    dialog.EditDir1.SetText(L"C:\\ELSEWHERE");
    dialog.OKButtonClick();
    EXPECT_EQ(dialog.EditDir1.Text(), work.Path() + L"DUNGEON");
    // A result of 0 means the dialog is still open, so the second click can confirm the proposal
    // and use up the second answer.
    EXPECT_EQ(dialog.ModalResult(), 0);
    dialog.OKButtonClick();
  });
  EXPECT_EQ(prompts.shown,
            (std::vector<Shown>{{L"confirm", L"Would you like to install this program to C:\\ELSEWHERE ?"},
                                {L"confirm", L"Would you like to install this program to " +
                                                 UpperCaseText(work.Path() + L"DUNGEON") + L" ?"}}));
  EXPECT_EQ(form.DestinationDir, work.Path() + L"DUNGEON");
}

TEST_F(DestinationTest, APageWithoutAQuestionNeverConfirms) {
  Show(kSharewarePage, kRally, [&](TForm3& dialog) {
    dialog.OKButtonClick();
    // On this page OK neither asks nor closes, so the run ends with the dialog still open and no
    // folder chosen.
    EXPECT_EQ(dialog.ModalResult(), 0);
  });
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_TRUE(form.DestinationDir.empty());
}

TEST_F(DestinationTest, AFolderThatCannotBeCreatedLeavesNoneOfItsParentsBehind) {
  work.WriteFile(L"Taken\\RALLY", "a file where the folder should go");
  // Deep and its 24 levels make 25 new directories, all of which have to be removed again when the
  // last name fails.
  const std::wstring deep = [&] {
    std::wstring path = work.Path() + L"Deep";
    for (int level = 1; level <= 24; ++level) path += L"\\L" + std::to_wstring(level);
    return path;
  }();
  // Windows allows neither ? nor * in a name, so those two attempts fail only at the last step,
  // after the parents have been made. In the first case a file already has the wanted name.
  const struct {
    const char* label;
    std::wstring path;
    std::wstring firstNew;  // the outermost directory the attempt creates on its way, if any
  } cases[] = {
      {"FileOfThatName", work.Path() + L"Taken\\RALLY", L""},
      {"InvalidLastName", work.Path() + L"New\\Sub\\RAL?LY", work.Path() + L"New"},
      {"MoreThanTwentyNewDirectories", deep + L"\\RAL*LY", work.Path() + L"Deep"},
  };
  for (const auto& c : cases) {
    prompts.shown.clear();
    prompts.answers = {true};
    Show(kDemosPage, kRally, [&](TForm3& dialog) {
      dialog.DirectoryListBox1.SetDirectory(work.Path());
      dialog.EditDir1.SetText(c.path);
      dialog.OKButtonClick();
      EXPECT_EQ(dialog.ModalResult(), 0) << c.label;
      // After a failure the proposal returns, built from the directory set above and kRally's last
      // part.
      EXPECT_EQ(dialog.EditDir1.Text(), work.Path() + L"RALLY") << c.label;
    });
    // The question comes first and the error second.
    ASSERT_EQ(prompts.shown.size(), 2u) << c.label;
    EXPECT_EQ(prompts.shown[1], (Shown{L"error", L"Can't create directory!"})) << c.label;
    EXPECT_TRUE(form.DestinationDir.empty()) << c.label;
    // The first case has nothing to look for, since its parent folder was there before the
    // attempt.
    if (!c.firstNew.empty()) {
      EXPECT_FALSE(IsDirectory(c.firstNew)) << c.label;
    }
  }
  // The same depth that can be created is created whole.
  prompts.answers = {true};
  // Without the bad last name the same path succeeds, so depth alone was not what failed.
  Show(kDemosPage, kRally, [&](TForm3& dialog) {
    dialog.EditDir1.SetText(deep);
    dialog.OKButtonClick();
  });
  EXPECT_EQ(form.DestinationDir, deep);
  EXPECT_TRUE(IsDirectory(deep));
}

TEST_F(DestinationTest, CancelAndClosingLeaveNoFolder) {
  for (const bool byCancel : {true, false}) {
    // An old value has to be cleared, or a cancelled dialog would seem to have chosen it.
    form.DestinationDir = L"C:\\OLD";
    Show(kDemosPage, kRally, [&](TForm3& dialog) {
      if (byCancel) {
        dialog.CancelButtonClick();
      } else {
        dialog.Close();
      }
      // Either way out has to stop the timer before the dialog ends.
      EXPECT_FALSE(dialog.Timer1.Enabled());
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(form.DestinationDir.empty());
  }
}

}  // namespace
}  // namespace zarvo::testing

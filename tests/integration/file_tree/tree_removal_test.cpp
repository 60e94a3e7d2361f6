// Deleting files and trees as the uninstall flow does, on the real file system.
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/text_case.h"
#include "test_link.h"
#include "tree_fixture.h"

namespace zarvo::testing {
namespace {

// Builds small trees in real scratch folders, calls the form's deletion methods on them, and
// compares what is left on disk and which messages the prompts recorded. TreeTest covers plain
// trees, GuardedTreeTest plants a canary file below each guarded folder, and LinkedTreeTest puts
// links to outside folders into a game folder. The list of shown messages grows across calls, so
// tests clear it between steps, and answers to questions have to be set before the call that asks
// them.
TEST_F(TreeTest, RemoveFileDeletesReadOnlyHiddenAndSystemFiles) {
  const std::wstring file = work.WriteFile(L"locked.dat", "x");
  SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  EXPECT_TRUE(form.RemoveFile(file));
  EXPECT_FALSE(Exists(file));
  // The second call finds no file and returns false, so true means that this call deleted
  // something, not merely that the file is absent.
  EXPECT_FALSE(form.RemoveFile(file));
}

TEST_F(TreeTest, RemoveTreeDeletesEverythingBelowWithoutAWord) {
  const std::wstring game = work.Path() + L"Game";
  work.WriteFile(L"Game\\GAME.EXE", "exe");
  const std::wstring readOnly = work.WriteFile(L"Game\\SAVE.DAT", "save");
  SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  const std::wstring hidden = work.WriteFile(L"Game\\Data\\Maps\\M1.MAP", "map");
  SetFileAttributesW(hidden.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  MakeFolder(game + L"\\Empty");
  // A neighbour of the deleted folder: it catches a deletion that starts one level too high.
  const std::wstring sibling = work.WriteFile(L"Other\\KEEP.TXT", "keep");

  form.RemoveTree(game);

  EXPECT_FALSE(Exists(game));
  EXPECT_TRUE(Exists(sibling));
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(TreeTest, AFileInUseIsNamedAndEverythingElseGoes) {
  const std::wstring game = work.Path() + L"Game\\";
  work.WriteFile(L"Game\\GAME.EXE");
  work.WriteFile(L"Game\\Music\\TRACK1.WAV");
  const std::wstring busy = work.WriteFile(L"Game\\Data\\BUSY.DAT", "open");
  work.WriteFile(L"Game\\Data\\OTHER.DAT");
  // Share mode 0 refuses every other open of the file, deletion included, for as long as this
  // handle lives. That is what makes BUSY.DAT undeletable even without a read-only attribute.
  const HANDLE open = CreateFileW(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);

  form.RemoveTree(game);
  CloseHandle(open);

  // Exactly one message: Data and Game cannot go either while BUSY.DAT is in them, but they are
  // not reported on their own.
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"error", L"Can't delete file " + busy + L"!"}}));
  EXPECT_TRUE(Exists(busy));
  EXPECT_FALSE(Exists(game + L"GAME.EXE"));
  EXPECT_FALSE(Exists(game + L"Music"));
  EXPECT_FALSE(Exists(game + L"Data\\OTHER.DAT"));
}

// The ways of writing a folder that the file system opens as that folder.
std::vector<std::wstring> Spellings(const std::wstring& folder) {
  const std::wstring bare = folder.substr(0, folder.size() - 1);
  const std::wstring name = bare.substr(bare.rfind(L'\\') + 1);
  wchar_t shortName[MAX_PATH];
  // The folder has to exist for this to succeed. The returned length leaves out the terminator, so
  // it can size the string below directly; on failure it is 0 and the spelling is empty.
  const DWORD length = GetShortPathNameW(folder.c_str(), shortName, MAX_PATH);
  std::wstring doubled = bare;
  // Stepping by two passes both the inserted backslash and the one it was put before; a smaller
  // step would find the same one forever. In C:\A\B the first is at 2, and the search goes on from
  // 4.
  for (size_t at = doubled.find(L'\\'); at != std::wstring::npos; at = doubled.find(L'\\', at + 2))
    doubled.insert(at, 1, L'\\');
  // The last forms rely on Windows dropping trailing dots and spaces from a name and ignoring
  // case, so a guard that compares plain text would miss them.
  return {folder,
          bare,
          std::wstring(shortName, length),
          folder + L"..\\" + name + L"\\",
          doubled + L"\\\\",
          bare + L".",
          bare + L". .\\",
          UpperCaseText(folder)};
}

// Every folder that is guarded or holds a guarded one, each with a file of the reader's in it.
class GuardedTreeTest : public TreeTest {
 protected:
  void SetUp() override {
    // Each path ends in a backslash, because the methods below append Sub to it directly.
    folders = {windows.Path(), programFiles.Path(),
               // The menu's own folder, and one holding the Start menu.
               users.Path() + L"Menu\\", Profile() + L"AppData\\Roaming\\Microsoft\\"};
    const Environment env = Env();
    // Taken from the environment instead of being listed here, so a folder added to the kept ones
    // is tested as well.
    folders.insert(folders.end(), env.KeptFolders.begin(), env.KeptFolders.end());
    for (const std::wstring& folder : folders) {
      // Creates the missing parents too. It must come before the next call, which creates the file
      // but not its folder.
      SHCreateDirectoryExW(nullptr, (folder + L"Sub").c_str(), nullptr);
      WritePrivateProfileStringW(L"Canary", L"Alive", L"1", (folder + L"Sub\\CANARY.TXT").c_str());
    }
  }
  // Checks all the folders after each step, not just the one handed to the deletion, so damage to
  // a neighbouring or parent folder shows too.
  void ExpectCanaries(const std::wstring& how) const {
    for (const std::wstring& folder : folders) EXPECT_TRUE(Exists(folder + L"Sub\\CANARY.TXT")) << folder << how;
  }
  // Every spelling of a few folders of each kind, the plain one of the others: the spellings are
  // folded alike for every folder.
  std::vector<std::wstring> SpellingsToTry() const {
    std::vector<std::wstring> spellings;
    for (const std::wstring& folder : folders) {
      // Exact text comparison: a path here must be written as it stands in the list, closing
      // backslash included, or that folder is silently tried in its plain spelling only.
      const bool everySpelling = folder == windows.Path() || folder == Profile() + L"Documents\\" ||
                                 folder == Profile() + L"AppData\\Local\\" || folder == users.Path() + L"Menu\\";
      for (const std::wstring& spelling : everySpelling ? Spellings(folder) : std::vector<std::wstring>{folder})
        spellings.push_back(spelling);
    }
    return spellings;
  }
  // The message repeats the path as the caller spelled it, only in upper case, so a doubled
  // backslash or a trailing dot is expected to appear in it.
  static Shown Kept(const std::wstring& path) {
    return {L"inform", L"" + UpperCaseText(path) + L" holds system folders or your own files and is kept."};
  }
  std::vector<std::wstring> folders;
};

TEST_F(GuardedTreeTest, RemoveTreeKeepsThemInEverySpelling) {
  for (const std::wstring& spelling : SpellingsToTry()) form.RemoveTree(spelling);
  ExpectCanaries(L" after RemoveTree");
  // Where it really lies: a link to the Documents folder.
  const TestLink link(LinkKind::Folder, work.Path() + L"Docs", Profile() + L"Documents");
  form.RemoveTree(link.Path());
  form.RemoveTree(link.Path() + L"\\");
  ExpectCanaries(L" after a link to Documents");
  // Their subfolders are no longer guarded: the test notices a guard that refuses everything.
  form.RemoveTree(Profile() + L"Documents\\Sub");
  EXPECT_FALSE(Exists(Profile() + L"Documents\\Sub"));
  // Nothing has cleared the list since the start, so this covers the refusals as well: RemoveTree
  // keeps a guarded folder without saying so.
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(GuardedTreeTest, NoQuestionIsAskedTheReaderIsToldWhyTheyStay) {
  // A yes is ready for any question, so a guard that asked instead of refusing would lose the
  // canaries.
  prompts.answers.assign(1000, true);
  for (const std::wstring& spelling : SpellingsToTry()) {
    prompts.shown.clear();
    form.DeleteQuestion(spelling);
    form.OfferLeftovers(spelling);
    // G stands for the folder given as the second argument, so this command reaches the same
    // folder as the two calls before it.
    form.RunUninstallCommands(L"DG", spelling);
    EXPECT_EQ(prompts.shown, (std::vector<Shown>(3, Kept(spelling)))) << spelling;
  }
  ExpectCanaries(L" after the questions");
  // In the reader's language.
  form.DisplayLanguage = 1;
  prompts.shown.clear();
  form.DeleteQuestion(Profile() + L"Documents");
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"inform", UpperCaseText(Profile() + L"Documents") +
                                                               L" obsahuje systémové složky nebo vaše vlastní soubory, "
                                                               L"a proto zůstane."}}));
}

TEST_F(GuardedTreeTest, CommandsLeaveThemEvenWhenTheyBecomeEmpty) {
  // The menu's folder lies in the Start menu's Programs: the group that holds it stays.
  const std::wstring inPrograms = form.ProgramsFolder + L"Zarvo\\";
  SHCreateDirectoryExW(nullptr, (inPrograms + L"Menu").c_str(), nullptr);
  const std::wstring menuFile = inPrograms + L"Menu\\ZARVO.INI";
  WritePrivateProfileStringW(L"Main", L"Kept", L"1", menuFile.c_str());
  {
    // A second form is needed because the program's path comes in with the environment passed to
    // the constructor.
    TForm1 inStartMenu(
        app,
        [&] {
          Environment env = Env();
          env.ProgramPath = inPrograms + L"Menu\\ZARVO.EXE";
          return env;
        }(),
        prompts);
    inStartMenu.WindowsDir = windows.Path();
    inStartMenu.ProgramsFolder = form.ProgramsFolder;
    inStartMenu.RunUninstallCommands(L"SNZarvo", L"");
  }
  EXPECT_TRUE(Exists(menuFile));
  ExpectCanaries(L" after the commands");
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(TreeTest, AGuardedFolderThatACommandEmptiedStays) {
  const std::wstring downloads = Profile() + L"Downloads\\";
  SHCreateDirectoryExW(nullptr, downloads.c_str(), nullptr);
  const std::wstring file = downloads + L"GAME.ZIP";
  WritePrivateProfileStringW(L"Zip", L"Kept", L"0", file.c_str());
  // With its only file gone, Downloads is an empty branch that the cleanup would otherwise remove.
  form.RunUninstallCommands(L"F" + file, L"");
  EXPECT_FALSE(Exists(file));
  EXPECT_TRUE(Exists(downloads));
  EXPECT_TRUE(prompts.shown.empty());
}

std::string Bytes(const std::wstring& path) {
  std::string bytes;
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // Text that none of the test files contain, so a deleted target shows in the failure output as
  // missing and not as empty.
  if (file == INVALID_HANDLE_VALUE) return "(missing)";
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

// A game folder holding a link to a file, to a folder and to an empty folder outside, and a
// junction where the system makes one: every way of deleting it leaves what they point to.
class LinkedTreeTest : public TreeTest {
 protected:
  LinkedTreeTest()
      : fileLink(LinkKind::File, game + L"SETUP.CFG", outside.WriteFile(L"Mine\\LETTER.DOC", "dear reader")),
        folderLink(LinkKind::Folder, game + L"Saves", MakeFolderWith(L"Saves\\SLOT1.SAV", "precious")),
        emptyLink(LinkKind::Folder, game + L"Cache", MakeFolder(outside.Path() + L"Empty")),
        junction(LinkKind::Junction, game + L"Music", MakeFolderWith(L"Music\\TRACK1.WAV", "song")) {}

  // A failed assertion here keeps the test body from running, so no test passes just because its
  // link was never there.
  void SetUp() override {
    ASSERT_TRUE(fileLink.Made());
    ASSERT_TRUE(folderLink.Made());
    ASSERT_TRUE(emptyLink.Made());
    // Wine 8 sets no reparse point (ERROR_NOT_SUPPORTED): there the junction is tried on Windows only.
    if (!junction.Made()) std::printf("no junction made here: that case is left out\n");
  }

  std::wstring MakeFolderWith(const std::wstring& file, const std::string& content) const {
    outside.WriteFile(file, content);
    // Returns the first folder of the path, not the file's own parent: Saves\SLOT1.SAV gives Saves
    // below the outside folder.
    return outside.Path() + file.substr(0, file.find(L'\\'));
  }

  // Compares contents, so a target that was emptied but still exists is noticed too.
  void ExpectTargetsAsBefore(const char* how) const {
    EXPECT_EQ(Bytes(outside.Path() + L"Mine\\LETTER.DOC"), "dear reader") << how;
    EXPECT_EQ(Bytes(outside.Path() + L"Saves\\SLOT1.SAV"), "precious") << how;
    EXPECT_EQ(Bytes(outside.Path() + L"Music\\TRACK1.WAV"), "song") << how;
    EXPECT_TRUE(Exists(outside.Path() + L"Empty")) << how;
  }

  // The links that stay: under Wine every one (the system would delete through them), on
  // Windows none.
  std::vector<Shown> FileLinkMessage() const {
    if (fileLink.RemovableAsLink()) return {};
    return {{L"error", L"Can't delete file " + fileLink.Path() + L"!"}};
  }

  ScratchFolder outside;
  // Members are initialised in the order declared, whatever the constructor's list says: the
  // outside folder and this path must stay above the links, which are built from them.
  const std::wstring game = MakeFolder(work.Path() + L"Game") + L"\\";
  const std::wstring program = work.WriteFile(L"Game\\GAME.EXE", "exe");
  TestLink fileLink, folderLink, emptyLink, junction;
};

TEST_F(LinkedTreeTest, RemoveTreeAndTheLeftoverDeletionNeverDeleteThroughALink) {
  form.RemoveTree(game + L"Saves\\");
  form.RemoveTree(game + L"Cache");
  // The link's target is empty, so a cleanup that looked through the link would take it for a
  // branch to remove.
  form.DeleteEmptyBranch(game + L"Cache");
  ExpectTargetsAsBefore("the links themselves");
  EXPECT_TRUE(prompts.shown.empty());

  form.RemoveTree(game);
  ExpectTargetsAsBefore("the tree");
  EXPECT_FALSE(Exists(program));
  EXPECT_EQ(prompts.shown, FileLinkMessage());
  EXPECT_EQ(Exists(fileLink.Path()), !fileLink.RemovableAsLink());

  prompts.shown.clear();
  prompts.answers = {true};
  // Gives the leftover question something to ask about, since the tree was deleted just before.
  work.WriteFile(L"Game\\SAVE.DAT", "left behind");
  form.OfferLeftovers(game);
  ExpectTargetsAsBefore("the leftovers");
  EXPECT_FALSE(Exists(game + L"SAVE.DAT"));
}

TEST_F(LinkedTreeTest, FileCommandsLeaveWhatALinkPointsTo) {
  EXPECT_EQ(form.RemoveFile(fileLink.Path()), fileLink.RemovableAsLink());
  // Names the same link twice, relative to the game folder and by its full path.
  form.RunUninstallCommands(L"FGSETUP.CFG;F" + fileLink.Path(), work.Path() + L"Game");
  ExpectTargetsAsBefore("the commands");
}

TEST_F(TreeTest, DeleteEmptyBranchClimbsToTheFirstFolderThatHoldsSomething) {
  const std::wstring top = work.Path() + L"Top";
  work.WriteFile(L"Top\\README.TXT");
  const std::wstring marker = work.WriteFile(L"Top\\Mid\\Low\\MsCreate.Dir");
  SetFileAttributesW(marker.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  work.WriteFile(L"Top\\Mid\\MsCreate.Dir");

  // MsCreate.Dir does not count as content, even read-only and hidden. Low holds only that marker
  // and goes, then Mid for the same reason; README.TXT stops the climb at Top.
  form.DeleteEmptyBranch(top + L"\\Mid\\Low");

  EXPECT_FALSE(Exists(top + L"\\Mid"));
  EXPECT_TRUE(Exists(top + L"\\README.TXT"));
}

TEST_F(TreeTest, RemoveStartFolderStaysInsideThePrograms) {
  const std::wstring canary = start.WriteFile(L"Programs\\Other\\LINK.LNK");
  const std::wstring above = start.WriteFile(L"Startup\\LINK.LNK");
  // Names that resolve to the Programs folder itself or to something outside it.
  // Other\..\..\Startup begins in a real subfolder, so checking only the start of the name would
  // let it through.
  for (const wchar_t* name : {L"", L" ", L"..", L"..\\Startup", L"Other\\..\\..\\Startup", L". .", L"\\Startup"}) {
    form.RemoveStartFolder(name);
    EXPECT_TRUE(Exists(canary)) << name;
    EXPECT_TRUE(Exists(above)) << name;
  }
  form.RemoveStartFolder(start.Path() + L"Startup");
  EXPECT_TRUE(Exists(above));

  start.WriteFile(L"Programs\\Zarvo\\Rally\\RALLY.LNK");
  form.RemoveStartFolder(L"Zarvo\\Rally");
  // Removing Rally leaves Zarvo empty, and it goes too; Programs still holds Other.
  EXPECT_FALSE(Exists(start.Path() + L"Programs\\Zarvo"));
  EXPECT_TRUE(Exists(canary));
}

TEST_F(TreeTest, TheLeftoverQuestionUpperCasesAsTheFolderQuestion) {
  work.WriteFile(L"Château\\SAVE.DAT", "save");
  form.OfferLeftovers(work.Path() + L"Château");
  form.DeleteQuestion(work.Path() + L"Château");
  // Must stop the test on failure: with an empty list the loop below would check nothing and pass.
  ASSERT_EQ(prompts.shown.size(), 2u);
  // The folder's name is written out in capitals, so the check does not rest on UpperCaseText for
  // the accented letter.
  const std::wstring upper = UpperCaseText(work.Path()) + L"CHÂTEAU";
  for (const Shown& question : prompts.shown) EXPECT_NE(question.text.find(upper), std::wstring::npos) << question.text;
}

TEST_F(TreeTest, DeleteQuestionAsksAboutExistingFoldersOnly) {
  form.DeleteQuestion(work.Path() + L"Missing");
  form.DeleteQuestion(L"");
  EXPECT_TRUE(prompts.shown.empty());

  const std::wstring file = work.WriteFile(L"Game\\GAME.EXE");
  // Used up in order: the first question is declined and the folder stays, the second is accepted
  // and it goes.
  prompts.answers = {false, true};
  form.DeleteQuestion(work.Path() + L"Game");
  EXPECT_TRUE(Exists(file));
  form.DeleteQuestion(work.Path() + L"Game");
  EXPECT_FALSE(Exists(work.Path() + L"Game"));
  const std::wstring question =
      L"Would you like to delete all files in " + UpperCaseText(work.Path() + L"Game") + L" ?";
  EXPECT_EQ(prompts.shown, (std::vector<Shown>{{L"confirm", question}, {L"confirm", question}}));
}

// Tells what cursor the program's windows had when a message came.
class CursorWatch final : public Prompts {
 public:
  explicit CursorWatch(const ui::Application& app) : app_(app) {}
  void Inform(const std::wstring&) override {}
  // The message arrives in the middle of the deletion, the one moment at which the test can see
  // the cursor in use.
  void Error(const std::wstring&) override { cursors.push_back(app_.Cursor()); }
  bool Confirm(const std::wstring&) override { return false; }
  void Plain(const std::wstring&) override {}
  int ChooseVersion(const std::wstring&, const std::vector<std::wstring>&) override { return 0; }
  std::vector<HCURSOR> cursors;

 private:
  const ui::Application& app_;
};

TEST(RemoveTree, ShowsTheHourglassWhileItDeletes) {
  ui::Application app;
  ScratchFolder windows, work;
  CursorWatch watch(app);
  TForm1 form(app, ScratchEnvironment(windows), watch);
  form.WindowsDir = windows.Path();
  const std::wstring busy = work.WriteFile(L"Game\\BUSY.DAT");
  // The locked file is there to force that error message; without it nothing would be recorded.
  const HANDLE open = CreateFileW(busy.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(open, INVALID_HANDLE_VALUE);
  form.RemoveTree(work.Path() + L"Game");
  CloseHandle(open);
  // System cursors are shared, so loading the same one again gives the same handle and the two can
  // be compared.
  EXPECT_EQ(watch.cursors, std::vector<HCURSOR>{LoadCursorW(nullptr, IDC_WAIT)});
  EXPECT_EQ(app.Cursor(), nullptr);
}

TEST_F(TreeTest, EmptyGuardedFoldersStayWhenTheBranchIsCleanedUp) {
  const std::wstring game = MakeFolder(programFiles.Path() + L"Game");
  windows.WriteFile(L"Temp\\MsCreate.Dir");
  form.DeleteEmptyBranch(game);
  form.DeleteEmptyBranch(windows.Path() + L"Temp");
  // After the cleanup has emptied it, the guarded folder is also handed over directly: having
  // nothing left in it does not lift the guard.
  form.RemoveTree(programFiles.Path());
  EXPECT_FALSE(Exists(game));
  EXPECT_FALSE(Exists(windows.Path() + L"Temp"));
  EXPECT_TRUE(Exists(programFiles.Path()));
  EXPECT_TRUE(Exists(windows.Path()));
}

}  // namespace
}  // namespace zarvo::testing

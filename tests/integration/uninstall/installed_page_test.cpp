// The Installed page built from the install records of every issue in the real settings file.
#include <vector>

#include "install/install_record.h"
#include "uninstall_fixture.h"

namespace zarvo::testing {
namespace {

// Writes install records into the settings file, lets SetInstalledPage build the page from them,
// and checks the entries in InstalledItems together with the labels and buttons that show them. A
// test sets the disc, edition and language on the form before it builds the page, and builds it
// again after changing them. Entries are numbered from 1. Building also cleans up: an examined
// record whose program file is gone loses its keys in the settings file, so some tests look at the
// file afterwards as well.
class InstalledPageTest : public UninstallTest {
 protected:
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    for (int n = 1; n <= form.InstalledCount; ++n) names.push_back(Entry(form.InstalledItems, n).Name);
    return names;
  }
  // Not held to InstalledCount, so a test can also read the slot behind the last entry.
  const CatalogueItem& At(int n) const { return Entry(form.InstalledItems, n); }
};

// Two year digits past this year's: the next year's issue, as a section name of the settings file.
std::wstring NextYearSection() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // The remainder keeps two digits across a century: 2026 gives 27, 2099 gives 00.
  const int next = (now.wYear + 1) % 100;
  // A single digit gets its zero here, so 2008 gives CD0109 and not CD019.
  return std::wstring(L"CD01") + (next < 10 ? L"0" : L"") + std::to_wstring(next);
}

TEST_F(InstalledPageTest, ListsIssuesFrom98UpToThisYearWithTheirLabelsAndCdRule) {
  form.CdId = L"0598";
  form.DiscNumber = 1;
  // A name stored under the issue's digits replaces the usual label: entries of CD1398 read "Zarvo
  // Special" instead of "Zarvo 13-98".
  Settings().WriteString(L"Main", L"1398", L"Zarvo Special");
  Record(L"CD1398", L"Special Golf", Installed(L"GOLF"), L"GAME.EXE,,DG,");
  // The last field ends in 2 here and in the next record, so both are labelled 05-98-2. Only the
  // one with 12 is bound to that disc and cannot run while disc 1 is in.
  Record(L"CD0598", L"Disc Two Racer", Installed(L"RACER"), L"GAME.EXE -fast,RacerDemo,FWRACER.INI,12");
  Record(L"CD0598", L"Disc One Tanks", Installed(L"TANKS"), L"GAME.EXE,TanksDemo,,2", L"C:\\TANKS\\UNINST.EXE");
  Record(L"CD1297", L"Old Timer", Installed(L"OLD"), L"GAME.EXE,,,");
  Record(L"CD0100", L"Millennium", Installed(L"MILL"), L"GAME.EXE,,,");
  Record(NextYearSection(), L"Next Year", Installed(L"NEXT"), L"GAME.EXE,,,");
  // A record is spread over keys: the name holds the folder, the name with one underscore the
  // program line, with two the uninstall command. This program line has no folder key beside it
  // and must give no entry.
  Settings().WriteString(L"CD0598", L"Stray_", L"GAME.EXE,,,");

  form.SetInstalledPage();
  EXPECT_EQ(form.CurrentPage, kInstalledPage);
  // Sorted by name over all issues, neither by issue nor in the order written.
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"Disc One Tanks", L"Disc Two Racer", L"Millennium", L"Special Golf"}));
  EXPECT_TRUE(At(5).Name.empty()) << "the end mark";
  EXPECT_EQ(At(3).TechInfo, L"Zarvo 01-00");
  EXPECT_EQ(At(1).TechInfo, L"Zarvo 05-98-2");
  EXPECT_EQ(At(1).InstallType, 4);
  EXPECT_EQ(At(1).UnInstallName, L"C:\\TANKS\\UNINST.EXE");
  EXPECT_TRUE(At(1).CanRun);
  EXPECT_EQ(At(2).TechInfo, L"Zarvo 05-98-2");
  EXPECT_EQ(At(2).GameName, L"GAME.EXE -fast");
  EXPECT_EQ(At(2).RegUninstall, L"RacerDemo");
  EXPECT_EQ(At(2).Uninstall, L"FWRACER.INI");
  EXPECT_EQ(At(2).InstallType, 2);
  EXPECT_FALSE(At(2).CanRun) << "needs disc 2 of issue 05-98";
  EXPECT_EQ(At(4).TechInfo, L"Zarvo Special");
  EXPECT_EQ(At(4).InstalledDir, games.Path() + L"GOLF");
  EXPECT_EQ(form.DemosLabel[1].Caption(), L"Disc One Tanks");
  EXPECT_EQ(form.DemosLabel[4].Caption(), L"Special Golf");
  // Entry 2 has the same label text; the visible Run button is what shows that entry 1 is the one
  // selected.
  EXPECT_EQ(form.UpdatesVersionLabel.Caption(), L"Zarvo 05-98-2");
  EXPECT_TRUE(form.RunButton.Visible());
  EXPECT_TRUE(form.UnButton.Visible());

  // The disc-bound entry: no Run, and in Czech the note that it needs its CD.
  form.DisplayLanguage = 1;
  form.SelectedItem = 2;
  form.PageSelect();
  EXPECT_FALSE(form.RunButton.Visible());
  EXPECT_EQ(form.TechLabel.Caption(), L"Demo vyžaduje CD, z kterého bylo nainstalováno!");
  EXPECT_TRUE(form.UnButton.Visible());
  form.DiscNumber = 2;
  // The page is built anew because the disc number has changed since CanRun was worked out.
  form.SetInstalledPage();
  EXPECT_TRUE(At(2).CanRun) << "disc 2 of the issue in the drive";
}

TEST_F(InstalledPageTest, OnlyTheFirst48AreExaminedAndStaleOnesAmongThemDisappear) {
  for (int n = 1; n <= 50; ++n) {
    // The zero keeps the order by name equal to the order by number; without it "Item 10" would
    // sort before "Item 2".
    const std::wstring name = L"Item " + std::wstring(n < 10 ? L"0" : L"") + std::to_wstring(n);
    // The numbers alternate between two issues, so the limit of 48 is seen to count over the
    // merged list and not for each issue.
    Record(n % 2 ? L"CD0398" : L"CD0498", name, Installed(L"I" + std::to_wstring(n)), L"GAME.EXE,,,");
  }
  // Item 07 lost its program by hand; Item 50 too, but it lies beyond the examined 48.
  DeleteFileW((games.Path() + L"I7\\GAME.EXE").c_str());
  DeleteFileW((games.Path() + L"I50\\GAME.EXE").c_str());
  Settings().WriteString(L"CD0398", L"Item 07__", L"C:\\I7\\UNINST.EXE");

  form.SetInstalledPage();
  // 48 examined less the stale Item 07. Item 49 does not move up to fill the place.
  EXPECT_EQ(form.InstalledCount, 47);
  EXPECT_EQ(At(6).Name, L"Item 06");
  EXPECT_EQ(At(7).Name, L"Item 08");
  EXPECT_EQ(At(47).Name, L"Item 48");
  for (const wchar_t* key : {L"Item 07", L"Item 07_", L"Item 07__"})
    EXPECT_FALSE(Settings().ValueExists(L"CD0398", key)) << ::testing::PrintToString(std::wstring(key));
  EXPECT_TRUE(Settings().ValueExists(L"CD0498", L"Item 50")) << "not examined, not cleaned up";
  EXPECT_TRUE(Settings().ValueExists(L"CD0398", L"Item 49"));
  EXPECT_EQ(form.AssignTempNumber(kInstalledPage), 47);
}

TEST_F(InstalledPageTest, TheSameItemFromTwoIssuesAndNamesWithListSeparators) {
  Record(L"CD0898", L"Rally", Installed(L"RALLY2"), L"GAME.EXE,,,");
  // Same name but for its case, written second yet from the earlier issue: it has to come first in
  // the list.
  Record(L"CD0298", L"rally", Installed(L"RALLY1"), L"GAME.EXE,,,");
  Record(L"CD0298", L"Tanks, Men; Guns", Installed(L"TMG"), L"GAME.EXE,,,");
  // A record without its program line stays in the file but gives no entry.
  Settings().WriteString(L"CD0298", L"Half Written", games.Path() + L"TMG");

  form.SetInstalledPage();
  ASSERT_EQ(Names(), (std::vector<std::wstring>{L"rally", L"Rally", L"Tanks, Men; Guns"}));
  EXPECT_EQ(At(1).TechInfo, L"Zarvo 02-98");
  EXPECT_EQ(At(2).TechInfo, L"Zarvo 08-98");
  EXPECT_EQ(At(3).InstalledDir, games.Path() + L"TMG");
  EXPECT_TRUE(Settings().ValueExists(L"CD0298", L"Tanks, Men; Guns"));
  EXPECT_TRUE(Settings().ValueExists(L"CD0298", L"Half Written"));
}

TEST_F(InstalledPageTest, FirstIssueTakesItsUninstallerFromTheRegistry) {
  const std::wstring dir = Installed(L"FIRST");
  RegKey::Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\FirstDemo")
      .WriteString(L"UninstallString", dir + L"\\UNINST.EXE");
  Record(L"CD0198", L"First", dir, L"GAME.EXE,FirstDemo,,");
  // Names the same registry key as the record above, so only the issue can make the difference.
  Record(L"CD0298", L"Second", Installed(L"SECOND"), L"GAME.EXE,FirstDemo,,");

  form.SetInstalledPage();
  ASSERT_EQ(form.InstalledCount, 2);
  EXPECT_EQ(At(1).UnInstallName, dir + L"\\UNINST.EXE");
  EXPECT_EQ(At(1).InstallType, 4);
  EXPECT_EQ(At(2).UnInstallName, L"") << "only issue 01-98 looks in the registry";
  EXPECT_EQ(At(2).InstallType, 2);
}

TEST_F(InstalledPageTest, AnUninstallCommandQuotedAtBothEndsComesBackWhole) {
  const std::wstring dir = Installed(L"QUOTED");
  // The first and last quotation marks belong to different pairs. Taking them off as if they
  // enclosed the whole would leave a broken command.
  const std::wstring command = L"\"" + dir + L"\\UNINST.EXE\" -f\"" + dir + L"\\UNINST.LOG\"";
  form.CdId = L"0598";
  CatalogueItem item;
  item.Uninstall = L"DE";
  // Written by the program's own InstallRecords rather than the Record helper, so writing and
  // reading are tested against each other.
  InstallRecords(Settings(), form.CdId, L"", L"", FileExists)
      .Write(L"Quoted", dir, RecordDetails(item, L"GAME.EXE", L"QuotedDemo", false), command);
  form.SetInstalledPage();
  ASSERT_EQ(form.InstalledCount, 1);
  EXPECT_EQ(At(1).UnInstallName, command);
  EXPECT_EQ(At(1).Uninstall, L"DE");
}

TEST_F(InstalledPageTest, AnEmptyPageExplainsItselfWithoutPositionMarker) {
  const struct {
    int language;
    int edition;
    const wchar_t* text;
  } cases[] = {
      {0, 1, L"Here you can uninstall all programs installed with this engine from any CD!"},
      {1, 1,
       L"Zde můžete odinstalovat všechny programy, které jste nainstalovali z kteréhokoli našeho CD od čísla 1-98!"},
      {1, 2,
       L"Zde můžete odinstalovat všechny programy, které jste nainstalovali z kteréhokoli našeho CD od čísla 2-98!"},
  };
  // A record whose program has gone leaves the page empty too.
  Record(L"CD0398", L"Gone", games.Path() + L"GONE", L"GAME.EXE,,,");
  // Only the Czech text depends on the edition, naming issue 1-98 or 2-98 as the first one
  // covered.
  for (const auto& c : cases) {
    form.DisplayLanguage = c.language;
    form.Edition = c.edition;
    form.SetInstalledPage();
    EXPECT_EQ(form.InstalledCount, 0);
    EXPECT_TRUE(form.UpdatesVersionLabel.Visible());
    EXPECT_EQ(form.UpdatesVersionLabel.Caption(), c.text);
    EXPECT_FALSE(form.JezdecPicture.Visible());
    EXPECT_EQ(form.DemosLabel[1].Caption(), L"");
    EXPECT_FALSE(form.UnButton.Visible());
  }
  // The first round already removed the record, so the later rounds ran without any.
  EXPECT_FALSE(Settings().ValueExists(L"CD0398", L"Gone"));
}

}  // namespace
}  // namespace zarvo::testing

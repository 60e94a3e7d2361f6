// What the Readme and Explorer labels open on each page.
#include "text_pages_fixture.h"

namespace zarvo::testing {
namespace {

// Fills the form's tables by hand and never opens a page, so the tests need only set CurrentPage
// and SelectedItem. The items sit in row 2, not row 1, so an answer taken from the first row would
// show up as wrong.
class LabelsTest : public TextPagesTest {
 protected:
  void SetUp() override {
    TextPagesTest::SetUp();
    // Every item gets the same installed folder but its own CD folder, so the resulting path
    // reveals which of the two a page used.
    const auto item = [](const std::wstring& installDir) {
      CatalogueItem i;
      i.Name = L"Item";
      i.InstallDir = installDir;
      i.InstalledDir = L"C:\\GAMES\\RALLY";
      i.ReadmeName = L"README.TXT";
      i.CD = 1;
      return i;
    };
    Entry(form.DemoTable, 2) = item(L"E:\\DEMOS\\RALLY");
    Entry(form.ShareTable, 2) = item(L"WINZIP");
    Entry(form.ReaderTable, 2) = item(L"E:\\Readers\\HRA");
    Entry(form.FullTable, 2) = item(L"E:\\HRAD");
    Entry(form.DriverTable, 2) = item(L"E:\\Drivers\\VOODOO");
    Entry(form.ExtraTable, 2) = item(L"E:\\TOOL Box\\MAPEDIT");
    Entry(form.ThemeTable, 2).InstallDir = L"E:\\Themes\\RALLY";
    Entry(form.ThemeTable, 2).ReadmeName = L"THEME.TXT";
    Entry(form.UpdateTable, 2) = {L"Rally", L"1.1", L"RALLY\\RALLY11.EXE", L"RALLY11.TXT", 0};
    Entry(form.UpdateTable, 3) = {L"Miners", L"1.0", L"MINER.EXE", L"MINER.TXT", 0};
    // Movies and shots are counted too, though they have no entries here: selection 2 is then
    // within their range, and their empty result comes from the page itself.
    form.DemoCount = form.ShareCount = form.ReaderCount = form.FullCount = form.DriverCount = form.ExtraCount =
        form.ThemeCount = form.MovieCount = form.ShotCount = 2;
    form.UpdateCount = 3;
    form.SelectedItem = 2;
  }
};

// Demos, readers and full games open the readme in the installed folder, the other sections the
// one on the CD. For an update the folder comes from its program's path: RALLY\RALLY11.EXE leads
// to E:\Updates\RALLY\.
TEST_F(LabelsTest, ReadmeOpensTheSelectedItemsDocument) {
  const struct {
    uint8_t page;
    const wchar_t* document;
  } cases[] = {
      {kDemosPage, L"C:\\GAMES\\RALLY\\README.TXT"},
      {kSharewarePage, L"E:\\Shareware\\WINZIP\\README.TXT"},
      {kUpdatesPage, L"E:\\Updates\\RALLY\\RALLY11.TXT"},
      {kReadersPage, L"C:\\GAMES\\RALLY\\README.TXT"},
      {kFullsPage, L"C:\\GAMES\\RALLY\\README.TXT"},
      {kDriversPage, L"E:\\Drivers\\VOODOO\\README.TXT"},
      {kThemesPage, L"E:\\Themes\\RALLY\\THEME.TXT"},
      {kExtraPage, L"E:\\TOOL Box\\MAPEDIT\\README.TXT"},
      {kTrailersPage, L""},
      {kHotshotsPage, L""},
      {kCheatListPage, L""},
      {kCreditsPage, L""},
  };
  for (const auto& c : cases) {
    form.CurrentPage = c.page;
    EXPECT_EQ(form.ReadmeDocument(), c.document) << int(c.page);
  }
  // An update without a folder: its readme lies in the updates' folder itself.
  form.CurrentPage = kUpdatesPage;
  form.SelectedItem = 3;
  EXPECT_EQ(form.ReadmeDocument(), L"E:\\Updates\\MINER.TXT");
  // A selection past the page's items names nothing.
  form.CurrentPage = kDemosPage;
  // The table has only two demos, so row 5 must give an empty name and not a path built from an
  // unused entry.
  form.SelectedItem = 5;
  EXPECT_EQ(form.ReadmeDocument(), L"");
}

TEST_F(LabelsTest, ExplorerOpensTheSectionsFolderOnTheCd) {
  // The issue number is part of the folder's name, so 12 must lead to E:\Dorvik12.
  form.DorvikIssue = 12;
  const struct {
    uint8_t page;
    const wchar_t* folder;  // empty: no command
  } cases[] = {
      {kDemosPage, L"E:\\Demos"},        {kSharewarePage, L"E:\\Shareware"},
      {kUpdatesPage, L"E:\\Updates"},    {kTrailersPage, L"E:\\Movies"},
      {kDorvikPage, L"E:\\Dorvik12"},    {kReadersPage, L"E:\\Readers"},
      {kDriversPage, L"E:\\Drivers"},    {kThemesPage, L"E:\\Themes"},
      {kCheatsProgramPage, L"E:\\Tulok"}, {kExtraPage, L"E:\\TOOL Box"},
      {kHotshotsPage, L""},                           {kFullsPage, L""},
      {kInstalledPage, L""},                          {kCheatsPage, L""},
      {kCheatListPage, L""},                          {kCreditsPage, L""},
  };
  for (const auto& c : cases) {
    form.CurrentPage = c.page;
    // An empty folder in the table means the whole command must be empty, not an Explorer command
    // without a folder.
    EXPECT_EQ(form.ExplorerCommand(), *c.folder ? Explorer(c.folder) : L"") << int(c.page);
  }
}

}  // namespace
}  // namespace zarvo::testing

// Readmes and the texts of the text pages missing or damaged, on every page that opens one, each
// reached as the user reaches it. A readme that is not there is told by a message that names it
// and nothing is started; a damaged one still opens with its program. A missing text of the
// Credits or Cheats pages is told by the error report, which names it; a damaged one shows as it
// reads. The menu stays usable after each.
#include <windows.h>

#include <algorithm>
#include <set>

#include "../launch/kit_support.h"
#include "browser/colours.h"
#include "browser/pages.h"
#include "core/command_line.h"
#include "menu_on_copied_cd.h"

namespace zarvo::testing {
namespace {

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

void Key(const TForm1& form, WPARAM key) { SendMessageW(form.Handle(), WM_KEYDOWN, key, 0); }

// The first page again, with its first row selected: what every case must leave working.
void ExpectUsable(MenuOnCopiedCd& menu) {
  menu.form->MainButtonClick(1);
  EXPECT_EQ(menu.form->CurrentPage, kDemosPage);
  EXPECT_EQ(menu.form->SelectedItem, 1);
  EXPECT_FALSE(menu.form->LongTextMode);
  EXPECT_FALSE(menu.form->DetailBusy);
}

struct Readme {
  int entry;  // the menu entry of its page
  uint8_t page;
  int32_t row;
  std::wstring file;
};

// Every readme the CD offers: each menu entry opened and each row selected in turn, noting the
// document wherever the Readme label shows in white.
std::vector<Readme> OfferedReadmes(TForm1& form) {
  std::vector<Readme> readmes;
  for (int k = 1; k <= form.MenuCount; ++k) {
    form.MainButtonClick(k);
    form.FocusZone = 1;
    for (int32_t before = 0; form.SelectedItem != before;) {
      if (form.ReadmeButton.Visible() && form.ReadmeButton.Font().Color == kWhite)
        readmes.push_back({k, form.CurrentPage, form.SelectedItem, SplitDocumentPath(form.ReadmeDocument()).file});
      before = form.SelectedItem;
      Key(form, VK_DOWN);
    }
  }
  return readmes;
}

void ClickReadme(MenuOnCopiedCd& menu, const Readme& readme) {
  TForm1& form = *menu.form;
  form.MainButtonClick(readme.entry);
  form.FocusZone = 1;
  for (int32_t before = 0; form.SelectedItem < readme.row && form.SelectedItem != before;) {
    before = form.SelectedItem;
    Key(form, VK_DOWN);
  }
  ASSERT_EQ(form.SelectedItem, readme.row);
  menu.prompts.shown.clear();
  menu.Click(form.ReadmeButton);
}

TEST(TextFiles, AMissingReadmeIsToldAndADamagedOneStillOpensWithItsProgram) {
  MenuOnCopiedCd menu(CdCopy::WholeCd);
  const KitTrace trace;
  AssociateWithKit(L".txt", L"open");
  AssociateWithKit(L".pdf", L"open");
  ASSERT_EQ(menu.LoadAndBrowse(), std::vector<std::string>());
  // A full version installed before: its install record names a folder with its program and its
  // readme, which detection finds at the next load.
  const ScratchFolder games;
  const CatalogueItem& full = Entry(menu.form->FullTable, 1);
  games.WriteFile(full.GameName);
  games.WriteFile(full.ReadmeName, "readme");
  menu.Settings().WriteString(L"CD" + menu.form->CdId, full.Name, games.Path().substr(0, games.Path().size() - 1));
  ASSERT_EQ(menu.LoadAndBrowse(), std::vector<std::string>());
  const std::vector<Readme> readmes = OfferedReadmes(*menu.form);
  std::set<uint8_t> pages;
  for (const Readme& readme : readmes) pages.insert(readme.page);
  // Every page that offers readmes but the extras, which the sample CD has none of.
  EXPECT_EQ(pages, (std::set<uint8_t>{kDemosPage, kSharewarePage, kUpdatesPage, kReadersPage, kFullsPage, kDriversPage,
                                      kThemesPage}));

  for (const Readme& readme : readmes) Damage(readme.file);
  for (const Readme& readme : readmes) {
    SCOPED_TRACE(Narrow(readme.file));
    ClickReadme(menu, readme);
    EXPECT_EQ(menu.prompts.shown, std::vector<Shown>());
  }
  ASSERT_TRUE(trace.AllEnded(readmes.size()));
  const std::vector<KitRun> runs = trace.Runs();
  for (const Readme& readme : readmes) {
    const auto opens = [&](const KitRun& run) { return run.arguments.find(readme.file) != std::wstring::npos; };
    EXPECT_EQ(std::count_if(runs.begin(), runs.end(), opens), 1) << Narrow(readme.file);
  }
  trace.Clear();

  for (const Readme& readme : readmes) DeleteFileW(readme.file.c_str());
  for (const Readme& readme : readmes) {
    SCOPED_TRACE(Narrow(readme.file));
    ClickReadme(menu, readme);
    EXPECT_EQ(menu.prompts.shown, (std::vector<Shown>{{L"error", L"Cannot open file \"" + readme.file + L"\"."}}));
  }
  // Nothing was handed to the shell: no program turns up a moment later either.
  EXPECT_FALSE(trace.AllEnded(1, 1000));
  EXPECT_TRUE(menu.TakeHandlerErrors().empty());
  ExpectUsable(menu);
}

int MenuEntryOf(const TForm1& form, uint8_t page) {
  for (int k = 1; k <= form.MenuCount; ++k)
    if (form.MenuEntries[k].page == page) return k;
  ADD_FAILURE() << "no menu entry for page " << int(page);
  return 1;
}

// The logo opens the Credits page; the Cheats page's first row, the history, reads the cheats
// database and then the history text.
void OpenCredits(MenuOnCopiedCd& menu) { menu.Click(menu.form->ZarvoLogoWhite); }
void OpenHistory(MenuOnCopiedCd& menu) {
  menu.form->MainButtonClick(MenuEntryOf(*menu.form, kCheatsPage));
  menu.form->FocusZone = 1;
  Key(*menu.form, VK_RETURN);
}

TEST(TextFiles, AMissingTextOfATextPageIsToldByNameAndADamagedOneShowsAsItReads) {
  const struct {
    const wchar_t* file;
    void (*open)(MenuOnCopiedCd&);
    uint8_t page;  // where a damaged text leaves the menu
  } cases[] = {
      {L"CREDITS.TXT", OpenCredits, kCreditsPage},
      {L"cheater.dat", OpenHistory, kCheatListPage},
      {L"-historie-.txt", OpenHistory, kCheatListPage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Narrow(c.file));
    MenuOnCopiedCd menu;
    ASSERT_EQ(menu.LoadAndBrowse(), std::vector<std::string>());
    ASSERT_EQ(menu.form->Edition, 1) << "the logo opens the credits of the Czech edition";
    menu.form->MainButtonClick(1);
    menu.prompts.shown.clear();  // what the start told

    Damage(menu.MenuFile(c.file));
    c.open(menu);
    EXPECT_EQ(menu.TakeHandlerErrors(), std::vector<std::wstring>());
    EXPECT_EQ(menu.form->CurrentPage, c.page);
    EXPECT_TRUE(menu.form->LongTextMode);
    ExpectUsable(menu);

    menu.DeleteMenuFile(c.file);
    c.open(menu);
    EXPECT_EQ(menu.TakeHandlerErrors(),
              (std::vector<std::wstring>{L"Cannot open file \"" + menu.MenuFile(c.file) + L"\"."}));
    ExpectUsable(menu);
    EXPECT_EQ(menu.prompts.shown, std::vector<Shown>());
  }
}

}  // namespace
}  // namespace zarvo::testing

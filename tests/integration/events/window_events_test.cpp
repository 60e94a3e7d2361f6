// The main window's answers to the system: AutoPlay, removal of another drive's medium, and the
// poll that waits for an installer to finish.
#include <windows.h>
#include <dbt.h>
#include <gtest/gtest.h>

#include <vector>

#include "browser/pages.h"
#include "browser/zarvo_f.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "scratch.h"
#include "scratch_environment.h"
#include "scripted_prompts.h"

namespace zarvo {
namespace {

class WindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.emplace(app, zarvo::testing::ScratchEnvironment(windows), prompts);
    ASSERT_TRUE(form->FormCreate());
    form->CdId = L"0700";
  }

  // An item whose setup program names its folder in a vendor key of the user when it is done.
  static CatalogueItem Awaited(const std::wstring& name) {
    CatalogueItem item;
    item.Name = name;
    item.GameName = name + L".EXE";
    item.RegKey = name;
    item.RegName = L"Dir";
    item.InstallType = 5;
    item.DirDetect = 4;
    item.NotInstalled = true;
    return item;
  }
  void Install(const std::wstring& name) const {
    games.WriteFile(name + L"\\" + name + L".EXE");
    RegKey::Create(HKEY_CURRENT_USER, L"SOFTWARE\\" + name).WriteString(L"Dir", games.Path() + name);
  }
  IniFile Settings() const { return IniFile(windows.Path() + L"zarvo.ini"); }

  ui::Application app;
  testing::ScratchRegistry registry;
  testing::ScratchFolder windows, games;
  testing::ScriptedPrompts prompts;
  std::optional<TForm1> form;
};

TEST_F(WindowEventsTest, AutoPlayIsCancelledWhileTheMenuRuns) {
  ASSERT_NE(form->QueryCancelAutoPlayMsg, 0u);
  EXPECT_EQ(SendMessageW(form->Handle(), form->QueryCancelAutoPlayMsg, 0, 0), 1);
  EXPECT_EQ(SendMessageW(form->Handle(), RegisterWindowMessageW(L"ZarvoTestMessage"), 0, 0), 0);
}

// Only the removal of the menu's own CD ends the process, with 0; that it ends and saves nothing is
// checked from outside by the end-to-end test.
TEST_F(WindowEventsTest, OnlyTheRemovalOfTheMenusOwnCdEndsTheProcess) {
  ASSERT_EQ(form->CdDrive, L"Z:");
  std::vector<UINT> ends;
  form->EndProcess = [&ends](UINT code) { ends.push_back(code); };
  const auto remove = [this](wchar_t drive) {
    DEV_BROADCAST_VOLUME volume{sizeof volume, DBT_DEVTYP_VOLUME, 0, 1u << (drive - L'A'), DBTF_MEDIA};
    SendMessageW(form->Handle(), WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&volume));
  };
  remove(L'D');
  EXPECT_TRUE(ends.empty());
  remove(L'Z');
  EXPECT_EQ(ends, std::vector<UINT>{0});
}

TEST_F(WindowEventsTest, PollStartsDisabledEveryThreeSeconds) {
  EXPECT_EQ(form->Timer1.Interval(), 3000u);
  EXPECT_FALSE(form->Timer1.Enabled());
}

TEST_F(WindowEventsTest, PollKeepsWaitingForTheWatchedItemAndSelectsIt) {
  Entry(form->DemoTable, 3) = Awaited(L"RALLY");
  Entry(form->DemoTable, 5) = Awaited(L"CHEF");
  Install(L"CHEF");  // the item the user moved to; not the awaited one
  form->WatchedPage = kDemosPage;
  form->WatchedItem = 3;
  form->SelectedItem = 5;
  form->Timer1.SetEnabled(true);

  form->Timer1Timer();
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_EQ(form->SelectedItem, 5);
  EXPECT_TRUE(Entry(form->DemoTable, 3).NotInstalled);
  EXPECT_TRUE(Entry(form->DemoTable, 5).NotInstalled) << "only the watched item is examined";

  Install(L"RALLY");
  form->Timer1Timer();
  EXPECT_FALSE(form->Timer1.Enabled());
  EXPECT_EQ(form->SelectedItem, 3);
  EXPECT_TRUE(Entry(form->DemoTable, 3).CanRun);
  EXPECT_EQ(Settings().ReadString(L"CD0700", L"RALLY_", L""), L"RALLY.EXE,,,");
}

TEST_F(WindowEventsTest, PollWatchesReadersWorksAndNoOtherPage) {
  Entry(form->ReaderTable, 2) = Awaited(L"PEXESO");
  Entry(form->DemoTable, 2) = Awaited(L"TETRIX");
  Install(L"PEXESO");
  Install(L"TETRIX");
  form->WatchedItem = 2;
  form->Timer1.SetEnabled(true);

  form->WatchedPage = kSharewarePage;
  form->Timer1Timer();
  EXPECT_TRUE(form->Timer1.Enabled());
  EXPECT_TRUE(Entry(form->DemoTable, 2).NotInstalled);
  EXPECT_TRUE(Entry(form->ReaderTable, 2).NotInstalled);

  form->WatchedPage = kReadersPage;
  form->Timer1Timer();
  EXPECT_FALSE(form->Timer1.Enabled());
  EXPECT_TRUE(Entry(form->ReaderTable, 2).CanRun);
  EXPECT_TRUE(Entry(form->DemoTable, 2).NotInstalled);
}

}  // namespace
}  // namespace zarvo

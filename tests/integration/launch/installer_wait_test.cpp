// Installers the menu waits for while the user browses on. One it waits for itself (install type
// 5): the install's page comes back when it ends. One it leaves running (type 4): the click on
// Install arms the three-second poll, which examines only the item installed from the Demos or
// Readers page, whatever the user browses meanwhile, and shows it once its program is there.
#include <thread>

#include "launch_fixture.h"
#include "platform/ini_file.h"
#include "platform/registry.h"

namespace zarvo::testing {
namespace {

class InstallerWaitTest : public LaunchTest {
 protected:
  // An item of install type 4 whose installer is the kit program on the CD; the game it installs
  // names its folder in a vendor key of the user.
  CatalogueItem Awaited(const std::wstring& name, const std::vector<std::string>& trailer = {}) const {
    CatalogueItem item = Item(name);
    item.GameName = name + L".EXE";
    item.RegKey = name;
    item.RegName = L"Dir";
    item.InstallType = 4;
    item.DirDetect = 4;
    item.InstallDir = cd.Path() + name;
    item.InstallName = L"SETUP.EXE";
    item.Picture = L"NUL";
    PlaceKitProgram(cd, name + L"\\SETUP.EXE", trailer);
    return item;
  }
  // What the installer leaves once it is done.
  void Installed(const std::wstring& name) const {
    games.WriteFile(name + L"\\" + name + L".EXE");
    RegKey::Create(HKEY_CURRENT_USER, L"SOFTWARE\\" + name).WriteString(L"Dir", games.Path() + name);
  }
  void Key(WORD key) { SendMessageW(form.Handle(), WM_KEYDOWN, key, 1); }
  void Keys(WORD key, int times) {
    for (int n = 0; n < times; ++n) Key(key);
  }
  // Whether the kit program has started within half a minute.
  bool SetupStarted() const {
    for (int waited = 0; waited < 30000; waited += 20) {
      if (!trace.Runs().empty()) return true;
      Sleep(20);
    }
    return false;
  }
  void StartWith(int demos) {
    AddDemos(demos);
    for (int n = 1; n <= demos; ++n) Entry(form.DemoTable, n).Picture = L"NUL";
    form.CdId = L"0700";
    Start();
  }
  void ClickInstall() {
    ASSERT_TRUE(form.InstallButton.Visible());
    ClickControl(form.InstallButton);
    ASSERT_TRUE(trace.AllEnded(1)) << "the installer was not started";
    trace.Clear();
  }
  // The poll's tick as the timer gives it.
  void Tick() { form.Timer1.OnTimer(); }
  std::wstring Record(const std::wstring& key) const {
    return IniFile(windows.Path() + L"zarvo.ini").ReadString(L"CD0700", key, L"<none>");
  }
};

// While a setup program runs, the user opens another page; when it ends, the install's page comes
// back through its own menu entry with the installed item in view.
TEST_F(InstallerWaitTest, PageOfTheInstallComesBackWithTheItemInViewAfterTheUserBrowsed) {
  const std::wstring done = games.Path() + L"setup-done";
  AddFulls(2);
  for (int n = 1; n <= 2; ++n) Entry(form.FullTable, n).Picture = L"NUL";
  StartWith(20);
  const std::string donePath(done.begin(), done.end());  // the scratch folders' paths are ASCII
  Entry(form.DemoTable, 18) = Awaited(L"RALLY", {"wait-for=" + donePath});
  Entry(form.DemoTable, 18).InstallType = 5;
  Key(VK_END);
  Keys(VK_UP, 2);
  ASSERT_EQ(form.SelectedItem, 18);

  // What the user does once the setup program runs: a click on Full versions. The setup program
  // ends after that click has been handled.
  const UINT setupEnds = RegisterWindowMessageW(L"ZarvoTestSetupEnds");
  uint8_t pageMeanwhile = 0;
  const auto previous = form.OnMessage;
  form.OnMessage = [&, previous](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != setupEnds) return previous && previous(message, wParam, lParam, result);
    pageMeanwhile = form.CurrentPage;
    games.WriteFile(L"setup-done");
    return true;
  };
  const ui::Control& fulls = form.MainButton[MenuEntryOf(kFullsPage)];
  const LPARAM at = MAKELPARAM(fulls.Left() + 120, fulls.Top() + 10);
  const HWND window = form.Handle();
  std::thread user([&] {
    if (SetupStarted()) {
      PostMessageW(window, WM_MOUSEMOVE, 0, at);
      PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageW(window, WM_LBUTTONUP, 0, at);
    }
    PostMessageW(window, setupEnds, 0, 0);
  });
  ClickControl(form.InstallButton);
  user.join();
  form.OnMessage = previous;

  EXPECT_EQ(pageMeanwhile, kFullsPage);
  EXPECT_EQ(form.CurrentPage, kDemosPage);
  EXPECT_EQ(form.MenuEntries[form.CurrentEntry].page, kDemosPage);
  EXPECT_EQ(form.SelectedItem, 18);
  EXPECT_LE(form.ListTop, 18);
  EXPECT_GT(form.ListTop + 15, 18);
}

TEST_F(InstallerWaitTest, WaitsForTheDemoInstalledWhileTheUserBrowsesAndThenShowsIt) {
  StartWith(5);
  Entry(form.DemoTable, 3) = Awaited(L"RALLY");
  Entry(form.DemoTable, 5) = Awaited(L"CHEF");
  ClickRow(3);
  ClickInstall();
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_TRUE(form.InstallButton.Visible()) << "nothing is examined before the poll";

  ClickRow(5);
  Installed(L"CHEF");  // another item the user moved to; not the one awaited
  Tick();
  EXPECT_TRUE(form.Timer1.Enabled());
  EXPECT_EQ(form.SelectedItem, 5);
  EXPECT_TRUE(Entry(form.DemoTable, 3).NotInstalled);
  EXPECT_TRUE(Entry(form.DemoTable, 5).NotInstalled) << "only the awaited item is examined";

  // The real timer's tick finds the game and ends the poll.
  Installed(L"RALLY");
  const DWORD start = GetTickCount();
  while (form.Timer1.Enabled() && GetTickCount() - start < 20000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    app.ProcessMessages();
  }
  EXPECT_FALSE(form.Timer1.Enabled());
  EXPECT_EQ(form.SelectedItem, 3);
  EXPECT_TRUE(Entry(form.DemoTable, 3).CanRun);
  EXPECT_TRUE(form.RunButton.Visible()) << "the panel offers Run";
  EXPECT_EQ(Record(L"RALLY_"), L"RALLY.EXE,,,");
  EXPECT_EQ(Record(L"CHEF_"), L"<none>");
}

TEST_F(InstallerWaitTest, WatchesReadersWorksButNoOtherPage) {
  form.DisplayLanguage = 1;  // readers' works have a menu entry in the Czech menu
  Entry(form.ReaderTable, 1) = Item(L"Reader 01");
  Entry(form.ReaderTable, 1).Picture = L"NUL";
  Entry(form.ReaderTable, 2) = Awaited(L"PEXESO");
  form.ReaderCount = 2;
  AddFulls(1);
  Entry(form.FullTable, 1) = Awaited(L"TETRIX");
  StartWith(2);

  ClickMenu(kFullsPage);
  ClickInstall();
  Installed(L"TETRIX");
  Tick();
  EXPECT_TRUE(form.Timer1.Enabled()) << "the Full versions page is not watched";
  EXPECT_TRUE(Entry(form.FullTable, 1).NotInstalled);

  ClickMenu(kReadersPage);
  ClickRow(2);
  ClickInstall();
  ClickMenu(kDemosPage);
  Installed(L"PEXESO");
  Tick();
  EXPECT_FALSE(form.Timer1.Enabled());
  EXPECT_TRUE(Entry(form.ReaderTable, 2).CanRun);
  EXPECT_TRUE(Entry(form.FullTable, 1).NotInstalled);
}

}  // namespace
}  // namespace zarvo::testing

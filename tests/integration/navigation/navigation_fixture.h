#pragma once
// The browser window of the browser tests, with keys sent as window messages (Alt and Ctrl held
// through the thread's keyboard state), longer lists, picture series on a scratch CD, and the
// system move command caught before the system would start dragging.
#include <algorithm>
#include <cstring>

#include "browser_fixture.h"
#include "core/picture_names.h"
#include "test_jpeg.h"

namespace zarvo::testing {

class NavigationTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    form.CdMenuDir = cd.Path() + L"ZARVO\\";
    // What the Credits and Cheats pages read.
    cd.WriteFile(L"ZARVO\\CREDITS.TXT", "Zarvo CD\r\n");
    cd.WriteFile(L"ZARVO\\cheater.dat", "");
    cd.WriteFile(L"ZARVO\\-historie-.txt", "Cheater\r\n");
    // The system's move command is counted, not run: its drag loop would wait for a real button.
    const auto previous = form.OnMessage;
    form.OnMessage = [this, previous](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
      if (message == WM_SYSCOMMAND) {
        moveCommands.push_back(wParam);
        result = 0;
        return true;
      }
      return previous && previous(message, wParam, lParam, result);
    };
  }

  void Key(WORD key) { SendMessageW(form.Handle(), WM_KEYDOWN, key, 1); }
  void Keys(WORD key, int times) {
    for (int n = 0; n < times; ++n) Key(key);
  }
  // A key with modifiers held, as the system sends it: with Alt it is a system key.
  void KeyHeld(WORD key, std::initializer_list<BYTE> held) {
    BYTE state[256]{};
    BYTE saved[256]{};
    GetKeyboardState(saved);
    std::memcpy(state, saved, sizeof state);
    bool alt = false;
    for (BYTE modifier : held) {
      state[modifier] = 0x80;
      alt = alt || modifier == VK_MENU;
    }
    SetKeyboardState(state);
    SendMessageW(form.Handle(), alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, alt ? (1 | 1 << 29) : 1);
    SetKeyboardState(saved);
  }
  void RightPress(int x, int y) {
    SendMessageW(form.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x, y));
    SendMessageW(form.Handle(), WM_RBUTTONUP, 0, MAKELPARAM(x, y));
  }
  void MoveOver(const ui::Control& control) {
    Move(control.Left() + control.Width() / 2, control.Top() + control.Height() / 2);
  }

  void AddUpdates(int count) {
    for (int n = 1; n <= count; ++n) {
      UpdateItem& update = Entry(form.UpdateTable, n);
      update.Name = Numbered(L"Update", n);
      update.VersionText = L"v1";
      update.FileName = L"UPD.EXE";
      update.ReadmeName = L"UPD.TXT";
    }
    form.UpdateCount = count;
  }
  void AddShots(int count) {
    for (int n = 1; n <= count; ++n) {
      ShotItem& shot = Entry(form.ShotTable, n);
      shot.Name = Numbered(L"Shot", n);
      shot.Picture = L"NUL";
    }
    form.ShotCount = count;
  }
  // Picture series 1..count of name as small JPEGs in the scratch CD's menu folder.
  void WriteSeries(const std::wstring& name, int count) {
    for (int k = 1; k <= count; ++k) {
      const auto data = EncodeTestJpeg(40, 30, [k](int, int) { return static_cast<std::uint32_t>(k * 40) << 16; });
      cd.WriteFile(L"ZARVO\\" + SeriesPictureName(name, k) + L".JPG", std::string(data.begin(), data.end()));
    }
  }
  // Demos whose first one has a picture series of count pictures.
  void StartDemosWithSeries(int demos, int count) {
    AddDemos(demos);
    for (int n = 1; n <= demos; ++n) Entry(form.DemoTable, n).Picture = L"NUL";
    Entry(form.DemoTable, 1).Picture = L"SERIES";
    WriteSeries(L"SERIES", count);
    Start();
  }

  // The page that menu entry k opens.
  uint8_t PageOf(int k) const { return form.MenuEntries[k].page; }
  std::wstring ShownUpdate() const { return form.UpdatesVersionLabel.Caption(); }

  ScratchFolder cd;
  std::vector<WPARAM> moveCommands;
};

}  // namespace zarvo::testing

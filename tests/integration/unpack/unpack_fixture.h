#pragma once
// A main window with one item whose archive the test writes, a catalogue file
// of the test's own, and an unpacking window run through its handlers:
// activation, then the start timer's handler, which unpacks and closes the
// window (or what the test does instead after activation). What Label1 showed after each block and each extracted entry
// is kept, as is every question and message.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../browser/browser_fixture.h"
#include "install/unpack.h"
#include "stored_rar.h"

namespace zarvo::testing {

inline void PrintTo(const Shown& shown, std::ostream* out) {
  *out << std::string(shown.kind.begin(), shown.kind.end()) << ": ";
  for (const wchar_t c : shown.text) *out << (c < 128 ? static_cast<char>(c) : '?');
}

inline std::string ReadBytes(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  return bytes;
}

class UnpackTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    destination = target.Path() + L"GAME";
    CreateDirectoryW(destination.c_str(), nullptr);
    form.DestinationDir = destination;
    catalogue = cd.WriteFile(L"ZARVO95.INI", "[Main]\r\nDemos=1\r\n[Demo1]\r\nUnpackedSize=0\r\n");
    form.CatalogueFile.emplace(catalogue, 1252);
    form.RunUnpackWindow = [this](TUnpackForm& window) { Run(window); };
  }

  // An item of the page whose archive holds members, selected as item 1.
  CatalogueItem& Offer(uint8_t page, const std::vector<RarMember>& members, const std::string& spoil = {}) {
    archive = StoredRar(members);
    if (!spoil.empty()) archive = spoil;
    cd.WriteFile(L"ITEM\\ITEM.RAR", archive);
    CatalogueItem item = Item(L"Rally");
    item.InstallDir = cd.Path() + L"ITEM";
    item.InstallName = L"ITEM.RAR";
    item.InstallType = 2;
    form.CurrentPage = page;
    form.SelectedItem = 1;
    CatalogueItem& slot = page == kDemosPage ? Entry(form.DemoTable, 1) : Entry(form.FullTable, 1);
    slot = item;
    if (page == kDemosPage)
      form.DemoCount = 1;
    else
      form.FullCount = 1;
    return slot;
  }

  void Run(TUnpackForm& window) {
    const auto onData = window.RAR.OnProcessData;
    window.RAR.OnProcessData = [&, onData](const uint8_t* block, uint32_t size, int64_t position) {
      const int answer = onData(block, size, position);
      afterBlock.push_back(window.Label1.Caption());
      return answer;
    };
    const auto onExtract = window.RAR.OnExtract;
    window.RAR.OnExtract = [&, onExtract](const RARHeaderData& file, bool ok) {
      onExtract(file, ok);
      afterEntry.push_back(window.Label1.Caption());
    };
    const auto onExtracting = window.RAR.OnExtracting;
    window.RAR.OnExtracting = [&, onExtracting](const RARHeaderData& file) {
      if (duringEntry) duringEntry(window, static_cast<int>(afterEntry.size()));
      if (onExtracting) onExtracting(file);
    };
    lines = {window.PackLabel1.Caption(), window.PackLabel2.Caption(), window.PackLabel3.Caption()};
    window.FormActivate();
    if (afterActivation) {
      afterActivation(window);
    } else {
      window.Timer1Timer();
    }
    closed = window.Closed();
    finalPercent = window.Label1.Caption();
  }

  std::string Unpacked(const std::string& name) const {
    std::wstring wide(name.begin(), name.end());
    return ReadBytes(destination + L"\\" + wide);
  }

  // The window's messages, its timers' included, for up to ms milliseconds or until it closed.
  void LetMessagesRun(const TUnpackForm& window, ULONGLONG ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    while (!window.Closed() && GetTickCount64() < end) {
      form.App().ProcessMessages();
      Sleep(5);
    }
  }

  static void PressEsc(TUnpackForm& window) {
    WORD key = VK_ESCAPE;
    window.FormKeyDown(key, ui::ShiftState{});
  }

  std::wstring Text(int n) const { return form.LanguageText(n); }
  // The folder as the delete question names it: in capitals.
  std::wstring DeleteQuestionPath() const {
    std::wstring upper = destination;
    CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    return upper;
  }

  ScratchFolder cd;
  ScratchFolder target;
  std::wstring destination;
  std::wstring catalogue;
  std::string archive;
  // Runs before entry n (from 0) is extracted, with the window, to press keys
  // in the middle.
  std::function<void(TUnpackForm&, int)> duringEntry;
  // Instead of running the start timer's handler at once after activation.
  std::function<void(TUnpackForm&)> afterActivation;
  std::vector<std::wstring> afterBlock, afterEntry, lines;
  std::wstring finalPercent;
  bool closed = false;
};

}  // namespace zarvo::testing

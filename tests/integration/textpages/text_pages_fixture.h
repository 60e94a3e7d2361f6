#pragma once
// The browser window with a menu folder of its own on a scratch CD, texts and a cheats database
// written into it, and pixel probes of the long-text area.
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "browser_fixture.h"
#include "core/cheats_file.h"
#include "platform/files.h"
#include "ui/window_host.h"

namespace zarvo::testing {

// The long text's geometry on the window.
constexpr int kTextLeft = 220;
constexpr int kTextTop = 87;
constexpr int kLineStep = 13;
constexpr COLORREF kTextBackground = RGB(0, 64, 0);

class TextPagesTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    FailOnHandlerErrors();
    form.CdDrive = L"E:";
    form.CdMenuDir = cd.Path() + L"ZARVO\\";
    // The Czech edition's texts are in code page 1250.
    form.CatalogueFile.emplace(cd.Path() + L"ZARVO\\ZARVO95.INI", 1250u);
    form.Edition = 1;
    form.CdId = L"0700";
    form.BigTextImage.SetPicture(ui::Picture::FromSurface(Solid(273, 392, kTextBackground)));
  }
  // Any other test fails on a handler's exception; this one expects the program's own report of
  // it, which tells the user.
  void ReportHandlerErrorsToTheUser() {
    ui::SetHandlerErrorReport([this](const std::exception_ptr& error) {
      try {
        std::rethrow_exception(error);
      } catch (const FileError& failure) {
        prompts.Error(failure.Message());
      } catch (const std::exception& failure) {
        prompts.Error(std::wstring(failure.what(), failure.what() + std::strlen(failure.what())));
      }
    });
  }
  void TearDown() override { FailOnHandlerErrors(); }
  static void FailOnHandlerErrors() {
    ui::SetHandlerErrorReport([](const std::exception_ptr&) { ADD_FAILURE() << "a message handler threw"; });
  }

  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
  static std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n) lines.push_back("Line " + std::to_string(n));
    return lines;
  }
  // What the Explorer label runs for a folder of the CD.
  std::wstring Explorer(const std::wstring& folder) const {
    return L"\"" + form.WindowsDir + L"explorer.exe\" \"" + folder + L"\"";
  }
  void WriteMenuFile(const std::wstring& name, const std::string& content) const {
    cd.WriteFile(L"ZARVO\\" + name, content);
  }
  // cheater.dat of (name, lines) games, stored as the CD kit stores it.
  void WriteCheats(const std::vector<std::pair<std::string, std::vector<std::string>>>& games) const {
    std::string stored;
    for (const auto& [name, lines] : games) {
      stored += ScrambleCheatLine("^" + name) + "\r\n";
      for (const std::string& line : lines) stored += ScrambleCheatLine(line) + "\r\n";
    }
    WriteMenuFile(L"cheater.dat", stored);
  }

  // Columns of line n (from 0) of the text area from x0 to x1 that hold white: what of the text
  // is drawn there. rows: how many pixel rows of the line from its top are looked at.
  std::vector<int> InkColumns(int n, int x0 = 211, int x1 = 500, int rows = kLineStep) const {
    std::vector<int> columns;
    for (int x = x0; x < x1; ++x)
      for (int y = kTextTop + n * kLineStep; y < kTextTop + n * kLineStep + rows; ++y)
        if (form.Pixel(x, y) == kWhite) {
          columns.push_back(x);
          break;
        }
    return columns;
  }
  // The upper half of a line's letters: clear of the frame line at y 470 under the 30th line.
  bool LineDrawn(int n) const { return !InkColumns(n, kTextLeft, 460, 6).empty(); }
  // The ink of line n as a row of flags, to compare two lines' drawings.
  std::vector<bool> Ink(int n) const {
    std::vector<bool> ink;
    for (int x = 211; x < 468; ++x)
      for (int y = kTextTop + n * kLineStep; y < kTextTop + (n + 1) * kLineStep; ++y)
        ink.push_back(form.Pixel(x, y) == kWhite);
    return ink;
  }

  ScratchFolder cd;
};

}  // namespace zarvo::testing

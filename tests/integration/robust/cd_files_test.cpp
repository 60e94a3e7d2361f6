// Files of the CD's menu folder missing or damaged, kind by kind: the pictures of either colour
// folder, the folders themselves, the JPEG series, the info text. Every page opens, every row is
// selected and its pictures paged through; what is gone is told by a message that names it, and
// the menu stays usable.
#include <windows.h>

#include <functional>

#include "menu_on_copied_cd.h"

namespace zarvo::testing {
namespace {

// The files of the menu folder (or one of its folders) whose names end with the extension.
std::vector<std::wstring> FilesOf(const std::wstring& folder, const std::wstring& extension) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((folder + L"*" + extension).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(folder + found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// Each spoiling step tells how many files (or folders) it spoiled: a step that found nothing to
// spoil would check an intact CD.
int RemoveFolder(const std::wstring& folder) {
  int removed = 0;
  for (const std::wstring& file : FilesOf(folder, L"")) removed += DeleteFileW(file.c_str()) ? 1 : 0;
  return removed > 0 && RemoveDirectoryW(folder.c_str()) ? 1 : 0;
}

int DeleteEach(const std::vector<std::wstring>& files) {
  int deleted = 0;
  for (const std::wstring& file : files) deleted += DeleteFileW(file.c_str()) ? 1 : 0;
  return deleted == static_cast<int>(files.size()) ? deleted : 0;
}

int DamageEach(const std::vector<std::wstring>& files) {
  int damaged = 0;
  for (const std::wstring& file : files) damaged += Damage(file) ? 1 : 0;
  return damaged == static_cast<int>(files.size()) ? damaged : 0;
}

struct CdCase {
  const char* label;
  int colorBits;
  std::function<int(const std::wstring& menuDir)> spoil;
  bool told;  // a message is expected
};

TEST(CdFiles, MissingAndDamagedFilesAreToldAndTheMenuStaysUsable) {
  const CdCase cases[] = {
      {"RGB pictures gone", 24, [](const std::wstring& d) { return DeleteEach(FilesOf(d + L"RGB\\", L".BMP")); }, true},
      {"RGB folder gone", 24, [](const std::wstring& d) { return RemoveFolder(d + L"RGB\\"); }, true},
      {"256 folder gone on a 256-colour screen", 8, [](const std::wstring& d) { return RemoveFolder(d + L"256\\"); },
       true},
      {"RGB pictures damaged", 24, [](const std::wstring& d) { return DamageEach(FilesOf(d + L"RGB\\", L".BMP")); },
       true},
      {"256 pictures damaged on a 256-colour screen", 8,
       [](const std::wstring& d) { return DamageEach(FilesOf(d + L"256\\", L".BMP")); }, true},
      {"JPEG series gone", 24, [](const std::wstring& d) { return DeleteEach(FilesOf(d, L".JPG")); }, false},
      {"JPEG series damaged", 24, [](const std::wstring& d) { return DamageEach(FilesOf(d, L".JPG")); }, true},
      {"info text gone", 24, [](const std::wstring& d) { return DeleteEach({d + L"info.txt"}); }, true},
      {"info text damaged", 24, [](const std::wstring& d) { return DamageEach({d + L"info.txt"}); }, false},
  };
  for (const CdCase& c : cases) {
    SCOPED_TRACE(c.label);
    MenuOnCopiedCd menu;
    ASSERT_GT(c.spoil(menu.MenuDir()), 0) << "nothing was there to spoil";
    menu.form->ColorBits = static_cast<uint8_t>(c.colorBits);
    const std::vector<std::string> faults = menu.LoadAndBrowse();
    EXPECT_EQ(faults, std::vector<std::string>());
    if (c.told) {
      EXPECT_FALSE(menu.prompts.shown.empty()) << "nothing told what is missing";
    }
    for (const Shown& shown : menu.prompts.shown) {
      if (shown.kind != L"error") continue;
      EXPECT_NE(shown.text.find(menu.MenuDir()), std::wstring::npos)
          << "the message names the file: " << std::string(shown.text.begin(), shown.text.end());
    }
    // Still usable: the first menu entry opens the Demos page again with its first row selected.
    menu.form->MainButtonClick(1);
    EXPECT_EQ(menu.form->CurrentPage, 1);
    EXPECT_EQ(menu.form->SelectedItem, 1);
    EXPECT_FALSE(menu.form->DetailBusy);
    EXPECT_EQ(menu.TakeHandlerErrors(), std::vector<std::wstring>()) << "after the last click";
  }
}

}  // namespace
}  // namespace zarvo::testing

#pragma once
// Which sections the menu offers, in which order, and what each entry is called.
#include <cstdint>
#include <string>
#include <vector>

namespace zarvo {

// What the menu's conditions look at.
struct MenuConditions {
  int displayLanguage = 0;
  int32_t fullCount = 0, extraCount = 0, shotCount = 0, themeCount = 0, shareCount = 0, movieCount = 0,
          readerCount = 0, updateCount = 0, driverCount = 0;
  int tulok = 0;   // the catalogue's [Main] Tulok
  int dorvik = 0;  // the catalogue's [Main] Dorvik
  std::wstring cdId;
};

// The pages of the menu entries in display order (at most 14).
std::vector<uint8_t> MenuPages(const MenuConditions& conditions);

// An entry's caption: a text of the string table, or a fixed name when textNumber is 0.
struct MenuCaption {
  int textNumber;
  const wchar_t* fixed;
};
MenuCaption MenuCaptionFor(uint8_t page);

}  // namespace zarvo

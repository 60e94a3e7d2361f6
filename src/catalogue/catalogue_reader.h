#pragma once
// Reading one section of the catalogue ZARVO95.INI into its record. Every function returns a
// fresh record: what a section kind does not read stays empty, 0 or false.
#include <cstdint>
#include <string>

#include "catalogue/records.h"
#include "platform/ansi_ini_file.h"

namespace zarvo {

// Item counts of [Main], named as the main window names them.
struct CatalogueCounts {
  int32_t DemoCount = 0;
  int32_t FullCount = 0;
  int32_t ReaderCount = 0;
  int32_t ShareCount = 0;
  int32_t DriverCount = 0;
  int32_t ExtraCount = 0;
  int32_t ThemeCount = 0;
  int32_t ShotCount = 0;
  int32_t MovieCount = 0;
  int32_t UpdateCount = 0;
};

// The catalogue's [Main] section.
struct MainSection {
  CatalogueCounts Counts;  // as written; loading fits them to the tables
  std::wstring CdId;       // "0700": month and two-digit year of the issue
  std::wstring CdLabel;    // label of a special issue, usually empty
  uint8_t DiscNumber = 0;
  uint8_t DiscCount = 1;
  int32_t Edition = 1;     // 0 to 6; 1 is the Czech edition
  bool DebugMode = false;
  std::wstring DXVersion;
  int32_t Tulok = 0;
  int32_t Dorvik = 0;
};

// The edition's language is 1 (Czech) for any Version outside 0 to 6.
int32_t EditionFromVersion(int32_t version);

// Code page of a catalogue of the edition: the one its language's font character set shows.
unsigned CatalogueCodePage(int32_t edition);

// Reads Version first and switches the file to the edition's code page, so that the other values
// of [Main], and every section read afterwards, are decoded as the edition wrote them.
MainSection ReadMainSection(AnsiIniFile& file);

// n is the item's number, which names its section ("Demo" + n); cdDrive is "E:".
CatalogueItem ReadDemo(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition);
CatalogueItem ReadFull(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition);
CatalogueItem ReadReader(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive);
CatalogueItem ReadShare(const AnsiIniFile& file, int32_t n, int32_t edition);
CatalogueItem ReadDriver(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition);
CatalogueItem ReadExtra(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition);
ThemeItem ReadTheme(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition);
ShotItem ReadShot(const AnsiIniFile& file, int32_t n, int32_t edition);
MovieItem ReadMovie(const AnsiIniFile& file, int32_t n, const std::wstring& cdDrive, int32_t edition);

// Key "Update" + n of [Updates], read whole once for all of them (file.ReadSection): name,
// version, file, readme, install method.
UpdateItem ReadUpdate(const AnsiIniFile& file, const AnsiIniSection& updates, int32_t n);

}  // namespace zarvo

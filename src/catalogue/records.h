#pragma once
// The records of the catalogue's items and the main window's fixed-size section tables.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zarvo {

// The install types that the program gives a meaning of its own (CatalogueItem::InstallType): how
// an item is installed, found and uninstalled.
enum InstallKind : int32_t {
  kRunsFromCd = 0,
  kBatchInstall = 1,
  kUnpackToChosenDir = 2,
  kUnpackToFixedDir = 3,
  kUninstallEntry = 4,
  kSetupProgram = 5,
  kSierra = 6,
  kUninstallProgramDir = 7,
  kFolderCopy = 11,
  kAlwaysOnCd = 20,
};

// Demos, full versions, readers' works, shareware, drivers and extras.
struct CatalogueItem {
  std::wstring Name;           // list entry and key of the install record
  std::wstring FullName;       // long title of the detail heading
  std::wstring ShortName;      // the catalogue's Name again (demos, full versions)
  std::wstring Firm;
  std::wstring Describe0;      // English
  std::wstring DescribeLocal;  // the edition's language
  std::wstring Describe4;      // Slovak
  std::wstring TechInfo;
  std::wstring UnInstallName;  // rewritten by detection
  std::wstring InstalledDir;   // set by detection, never read from the catalogue
  std::wstring GameName;
  std::wstring Date;
  std::wstring RegUninstall;
  std::wstring RegKey;
  std::wstring RegName;
  std::wstring Uninstall;
  std::wstring Picture;
  std::wstring InstallDir;     // the item's folder on the CD, prefix included
  std::wstring InstallName;
  std::wstring SetupName;
  std::wstring ReadmeName;
  std::wstring TypeParam;      // value of the key that InstallType and DirDetect choose
  int32_t InstallType = 0;
  int32_t DirDetect = 0;
  int32_t Flags = 0;
  bool NotInstalled = false;
  bool CanRun = false;
  bool CanUninstall = false;
  bool PictureCached = false;
  uint8_t CD = 0;              // disc 1 or 2; 11 or 12: that disc, and it must be in the drive to run
};

struct ThemeItem {
  std::wstring Describe0;
  std::wstring DescribeLocal;
  std::wstring Describe4;
  std::wstring Name;
  std::wstring InstallDir;
  std::wstring InstallName;
  std::wstring ReadmeName;
  std::wstring Picture;
};

struct ShotItem {
  std::wstring FullName;
  std::wstring Name;
  std::wstring Firm;
  std::wstring Date;
  std::wstring Describe0;
  std::wstring DescribeLocal;
  std::wstring Describe4;
  std::wstring Picture;
};

struct MovieItem {
  std::wstring Name;
  std::wstring Firm;
  std::wstring Describe0;
  std::wstring DescribeLocal;
  std::wstring InstallDir;
  std::wstring InstallName;
  uint8_t InstallType = 0;
  std::wstring Picture;
};

struct UpdateItem {
  std::wstring Name;
  std::wstring VersionText;
  std::wstring FileName;    // below CdDrive + "\Updates\"; empty: not installable
  std::wstring ReadmeName;  // beside FileName; empty: none
  uint8_t InstallMethod = 0;
};

struct CatalogueTables {
  std::array<CatalogueItem, 30> DemoTable;
  std::array<UpdateItem, 50> UpdateTable;
  std::array<ThemeItem, 15> ThemeTable;
  std::array<CatalogueItem, 25> ShareTable;
  std::array<ShotItem, 25> ShotTable;
  std::array<CatalogueItem, 30> ReaderTable;
  std::array<CatalogueItem, 15> FullTable;
  std::array<MovieItem, 15> MovieTable;
  std::array<CatalogueItem, 15> DriverTable;
  std::array<CatalogueItem, 15> ExtraTable;
};

// Items count from 1 everywhere in the program; item n of a section is Entry(table, n). A number
// outside the table is the caller's fault, and at() stops it there instead of writing past the table.
template <typename Record, std::size_t Size>
Record& Entry(std::array<Record, Size>& table, int32_t n) {
  return table.at(static_cast<std::size_t>(n - 1));
}
template <typename Record, std::size_t Size>
const Record& Entry(const std::array<Record, Size>& table, int32_t n) {
  return table.at(static_cast<std::size_t>(n - 1));
}

}  // namespace zarvo

/*
 * Tests the functions that each turn one INI section, or one update line, into a record. Most
 * tests write a section in which EveryKey has set all known text keys to values naming their key,
 * read it, and compare the record with an expected one through Fields. A value from the wrong key,
 * a wrongly doubled ampersand or a field that should have stayed empty therefore shows up by name.
 * Other tests cover defaults, the choice of the TypeParam key, the [Main] section, and decoding by
 * code page, where [Main] has to be read before the other sections.
 */
#include "catalogue/catalogue_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "catalogue_fixture.h"

namespace zarvo {
namespace {

using testing::CatalogueTest;
using FieldList = std::vector<std::pair<std::string, std::wstring>>;

// Every text key that some kind of section reads. Each value names its key and holds an "&", so a
// field shows which key filled it and whether the ampersand was doubled.
constexpr const char* kTextKeys[] = {
    "Name",         "FullName",  "Firm",         "Describe0",      "Describe1",   "Describe2",
    "Describe4",    "Describe6", "TechInfo",     "Date",           "Picture",     "InstallDir",
    "InstallName",  "SetupName", "GameName",     "ReadmeName",     "UnInstallName", "RegUninstall",
    "RegKey",       "RegName",   "Uninstall",    "TestName",       "AfterInstall", "UnpackedSize",
    "FilesInArchive", "ForcedDir", "ShortCut",   "IniFile",        "DesktopShortCut", "SearchFile"};

// The integer lines go last but still belong to this section, because no new header comes between.
// Sections made this way can be joined into one file.
std::string EveryKey(const std::string& section, const std::string& integerLines) {
  std::string text = "[" + section + "]\r\n";
  for (const char* key : kTextKeys) text += std::string(key) + "=" + key + " & co\r\n";
  return text + integerLines;
}

// Widens character by character, which is right for ASCII key names only.
std::wstring Wide(const char* ascii) { return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii)); }
// The value EveryKey wrote for a key, as read, and as a caption holds it.
std::wstring V(const char* key) { return Wide(key) + L" & co"; }
// Windows captions take a single "&" as the mark of a shortcut letter, so a literal one has to be
// doubled. Expecting A or V for a field states whether the reader does this.
std::wstring A(const char* key) { return Wide(key) + L" && co"; }

// Pairs each value with its field name, so a failed comparison says which field differs. Numbers
// and flags become text to fit the same list. A field that is not listed here is not compared by
// the tests.
FieldList Fields(const CatalogueItem& i) {
  return {{"Name", i.Name}, {"FullName", i.FullName}, {"ShortName", i.ShortName}, {"Firm", i.Firm},
          {"Describe0", i.Describe0}, {"DescribeLocal", i.DescribeLocal}, {"Describe4", i.Describe4},
          {"TechInfo", i.TechInfo}, {"UnInstallName", i.UnInstallName}, {"InstalledDir", i.InstalledDir},
          {"GameName", i.GameName}, {"Date", i.Date}, {"RegUninstall", i.RegUninstall}, {"RegKey", i.RegKey},
          {"RegName", i.RegName}, {"Uninstall", i.Uninstall}, {"Picture", i.Picture},
          {"InstallDir", i.InstallDir}, {"InstallName", i.InstallName}, {"SetupName", i.SetupName},
          {"ReadmeName", i.ReadmeName}, {"TypeParam", i.TypeParam},
          {"InstallType", std::to_wstring(i.InstallType)}, {"DirDetect", std::to_wstring(i.DirDetect)},
          {"Flags", std::to_wstring(i.Flags)}, {"NotInstalled", std::to_wstring(i.NotInstalled)},
          {"CanRun", std::to_wstring(i.CanRun)}, {"CanUninstall", std::to_wstring(i.CanUninstall)},
          {"PictureCached", std::to_wstring(i.PictureCached)}, {"CD", std::to_wstring(i.CD)}};
}
// The overloads for the smaller records let the tests write Fields(...) for every kind of record.
FieldList Fields(const ThemeItem& i) {
  return {{"Describe0", i.Describe0}, {"DescribeLocal", i.DescribeLocal}, {"Describe4", i.Describe4},
          {"Name", i.Name}, {"InstallDir", i.InstallDir}, {"InstallName", i.InstallName},
          {"ReadmeName", i.ReadmeName}, {"Picture", i.Picture}};
}
FieldList Fields(const ShotItem& i) {
  return {{"FullName", i.FullName}, {"Name", i.Name}, {"Firm", i.Firm}, {"Date", i.Date},
          {"Describe0", i.Describe0}, {"DescribeLocal", i.DescribeLocal}, {"Describe4", i.Describe4},
          {"Picture", i.Picture}};
}
// Movies have no Describe4 here, unlike themes and shots.
FieldList Fields(const MovieItem& i) {
  return {{"Name", i.Name}, {"Firm", i.Firm}, {"Describe0", i.Describe0}, {"DescribeLocal", i.DescribeLocal},
          {"InstallDir", i.InstallDir}, {"InstallName", i.InstallName},
          {"InstallType", std::to_wstring(i.InstallType)}, {"Picture", i.Picture}};
}
FieldList Fields(const UpdateItem& i) {
  return {{"Name", i.Name}, {"VersionText", i.VersionText}, {"FileName", i.FileName},
          {"ReadmeName", i.ReadmeName}, {"InstallMethod", std::to_wstring(i.InstallMethod)}};
}

// Fields that hold their key's value unchanged.
void SetPlain(CatalogueItem& item, std::initializer_list<std::pair<std::wstring CatalogueItem::*, const char*>> keys) {
  // Each pair holds a pointer to a member and the key expected to fill it, so the two names may
  // differ, as with TypeParam and ForcedDir.
  for (const auto& [field, key] : keys) item.*field = V(key);
}

constexpr int32_t kCzech = 1;
// DirDetect 0 leaves the choice of the TypeParam key to InstallType, and type 3 chooses ForcedDir.
// Flags is written in hexadecimal to show that it is read as such: 0x0B gives 11.
const std::string kNumbers = "InstallType=3\r\nDirDetect=0\r\nFlags=0x0B\r\nCD=12\r\n";

// The expected record starts out empty and gets just the fields a demo reads. Anything else the
// reader filled from the section, which holds all the keys, would make the comparison fail.
TEST_F(CatalogueTest, DemoReadsItsKeysWithMarksAndPrefix) {
  const AnsiIniFile file = Write(EveryKey("Demo7", kNumbers));
  CatalogueItem expected;
  // One key fills both names.
  expected.Name = expected.ShortName = A("Name");
  expected.FullName = A("FullName");
  expected.Firm = A("Firm");
  expected.Describe0 = A("Describe0");
  expected.DescribeLocal = A("Describe1");
  expected.Describe4 = A("Describe4");
  expected.TechInfo = A("TechInfo");
  expected.Date = V("Date");
  expected.Picture = V("Picture");
  expected.InstallDir = L"E:\\DEMOS\\" + V("InstallDir");
  SetPlain(expected, {{&CatalogueItem::InstallName, "InstallName"}, {&CatalogueItem::SetupName, "SetupName"},
                      {&CatalogueItem::GameName, "GameName"}, {&CatalogueItem::ReadmeName, "ReadmeName"},
                      {&CatalogueItem::UnInstallName, "UnInstallName"}, {&CatalogueItem::RegUninstall, "RegUninstall"},
                      {&CatalogueItem::RegKey, "RegKey"}, {&CatalogueItem::RegName, "RegName"},
                      {&CatalogueItem::Uninstall, "Uninstall"}, {&CatalogueItem::TypeParam, "ForcedDir"}});
  expected.InstallType = 3;
  expected.Flags = 11;
  expected.CD = 12;
  EXPECT_EQ(Fields(ReadDemo(file, 7, kDrive, kCzech)), Fields(expected));
}

TEST_F(CatalogueTest, FullVersionReadsNoDateAndNoVendorKey) {
  const AnsiIniFile file = Write(EveryKey("Full2", kNumbers));
  // A full version is described by its differences from a demo with the same keys. Date, RegKey
  // and RegName stay empty although the file has them, and the folder lies directly under the
  // drive instead of under DEMOS.
  CatalogueItem expected = ReadDemo(Write(EveryKey("Demo2", kNumbers)), 2, kDrive, kCzech);
  expected.Date = expected.RegKey = expected.RegName = L"";
  expected.InstallDir = L"E:\\" + V("InstallDir");
  EXPECT_EQ(Fields(ReadFull(file, 2, kDrive, kCzech)), Fields(expected));
}

// ReadReader takes no edition: the local description comes from Describe1 and the Slovak one from
// Describe4. Describe0, FullName, Date, Picture, Flags and CD are in the section but must leave
// the record at its defaults.
TEST_F(CatalogueTest, ReaderUpperCasesItsFirmAndAlwaysReadsCzechAndSlovak) {
  const AnsiIniFile file = Write(EveryKey("Reader1", kNumbers));
  CatalogueItem expected;
  expected.Name = A("Name");
  expected.Firm = L"FIRM && CO";
  expected.DescribeLocal = A("Describe1");
  expected.Describe4 = A("Describe4");
  expected.InstallDir = L"E:\\Readers\\" + V("InstallDir");
  SetPlain(expected, {{&CatalogueItem::InstallName, "InstallName"}, {&CatalogueItem::SetupName, "SetupName"},
                      {&CatalogueItem::GameName, "GameName"}, {&CatalogueItem::ReadmeName, "ReadmeName"},
                      {&CatalogueItem::RegUninstall, "RegUninstall"}, {&CatalogueItem::Uninstall, "Uninstall"},
                      {&CatalogueItem::TypeParam, "ForcedDir"}});
  expected.InstallType = 3;
  EXPECT_EQ(Fields(ReadReader(file, 1, kDrive)), Fields(expected));
}

TEST_F(CatalogueTest, UpperCasingChangesNationalLettersToo) {
  // "Žluťoučký Soft & Co" in code page 1250.
  AnsiIniFile file = Write("[Main]\r\nVersion=1\r\n[Reader1]\r\nFirm=\x8Elu\x9Dou\xE8k\xFD Soft & Co\r\n");
  // No [Main] is read in this test, so the code page has to be set by hand. The upper-casing must
  // work on the decoded letters for ž to become Ž.
  file.SetCodePage(1250);
  EXPECT_EQ(ReadReader(file, 1, kDrive).Firm, L"ŽLUŤOUČKÝ SOFT && CO");
}

// ReadShare is given no drive, so InstallDir holds the value as written. InstallType and CD stand
// in the section too, yet the record keeps their defaults.
TEST_F(CatalogueTest, ShareKeepsItsFolderRelative) {
  const AnsiIniFile file = Write(EveryKey("Share3", kNumbers));
  CatalogueItem expected;
  expected.Name = A("Name");
  expected.Describe0 = A("Describe0");
  expected.DescribeLocal = A("Describe1");
  expected.Describe4 = A("Describe4");
  expected.InstallDir = V("InstallDir");
  expected.InstallName = V("InstallName");
  expected.GameName = V("GameName");
  expected.ReadmeName = V("ReadmeName");
  EXPECT_EQ(Fields(ReadShare(file, 3, kCzech)), Fields(expected));
}

// The name and TechInfo come through with a single ampersand, while the descriptions of the same
// driver have theirs doubled. InstallType is read, but no TypeParam goes with it.
TEST_F(CatalogueTest, DriverNameAndTechInfoKeepTheirAmpersands) {
  const AnsiIniFile file = Write(EveryKey("Driver1", kNumbers));
  CatalogueItem expected;
  expected.Name = V("Name");
  expected.Describe0 = A("Describe0");
  expected.DescribeLocal = A("Describe1");
  expected.Describe4 = A("Describe4");
  expected.TechInfo = V("TechInfo");
  expected.InstallDir = L"E:\\Drivers\\" + V("InstallDir");
  expected.InstallName = V("InstallName");
  expected.ReadmeName = V("ReadmeName");
  expected.InstallType = 3;
  expected.CD = 12;
  EXPECT_EQ(Fields(ReadDriver(file, 1, kDrive, kCzech)), Fields(expected));
}

TEST_F(CatalogueTest, ExtraUpperCasesItsProgram) {
  const AnsiIniFile file = Write(EveryKey("Extra1", kNumbers));
  CatalogueItem expected;
  expected.Name = A("Name");
  expected.FullName = A("FullName");
  expected.Firm = A("Firm");
  expected.Describe0 = A("Describe0");
  expected.DescribeLocal = A("Describe1");
  expected.Describe4 = A("Describe4");
  expected.TechInfo = A("TechInfo");
  expected.Picture = V("Picture");
  expected.InstallDir = L"E:\\" + V("InstallDir");
  expected.InstallName = V("InstallName");
  // Upper case without doubling: the program name keeps its single ampersand, while the reader's
  // firm above gets both changes.
  expected.GameName = L"GAMENAME & CO";
  expected.ReadmeName = V("ReadmeName");
  expected.InstallType = 3;
  expected.CD = 12;
  EXPECT_EQ(Fields(ReadExtra(file, 1, kDrive, kCzech)), Fields(expected));
}

// The three sections share one file, which also shows that each reader keeps to its own section.
TEST_F(CatalogueTest, ThemeShotAndMovieRecords) {
  const AnsiIniFile file =
      Write(EveryKey("Theme1", kNumbers) + EveryKey("Shot1", kNumbers) + EveryKey("Movie1", kNumbers));
  ThemeItem theme;
  theme.Describe0 = A("Describe0");
  theme.DescribeLocal = A("Describe1");
  theme.Describe4 = A("Describe4");
  theme.Name = A("Name");
  theme.InstallDir = L"E:\\Themes\\" + V("InstallDir");
  theme.InstallName = V("InstallName");
  theme.ReadmeName = V("ReadmeName");
  theme.Picture = V("Picture");
  EXPECT_EQ(Fields(ReadTheme(file, 1, kDrive, kCzech)), Fields(theme));

  ShotItem shot;
  shot.FullName = A("FullName");
  shot.Name = A("Name");
  // Firm keeps its single ampersand in shots and movies, but is doubled in demos and extras.
  shot.Firm = V("Firm");
  shot.Date = V("Date");
  shot.Describe0 = A("Describe0");
  shot.DescribeLocal = A("Describe1");
  shot.Describe4 = A("Describe4");
  shot.Picture = V("Picture");
  EXPECT_EQ(Fields(ReadShot(file, 1, kCzech)), Fields(shot));

  MovieItem movie;
  movie.Name = A("Name");
  movie.Firm = V("Firm");
  movie.Describe0 = A("Describe0");
  movie.DescribeLocal = A("Describe1");
  // Nothing is put between the drive and the folder, so a movie's InstallDir has to bring its own
  // leading backslash.
  movie.InstallDir = L"E:" + V("InstallDir");
  movie.InstallName = V("InstallName");
  movie.InstallType = 3;
  movie.Picture = V("Picture");
  EXPECT_EQ(Fields(ReadMovie(file, 1, kDrive, kCzech)), Fields(movie));
}

// Real folder values show the difference: the movie's "\MOVIES\TRAILER1" follows "E:" directly,
// while the demo's "UT" gets "\DEMOS\" put before it.
TEST_F(CatalogueTest, FolderPrefixesJoinTheDriveAsWritten) {
  const AnsiIniFile file = Write("[Movie1]\r\nInstallDir=\\MOVIES\\TRAILER1\r\n[Demo1]\r\nInstallDir=UT\r\n");
  EXPECT_EQ(ReadMovie(file, 1, L"E:", 0).InstallDir, L"E:\\MOVIES\\TRAILER1");
  EXPECT_EQ(ReadDemo(file, 1, L"E:", 0).InstallDir, L"E:\\DEMOS\\UT");
}

// DescribeLocal comes from the Describe key numbered like the edition, so edition 2 reads
// Describe2 and edition 0 repeats Describe0. The separate Slovak text is filled for the Czech
// edition 1 alone; edition 4 already has it as its local text and leaves Describe4 empty.
TEST_F(CatalogueTest, TheEditionChoosesTheLocalDescription) {
  const AnsiIniFile file = Write(EveryKey("Demo1", "") + EveryKey("Extra1", ""));
  const struct {
    int32_t edition;
    std::wstring local, slovak;
  } cases[] = {
      {0, A("Describe0"), L""}, {1, A("Describe1"), A("Describe4")}, {2, A("Describe2"), L""},
      {4, A("Describe4"), L""}, {6, A("Describe6"), L""},
  };
  for (const auto& c : cases) {
    // Demos and extras are run through the same expectations because both must follow this rule.
    for (const auto& item : {ReadDemo(file, 1, kDrive, c.edition), ReadExtra(file, 1, kDrive, c.edition)}) {
      EXPECT_EQ(item.Describe0, A("Describe0")) << "edition " << c.edition;
      EXPECT_EQ(item.DescribeLocal, c.local) << "edition " << c.edition;
      EXPECT_EQ(item.Describe4, c.slovak) << "edition " << c.edition;
    }
  }
}

TEST_F(CatalogueTest, MissingKeysGiveTheirDefaults) {
  // Only [Demo1] exists, so the full version, driver and extra below get their defaults from
  // sections that are missing altogether.
  const AnsiIniFile file = Write("[Demo1]\r\nName=Quake\r\n");
  const CatalogueItem demo = ReadDemo(file, 1, kDrive, kCzech);
  EXPECT_EQ(demo.CD, 1);
  EXPECT_EQ(demo.InstallType, 0);
  EXPECT_EQ(demo.TypeParam, L"") << "InstallType 0 chooses TestName, which is missing";
  EXPECT_EQ(ReadFull(file, 1, kDrive, kCzech).CD, 1);
  EXPECT_EQ(ReadDriver(file, 1, kDrive, kCzech).CD, 1);
  EXPECT_EQ(ReadExtra(file, 1, kDrive, kCzech).CD, 1);
  // An extra without the key is type 5, while a demo or driver falls back to 0.
  EXPECT_EQ(ReadExtra(file, 1, kDrive, kCzech).InstallType, 5);
  EXPECT_EQ(ReadDriver(file, 1, kDrive, kCzech).InstallType, 0);
}

// Picks the reader function for a case of the next test.
enum class Kind { Demo, Full, Reader };

// DirDetect is the stronger of the two: 3 takes ShortCut, 6 and 10 IniFile, 7 DesktopShortCut and
// 8 SearchFile, whatever the InstallType. With 0, 1 or 2 the InstallType decides, and here the
// kinds differ. Type 1 reads AfterInstall for a demo but nothing for a full version, and type 2
// reads UnpackedSize for a demo and FilesInArchive for a full version. Of the types tried on a
// reader, just 3 finds a key.
TEST_F(CatalogueTest, InstallTypeThenDirDetectChooseTheTypeParamKey) {
  const struct {
    Kind kind;
    int installType, dirDetect;
    bool withSizes;  // UnpackedSize and FilesInArchive present
    std::wstring expected;
  } cases[] = {
      {Kind::Demo, 0, 0, false, V("TestName")},      {Kind::Demo, 4, 0, false, V("TestName")},
      {Kind::Demo, 10, 0, false, V("TestName")},     {Kind::Demo, 1, 0, false, V("AfterInstall")},
      {Kind::Demo, 2, 0, false, L"0"},               {Kind::Demo, 2, 0, true, V("UnpackedSize")},
      {Kind::Demo, 3, 0, false, V("ForcedDir")},     {Kind::Demo, 5, 0, false, L""},
      {Kind::Demo, 3, 3, false, V("ShortCut")},      {Kind::Demo, 2, 6, false, V("IniFile")},
      {Kind::Demo, 0, 10, false, V("IniFile")},      {Kind::Demo, 1, 7, false, V("DesktopShortCut")},
      {Kind::Demo, 5, 8, false, V("SearchFile")},    {Kind::Demo, 1, 2, false, V("AfterInstall")},
      {Kind::Full, 0, 0, false, V("TestName")},      {Kind::Full, 1, 0, false, L""},
      {Kind::Full, 2, 0, false, L"0"},               {Kind::Full, 2, 0, true, V("FilesInArchive")},
      {Kind::Full, 3, 1, false, V("ForcedDir")},     {Kind::Full, 4, 3, false, V("ShortCut")},
      {Kind::Reader, 0, 0, false, L""},              {Kind::Reader, 2, 0, true, L""},
      {Kind::Reader, 3, 0, false, V("ForcedDir")},   {Kind::Reader, 0, 7, false, V("DesktopShortCut")},
  };
  for (const auto& c : cases) {
    std::string keys = "InstallType=" + std::to_string(c.installType) + "\r\n";
    keys += "DirDetect=" + std::to_string(c.dirDetect) + "\r\n";
    for (const char* key : {"TestName", "AfterInstall", "ForcedDir", "ShortCut", "IniFile", "DesktopShortCut",
                            "SearchFile"}) {
      keys += std::string(key) + "=" + key + " & co\r\n";
    }
    // These two keys are normally left out, so that type 2 shows its default "0" instead of an
    // empty text.
    if (c.withSizes) keys += "UnpackedSize=UnpackedSize & co\r\nFilesInArchive=FilesInArchive & co\r\n";
    std::string text;
    // All three kinds get the same keys, so a difference in the result comes from the reader and
    // not from the file.
    for (const char* section : {"[Demo1]\r\n", "[Full1]\r\n", "[Reader1]\r\n"}) {
      text += section;
      text += keys;
    }
    const AnsiIniFile file = Write(text);
    const CatalogueItem item = c.kind == Kind::Demo   ? ReadDemo(file, 1, kDrive, kCzech)
                               : c.kind == Kind::Full ? ReadFull(file, 1, kDrive, kCzech)
                                                      : ReadReader(file, 1, kDrive);
    EXPECT_EQ(item.TypeParam, c.expected) << "kind " << static_cast<int>(c.kind) << ", InstallType "
                                          << c.installType << ", DirDetect " << c.dirDetect;
  }
}

// Comma, semicolon and colon all separate the fields, and an empty field keeps its place, as the
// ";;" case shows. Fields missing at the end stay empty or 0, and a sixth field is ignored. The
// install method accepts spaces around the number, but "copy" and 300 both give 0. The name is a
// caption, so its ampersand is doubled.
TEST_F(CatalogueTest, UpdateLinesSplitIntoTheirFields) {
  const struct {
    const char* line;  // nullptr: no such key
    UpdateItem expected;
  } cases[] = {
      {"Quake & Co,1.06,QUAKE\\Q106.EXE,README.TXT,1", {L"Quake && Co", L"1.06", L"QUAKE\\Q106.EXE", L"README.TXT", 1}},
      {"Quake,1.06", {L"Quake", L"1.06", L"", L"", 0}},
      {"Unreal;2.24;UNREAL\\U224.RAR;;2", {L"Unreal", L"2.24", L"UNREAL\\U224.RAR", L"", 2}},
      {"Doom:1.9:DOOM19.EXE", {L"Doom", L"1.9", L"DOOM19.EXE", L"", 0}},
      {"Doom,1.9,DOOM19.EXE,R.TXT,copy", {L"Doom", L"1.9", L"DOOM19.EXE", L"R.TXT", 0}},
      {"Doom,1.9,DOOM19.EXE,R.TXT, 1 ", {L"Doom", L"1.9", L"DOOM19.EXE", L"R.TXT", 1}},
      {"Doom,1.9,DOOM19.EXE,R.TXT,300", {L"Doom", L"1.9", L"DOOM19.EXE", L"R.TXT", 0}},
      {"Doom,1.9,DOOM19.EXE,R.TXT,2,extra", {L"Doom", L"1.9", L"DOOM19.EXE", L"R.TXT", 2}},
      {nullptr, {L"", L"", L"", L"", 0}},
  };
  for (const auto& c : cases) {
    const AnsiIniFile file = Write(c.line ? "[Updates]\r\nUpdate3=" + std::string(c.line) + "\r\n" : "");
    // The section is read once by the caller and passed in together with the line number, here 3
    // for Update3.
    EXPECT_EQ(Fields(ReadUpdate(file, file.ReadSection(L"Updates"), 3)), Fields(c.expected))
        << (c.line ? c.line : "no key");
  }
}

// The Demos key stands under [Other] and must not be picked up. Without [Main] the catalogue
// counts as one disc of edition 1, with disc number 0 and no entries.
TEST_F(CatalogueTest, MainSectionDefaults) {
  AnsiIniFile file = Write("[Other]\r\nDemos=3\r\n");
  const MainSection main = ReadMainSection(file);
  EXPECT_EQ(main.Counts.DemoCount, 0);
  EXPECT_EQ(main.CdId, L"");
  EXPECT_EQ(main.DiscNumber, 0);
  EXPECT_EQ(main.DiscCount, 1);
  EXPECT_EQ(main.Edition, 1);
  EXPECT_FALSE(main.DebugMode);
  EXPECT_EQ(main.Tulok, 0);
  EXPECT_EQ(main.Dorvik, 0);
}

// The ten counts have different values, so two swapped fields would show. Updates is given in
// hexadecimal, 0x0B for 11, and the CD value stays text and keeps its leading zero.
TEST_F(CatalogueTest, MainSectionValues) {
  AnsiIniFile file = Write(
      "[Main]\r\nDemos=6\r\nFulls=2\r\nReaders=3\r\nShareware=4\r\nDrivers=5\r\nExtra=7\r\nThemes=8\r\n"
      "Shots=9\r\nMovies=10\r\nUpdates=0x0B\r\nCD=0700\r\nCDLabel=SPECIAL\r\nCDDisk=2\r\nNumberOfCDs=2\r\n"
      "Version=0\r\nDebug=1\r\nDXVersion=4.06.02.0436\r\nTulok=1\r\nDorvik=12\r\n");
  const MainSection main = ReadMainSection(file);
  const CatalogueCounts& n = main.Counts;
  EXPECT_EQ((std::vector<int32_t>{n.DemoCount, n.FullCount, n.ReaderCount, n.ShareCount, n.DriverCount,
                                  n.ExtraCount, n.ThemeCount, n.ShotCount, n.MovieCount, n.UpdateCount}),
            (std::vector<int32_t>{6, 2, 3, 4, 5, 7, 8, 9, 10, 11}));
  EXPECT_EQ(main.CdId, L"0700");
  EXPECT_EQ(main.CdLabel, L"SPECIAL");
  EXPECT_EQ(main.DiscNumber, 2);
  EXPECT_EQ(main.DiscCount, 2);
  EXPECT_EQ(main.Edition, 0);
  EXPECT_TRUE(main.DebugMode);
  EXPECT_EQ(main.DXVersion, L"4.06.02.0436");
  EXPECT_EQ(main.Tulok, 1);
  EXPECT_EQ(main.Dorvik, 12);
}

// The tried values 0, 2 and 6 are taken as they are, while 7, 9 and -1 lie outside the languages
// and fall back to 1. A missing key and a word instead of a number end in the same place.
TEST_F(CatalogueTest, VersionsOutsideTheLanguagesCountAsCzech) {
  const struct {
    const char* version;  // nullptr: no Version key
    int32_t edition;
  } cases[] = {{nullptr, 1}, {"0", 0}, {"2", 2}, {"6", 6}, {"7", 1}, {"9", 1}, {"-1", 1}, {"two", 1}};
  for (const auto& c : cases) {
    AnsiIniFile file = Write(c.version ? "[Main]\r\nVersion=" + std::string(c.version) + "\r\n" : "[Main]\r\n");
    EXPECT_EQ(ReadMainSection(file).Edition, c.edition) << (c.version ? c.version : "no key");
  }
}

// The letters decode by the edition's code page while the system's ANSI code page is Western.
TEST_F(CatalogueTest, TextsDecodeInTheEditionsCodePage) {
  // The test proves something only if the system page differs from the edition's page. With a
  // system page of 1250 the Czech row would decode correctly even if the file never changed its
  // code page.
  ASSERT_EQ(GetACP(), 1252u);
  // The same byte must come out differently by edition: 0xFD is ý in the Czech row and ı in the
  // Turkish one, 0xFE is ţ in Romanian and ş in Turkish. The Romanian literal is split after \xFE
  // because the following "a" would otherwise be read as part of the hexadecimal escape.
  const struct {
    int32_t version;
    std::string bytes;
    std::wstring text, caption;
  } cases[] = {
      {1, "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 & syn", L"Žluťoučký kůň & syn", L"Žluťoučký kůň && syn"},
      {4, "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2", L"Žluťoučký kůň", L"Žluťoučký kůň"},
      {3, "Lans\xE3rii \xBAi \xFE" "ar\xE3", L"Lansării şi ţară", L"Lansării şi ţară"},
      {2, "\xC7\xFDk\xFD\xFE A\xF0\xFD & \xDDz", L"Çıkış Ağı & İz", L"Çıkış Ağı && İz"},
      {0, "Caf\xE9 & Cr\xE8me", L"Café & Crème", L"Café && Crème"},
  };
  for (const auto& c : cases) {
    AnsiIniFile file = Write("[Main]\r\nVersion=" + std::to_string(c.version) + "\r\nCDLabel=" + c.bytes +
                             "\r\n[Demo1]\r\nName=" + c.bytes + "\r\nDescribe" + std::to_string(c.version) + "=" +
                             c.bytes + "\r\n");
    // This call has to stay ahead of ReadDemo: it reads Version and moves the file from the
    // system's code page to the edition's. The label is plain text, so its ampersand stays single,
    // unlike those in the demo's captions below.
    EXPECT_EQ(ReadMainSection(file).CdLabel, c.text) << "version " << c.version;
    const CatalogueItem demo = ReadDemo(file, 1, kDrive, c.version);
    EXPECT_EQ(demo.Name, c.caption) << "version " << c.version;
    EXPECT_EQ(demo.DescribeLocal, c.caption) << "version " << c.version;
  }
}

// A value of 1500 characters is shortened to its first 1023, not rejected or replaced by an empty
// text.
TEST_F(CatalogueTest, LongValuesAreCutAt1023Characters) {
  const AnsiIniFile file = Write("[Shot1]\r\nDescribe0=" + std::string(1500, 'x') + "\r\n");
  EXPECT_EQ(ReadShot(file, 1, 0).Describe0, std::wstring(1023, L'x'));
}

}  // namespace
}  // namespace zarvo

/*
 * Checks how the destination of an install is proposed. The page and the catalogue item give a
 * default or a prescribed folder name, JoinProposal puts a name behind a base folder, and
 * ConfirmedFolder trims the path that was settled on. The page also selects the dialog's texts, by
 * number.
 */
#include "install/destination_rules.h"

#include <gtest/gtest.h>

#include "browser/pages.h"

namespace zarvo {
namespace {

TEST(DefaultFolderName, TheItemsFolderWithoutDriveAndSectionByPage) {
  // The page decides how much of the folder is dropped: 9 characters for "D:\DEMOS\" leave RALLY,
  // 11 for "D:\Readers\" leave HRAD, and 3 for a full version leave DUNGEON.
  const CatalogueItem demo{.InstallDir = L"D:\\DEMOS\\RALLY"};
  const CatalogueItem reader{.InstallDir = L"D:\\Readers\\HRAD", .InstallType = 2};
  // The same folder as reader, but install type 11 gets no default name.
  const CatalogueItem copiedReader{.InstallDir = L"D:\\Readers\\HRAD", .InstallType = 11};
  const CatalogueItem full{.InstallDir = L"D:\\DUNGEON"};
  const CatalogueItem longDemo{.InstallDir = L"D:\\DEMOS\\" + std::wstring(60, L'X')};
  // With 8 characters it is one short of the demos prefix; the name must come out empty instead of
  // being cut past the end.
  const CatalogueItem shortDir{.InstallDir = L"D:\\DEMOS"};
  const struct {
    const char* label;
    uint8_t page;
    // May be null: the extra page has a fixed name and needs no item, while the demos page then
    // gives an empty one.
    const CatalogueItem* item;
    std::wstring name;
  } cases[] = {
      {"Demo", kDemosPage, &demo, L"RALLY"},
      {"Reader", kReadersPage, &reader, L"HRAD"},
      {"ReaderCopiedByFolder", kReadersPage, &copiedReader, L""},
      {"FullVersion", kFullsPage, &full, L"DUNGEON"},
      {"Extra", kExtraPage, nullptr, L"RUVIDOR"},
      {"AtMostFifty", kDemosPage, &longDemo, std::wstring(50, L'X')},
      {"ShorterThanThePrefix", kDemosPage, &shortDir, L""},
      {"Update", kUpdatesPage, &demo, L""},
      {"Shareware", kSharewarePage, &demo, L""},
      {"NoItem", kDemosPage, nullptr, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultFolderName(c.page, c.item), c.name) << c.label;
}

TEST(DestinationTexts, CaptionAndQuestionByPage) {
  const struct {
    uint8_t page;
    // Numbers of texts, not the texts themselves; the shareware page has none and gives 0 for
    // both.
    int caption, question;
  } cases[] = {
      {kDemosPage, 16, 14}, {kUpdatesPage, 29, 30}, {kReadersPage, 32, 31},
      {kFullsPage, 32, 31}, {kExtraPage, 32, 31},   {kSharewarePage, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DestinationCaptionText(c.page), c.caption) << int(c.page);
    EXPECT_EQ(DestinationQuestionText(c.page), c.question) << int(c.page);
  }
}

TEST(FindPrescribedFolder, InstallTypeThreeOnDemosAndReaders) {
  // The folder is prescribed only if the type is 3 and the page is demos or readers; the checks on
  // fixed, unpacked and null at the end each break one condition.
  const CatalogueItem fixed{.TypeParam = L"C:\\ZARVO\\RALLY", .InstallType = 3};
  // A question mark for the drive letter leaves the drive open, which driveChoice reports. The
  // name loses its first three characters either way.
  const CatalogueItem anyDrive{.TypeParam = L"?:\\ZARVO\\RALLY", .InstallType = 3};
  const CatalogueItem unpacked{.TypeParam = L"C:\\ZARVO\\RALLY", .InstallType = 2};
  const auto demo = FindPrescribedFolder(kDemosPage, &fixed);
  ASSERT_TRUE(demo);
  EXPECT_EQ(demo->name, L"ZARVO\\RALLY");
  EXPECT_FALSE(demo->driveChoice);
  const auto reader = FindPrescribedFolder(kReadersPage, &anyDrive);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->name, L"ZARVO\\RALLY");
  EXPECT_TRUE(reader->driveChoice);
  EXPECT_FALSE(FindPrescribedFolder(kFullsPage, &fixed));
  EXPECT_FALSE(FindPrescribedFolder(kDemosPage, &unpacked));
  EXPECT_FALSE(FindPrescribedFolder(kDemosPage, nullptr));
}

TEST(JoinProposal, BackslashOnlyWhereMissing) {
  EXPECT_EQ(JoinProposal(L"C:\\", L"RALLY"), L"C:\\RALLY");
  EXPECT_EQ(JoinProposal(L"C:\\GAMES", L"RALLY"), L"C:\\GAMES\\RALLY");
  // An empty name still gets the separator, so the proposal ends with a backslash.
  EXPECT_EQ(JoinProposal(L"C:\\GAMES", L""), L"C:\\GAMES\\");
  EXPECT_EQ(JoinProposal(L"C:\\", L""), L"C:\\");
}

TEST(ConfirmedFolder, OneTrailingBackslashGoes) {
  EXPECT_EQ(ConfirmedFolder(L"C:\\GAMES\\"), L"C:\\GAMES");
  // A root loses its backslash too, so whoever uses the result must add one before appending a
  // name.
  EXPECT_EQ(ConfirmedFolder(L"C:\\"), L"C:");
  EXPECT_EQ(ConfirmedFolder(L"C:\\GAMES"), L"C:\\GAMES");
  EXPECT_EQ(ConfirmedFolder(L""), L"");
}

}  // namespace
}  // namespace zarvo

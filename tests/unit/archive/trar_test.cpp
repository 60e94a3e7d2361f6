// TRAR's walks under Wine: the order of its events, Stop, the skip list, the byte position,
// leftovers and links in the destination.
#include <vector>

#include "trar_fixture.h"

namespace zarvo::testing {
namespace {

using Events = std::vector<std::wstring>;

// The fixture records the extraction events too, so an exact match of the list shows that
// ListFiles calls neither OnExtracting nor OnExtract. FOLDER is a folder entry and is listed like
// a file.
TEST_F(TrarTest, ListingReportsEveryEntryAndWritesNothing) {
  Use("crafted/plain_4.rar");
  rar.ListFiles();
  EXPECT_EQ(events, (Events{L"list A.TXT", L"list SUB\\B.BIN", L"list C.TXT", L"list EMPTY.DAT", L"list FOLDER"}));
  EXPECT_EQ(Unpacked(L"A.TXT"), "(none)");
  EXPECT_EQ(rar.WalkError, 0);
}

TEST_F(TrarTest, ListingARar5ArchiveWithoutItsEndBlockEndsWithAReadError) {
  Use("crafted/cut_at_2_5.rar");
  rar.ListFiles();
  // Entries read before the cut are still listed. The failure then arrives through OnError and
  // also stays in WalkError after the walk.
  EXPECT_EQ(events, (Events{L"list A.TXT", L"list SUB\\B.BIN", L"error 18"}));
  EXPECT_EQ(rar.WalkError, kRarERead);
}

TEST_F(TrarTest, OpenFailuresAreReportedOnce) {
  const struct {
    std::wstring archive;
    int code;
  } cases[] = {
      {Corpus(L"crafted/not_an_archive.rar"), kRarBadArchive},
      {Corpus(L"crafted/missing.rar"), kRarEOpen},
      {L"", kRarBadArchive},
  };
  // One TRAR object serves all the cases, so a failed open must leave it usable, and errors is
  // emptied each time. An empty name counts as a bad archive, not as a file that cannot be opened.
  for (const auto& c : cases) {
    errors.clear();
    rar.ArchiveName = c.archive;
    EXPECT_FALSE(rar.ExtractFiles());
    EXPECT_EQ(errors, std::vector<int>{c.code});
  }
  errors.clear();
  rar.ArchiveName = Corpus(L"crafted/not_an_archive.rar");
  rar.ListFiles();
  EXPECT_EQ(errors, std::vector<int>{kRarBadArchive});
}

TEST_F(TrarTest, ExtractEventsComeInOrderAndPositionRestartsPerFile) {
  Use("crafted/plain_5.rar");
  std::vector<int64_t> lastPosition;
  // This replaces the fixture's handler, so it has to record the event itself. The zero it adds is
  // the slot OnProcessData overwrites; an entry without data keeps it.
  rar.OnExtracting = [&](const RARHeaderData& h) {
    events.push_back(std::wstring(L"extracting ") + h.FileName);
    lastPosition.push_back(0);
  };
  int64_t blocks = 0;
  // back() needs a slot, so OnExtracting must come before the entry's first block. size is the
  // length of one block, position the running count within the file.
  rar.OnProcessData = [&](const uint8_t*, uint32_t size, int64_t position) {
    blocks += size;
    lastPosition.back() = position;
    return 1;
  };
  EXPECT_TRUE(rar.ExtractFiles());
  EXPECT_EQ(events, (Events{L"extracting A.TXT", L"extract A.TXT ok", L"extracting SUB\\B.BIN",
                            L"extract SUB\\B.BIN ok", L"extracting C.TXT", L"extract C.TXT ok", L"extracting EMPTY.DAT",
                            L"extract EMPTY.DAT ok", L"extracting FOLDER", L"extract FOLDER ok"}));
  // "first file" and "third file" with their line ends are 12 bytes each, B.BIN is 76800, and the
  // empty file and the folder bring no data. The blocks add up to 76824.
  EXPECT_EQ(lastPosition, (std::vector<int64_t>{12, 256 * 300, 12, 0, 0}));
  EXPECT_EQ(blocks, 12 + 256 * 300 + 12);
  EXPECT_TRUE(FolderExists(rar.TargetDir + L"\\FOLDER"));
}

TEST_F(TrarTest, StopEndsTheWalkAtTheNextEntryAndIsCleared) {
  Use("crafted/plain_4.rar");
  // Stop is set once A.TXT is finished, so that file stays whole and only the following entries
  // are dropped. Being stopped is no error: the result is still true.
  rar.OnExtract = [&](const RARHeaderData& h, bool) {
    events.push_back(std::wstring(L"extract ") + h.FileName);
    rar.Stop = true;
  };
  EXPECT_TRUE(rar.ExtractFiles());
  EXPECT_EQ(events, (Events{L"extracting A.TXT", L"extract A.TXT"}));
  EXPECT_FALSE(rar.Stop);
  EXPECT_EQ(Unpacked(L"C.TXT"), "(none)");

  events.clear();
  rar.OnListFile = [&](const RARHeaderData& h) {
    events.push_back(std::wstring(L"list ") + h.FileName);
    rar.Stop = true;
  };
  rar.ListFiles();
  EXPECT_EQ(events, Events{L"list A.TXT"});
  EXPECT_FALSE(rar.Stop);
}

TEST_F(TrarTest, OnlyTheListedFilesAreExtractedWithoutRegardToCase) {
  Use("crafted/plain_4.rar");
  // The events follow the archive's order, not the list's: SUB\B.BIN comes first although c.txt is
  // named first.
  rar.FilesToExtract = {L"c.txt", L"SUB\\B.BIN"};
  EXPECT_TRUE(rar.ExtractFiles());
  EXPECT_EQ(events,
            (Events{L"extracting SUB\\B.BIN", L"extract SUB\\B.BIN ok", L"extracting C.TXT", L"extract C.TXT ok"}));
  EXPECT_EQ(Unpacked(L"A.TXT"), "(none)");
  EXPECT_EQ(Unpacked(L"C.TXT"), "third file\r\n");
}

TEST_F(TrarTest, ReadOnlyLeftoversAreOverwritten) {
  // The old text has 36 characters and the new one 12, so writing over it without cutting the file
  // would leave a tail that the last comparison finds.
  const std::wstring old = scratch.WriteFile(L"T\\A.TXT", "old content, longer than the new one");
  SetFileAttributesW(old.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  Use("crafted/plain_4.rar");
  EXPECT_TRUE(rar.ExtractFiles());
  EXPECT_EQ(errors, std::vector<int>{});
  EXPECT_EQ(Unpacked(L"A.TXT"), "first file\r\n");
}

TEST_F(TrarTest, NoWritingThroughALinkAlreadyInTheTarget) {
  const std::wstring outside = scratch.Path() + L"OUTSIDE";
  CreateDirectoryW(outside.c_str(), nullptr);
  scratch.WriteFile(L"outside.txt", "must stay");
  // A safety check never skips: without its links it fails.
  ASSERT_TRUE(MakeLink(rar.TargetDir + L"\\SUB", L"../OUTSIDE", true)) << "no folder link could be made";
  ASSERT_TRUE(MakeLink(rar.TargetDir + L"\\A.TXT", L"../outside.txt", false)) << "no file link could be made";
  Use("crafted/plain_4.rar");
  EXPECT_FALSE(rar.ExtractFiles());
  // The folder link is refused; the file link is replaced by the file, its target left alone.
  EXPECT_EQ(errors, std::vector<int>{kRarECreate});
  EXPECT_FALSE(FileExists(outside + L"\\B.BIN"));
  // A.TXT would read the same had it been written through the link, so only the outside file can
  // tell the two apart.
  EXPECT_EQ(ReadWholeFile(scratch.Path() + L"outside.txt"), "must stay");
  EXPECT_EQ(Unpacked(L"A.TXT"), "first file\r\n");
  EXPECT_EQ(Unpacked(L"C.TXT"), "third file\r\n");
}

TEST_F(TrarTest, DosNamesWithoutUnicodeFormAreReadInTheOemCodePage) {
  Use("crafted/oem_name_4.rar");
  // The expected name is converted at run time, so the test holds whatever OEM code page the
  // system has. Six bytes and the terminator fit easily in 16 characters.
  wchar_t expected[16] = {};
  MultiByteToWideChar(CP_OEMCP, 0, "\x9f\x82.TXT", -1, expected, 16);
  EXPECT_TRUE(rar.ExtractFiles());
  EXPECT_EQ(events, (Events{std::wstring(L"extracting ") + expected, std::wstring(L"extract ") + expected + L" ok"}));
  EXPECT_EQ(Unpacked(expected), "x");
}

TEST(TrarErrorText, EveryCodeHasItsText) {
  EXPECT_EQ(TRAR::ErrorText(10), L"End of archive");
  EXPECT_EQ(TRAR::ErrorText(12), L"CRC error, data damaged");
  EXPECT_EQ(TRAR::ErrorText(13), L"File is not valid RAR archive");
  EXPECT_EQ(TRAR::ErrorText(16), L"File create error");
  EXPECT_EQ(TRAR::ErrorText(18), L"Read error");
  EXPECT_EQ(TRAR::ErrorText(20), L"Buffer is too small for comment");
  // A code without a text of its own falls back to this one.
  EXPECT_EQ(TRAR::ErrorText(0), L"Unknown error");
  EXPECT_EQ(TRAR::ErrorText(99), L"Unknown error");
}

}  // namespace
}  // namespace zarvo::testing

/*
 * Checks RarReader and the RarBlockWalker by running them over archives from the corpus, some of
 * them spoilt in memory first. Most cases go through WalkArchive and compare its list of steps, so
 * both an entry's own code and the code that ends the walk are fixed, along with their order.
 * Other tests compare the extracted bytes with a known pattern, or read header fields straight
 * from the walker.
 */
#include "core/rar_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rar_codes.h"
#include "file_source.h"

namespace zarvo {
namespace {

using testing::CorpusPath;
using testing::MemorySource;
using testing::ReadFileBytes;
using testing::WalkArchive;
using Steps = std::vector<std::string>;

// The source is a local that the walk only borrows; the steps are returned by value, so they
// outlive it.
Steps WalkOf(const std::string& file) {
  MemorySource source(ReadFileBytes(CorpusPath("crafted/" + file)));
  return WalkArchive(source).steps;
}

// The same expectations hold for the RAR 4 and the RAR 5 form of each case.
TEST(RarReader, CraftedArchivesGiveTheirCodes) {
  const Steps abc = {"A.TXT=0", "SUB/B.BIN=0", "C.TXT=0", "#10"};
  const struct {
    const char* name;
    Steps steps;
  } cases[] = {
      {"plain", {"A.TXT=0", "SUB/B.BIN=0", "C.TXT=0", "EMPTY.DAT=0", "FOLDER=0", "#10"}},
      // Stored data that does not match its header's CRC: this entry fails, the next one reads.
      {"damaged_stored", {"A.TXT=0", "SUB/B.BIN=12", "C.TXT=0", "#10"}},
      {"encrypted", {"A.TXT=0", "SECRET.TXT=22", "C.TXT=0", "#10"}},
      {"volume", {"#15"}},
      // Cut at each entry boundary: libarchive would end quietly; the missing end block is a read error.
      {"cut_at_0", {"#18"}},
      {"cut_at_1", {"A.TXT=0", "#18"}},
      {"cut_at_2", {"A.TXT=0", "SUB/B.BIN=0", "#18"}},
      {"cut_at_3", {"A.TXT=0", "SUB/B.BIN=0", "C.TXT=0", "#18"}},
      {"cut_in_header", {"A.TXT=0", "#18"}},
      {"cut_in_data", {"A.TXT=0", "SUB/B.BIN=18", "#18"}},
      {"large", {"BIG.BIN=0", "AFTER.TXT=0", "#10"}},
      {"large_damaged", {"BIG.BIN=12", "AFTER.TXT=0", "#10"}},
      {"large_cut", {"BIG.BIN=18", "#18"}},
      {"sfx_1", abc},
      {"sfx_4097", abc},
      {"sfx_70001", abc},
  };
  for (const int version : {4, 5})
    for (const auto& c : cases) {
      // The case "plain" with version 5 reads plain_5.rar.
      const std::string file = std::string(c.name) + "_" + std::to_string(version) + ".rar";
      EXPECT_EQ(WalkOf(file), c.steps) << file;
    }
  EXPECT_EQ(WalkOf("not_an_archive.rar"), Steps{"#13"});
}

TEST(RarReader, LinkEntriesAreMarked) {
  // The 0 after "link:" is the code Skip returned: a link is passed over successfully and the file
  // behind it still reads.
  EXPECT_EQ(WalkOf("links_4.rar"), (Steps{"LINK=link:0", "HARD=link:0", "ok.txt=0", "#10"}));
  EXPECT_EQ(WalkOf("links_5.rar"), (Steps{"LINK=link:0", "HARD=link:0", "ok.txt=0", "#10"}));
}

TEST(RarReader, DataOfStoredEntriesComesOutExactly) {
  MemorySource source(ReadFileBytes(CorpusPath("crafted/plain_5.rar")));
  const auto walk = WalkArchive(source);
  ASSERT_EQ(walk.files.count("SUB/B.BIN"), 1u);
  const std::string& data = walk.files.at("SUB/B.BIN");
  ASSERT_EQ(data.size(), 256u * 300u);
  // The bytes count up from 0 to 255, 300 times over, so a lost, repeated or shifted byte shows at
  // its index.
  for (size_t i = 0; i < data.size(); ++i) ASSERT_EQ(static_cast<uint8_t>(data[i]), i % 256) << i;
  EXPECT_EQ(walk.files.at("EMPTY.DAT"), "");
}

TEST(RarReader, UnreadableMediumHalfwayIsAReadError) {
  for (const int version : {4, 5}) {
    const std::string v = std::to_string(version);
    MemorySource source(ReadFileBytes(CorpusPath("crafted/plain_" + v + ".rar")));
    // failFrom is an offset in the archive file, not in the entry's data. A.TXT lies before it and
    // still reads.
    source.failFrom = source.Size() / 2;  // inside SUB/B.BIN
    EXPECT_EQ(WalkArchive(source).steps, (Steps{"A.TXT=0", "SUB/B.BIN=18", "#18"})) << version;
    MemorySource large(ReadFileBytes(CorpusPath("crafted/large_" + v + ".rar")));
    // Well inside BIG.BIN's 3 MiB, so the failure comes after part of the entry could already be
    // delivered.
    large.failFrom = 2000000;
    EXPECT_EQ(WalkArchive(large).steps, (Steps{"BIG.BIN=18", "#18"})) << version;
  }
}

TEST(RarReader, LargeStoredEntryComesOutExactly) {
  MemorySource source(ReadFileBytes(CorpusPath("crafted/large_4.rar")));
  const auto walk = WalkArchive(source);
  const std::string& big = walk.files.at("BIG.BIN");
  ASSERT_EQ(big.size(), 3u * 1024 * 1024);
  // 31 * i alone repeats every 256 bytes, so swapped 4096-byte blocks would look right; i / 4096
  // tells neighbouring blocks apart. At i = 8186 the sum is 253766 + 1, whose low byte is 0x47.
  // The step of 4093 keeps the check quick while moving through different positions within the
  // blocks.
  for (size_t i = 0; i < big.size(); i += 4093) ASSERT_EQ(static_cast<uint8_t>(big[i]), (i * 31 + i / 4096) & 0xFF) << i;
  EXPECT_EQ(walk.files.at("AFTER.TXT"), "after the big one");
}

// Offset of the middle of entry number `index`'s packed data.
int64_t MiddleOfData(ByteSource& source, int index) {
  // The walker needs the signature to start from, and the archive header is read before the first
  // file header.
  const auto signature = FindRarSignature(source);
  RarBlockWalker walker(source, *signature);
  RarArchiveInfo info;
  walker.ReadArchiveHeader(info);
  RarFileHeader file;
  // Index 0 takes one call to Next and index 1 takes two, so file ends up holding the wanted
  // header. Links and folders count too if they have file headers.
  for (int i = 0; i <= index; ++i) EXPECT_EQ(walker.Next(file), RarBlock::File);
  // With data at offset 100 and a packed size of 41, this gives 120. The packed size is used
  // because the offset points into the archive, not the unpacked file.
  return file.dataOffset + static_cast<int64_t>(file.packSize / 2);
}

// Compressed entries are checked by libarchive itself; after it gives up on one, the walk still
// reaches the entries behind it.
TEST(RarReader, DamagedCompressedEntryFailsAndTheWalkGoesOn) {
  // The number is the entry's index from 0, so 1 spoils test2.bin; its step alone changes to code
  // 12.
  const struct {
    const char* file;
    int damaged;
    Steps steps;
  } cases[] = {
      {"test_read_format_rar_compress_normal.rar", 0,
       {"LibarchiveAddingTest.html=12", "testlink=link:0", "testdir/test.txt=0", "testdir/LibarchiveAddingTest.html=0",
        "testdir=0", "testemptydir=0", "#10"}},
      {"test_read_format_rar5_multiple_files.rar", 1,
       {"test1.bin=0", "test2.bin=12", "test3.bin=0", "test4.bin=0", "#10"}},
  };
  for (const auto& c : cases) {
    MemorySource source(ReadFileBytes(CorpusPath(std::string("real/") + c.file)));
    // XOR with a nonzero value changes the byte whatever it was. Hitting the middle of the data
    // leaves the headers intact, so the walk can still find the next entry.
    source.Bytes()[static_cast<size_t>(MiddleOfData(source, c.damaged))] ^= 0x55;
    EXPECT_EQ(WalkArchive(source).steps, c.steps) << c.file;
  }
}

TEST(RarBlockWalker, ReportsCrcAndSizesOfEachFileHeader) {
  for (const char* file : {"crafted/plain_4.rar", "crafted/plain_5.rar"}) {
    MemorySource source(ReadFileBytes(CorpusPath(file)));
    const auto signature = FindRarSignature(source);
    // Stops the test here, since the signature is dereferenced just below.
    ASSERT_TRUE(signature.has_value()) << file;
    EXPECT_EQ(signature->offset, 0);
    RarBlockWalker walker(source, *signature);
    RarArchiveInfo info;
    ASSERT_TRUE(walker.ReadArchiveHeader(info));
    EXPECT_FALSE(info.volume);
    RarFileHeader header;
    ASSERT_EQ(walker.Next(header), RarBlock::File);
    EXPECT_TRUE(header.hasCrc);
    EXPECT_EQ(header.crc, 0x6B0E8421u) << file;  // CRC32 of "first file\r\n"
    EXPECT_EQ(header.unpSize, 12u);
    EXPECT_EQ(header.method, 0x30u);
    // DOS time packs years since 1980 from bit 25, the month from bit 21, the day from bit 16 and
    // the hour from bit 11. Both archive formats must yield this same form.
    EXPECT_EQ(header.dosTime, (46u << 25) | (1u << 21) | (1u << 16) | (12u << 11)) << file;
  }
}

}  // namespace
}  // namespace zarvo

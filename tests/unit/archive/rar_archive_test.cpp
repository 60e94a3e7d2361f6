// The layer over the UnRAR library, natively with sanitizers: the crafted corpus, every real
// sample against its listing, volumes.
#include "core/rar_archive.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive_walk.h"
#include "core/crc32.h"
#include "core/rar_codes.h"
#include "sample_listing.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;
using testing::CorpusPath;
using testing::WalkArchive;
using Steps = std::vector<std::string>;

Steps WalkOf(const std::string& file) { return WalkArchive(CorpusPath("crafted/" + file)).steps; }

// The same expectations hold for the RAR 4 and the RAR 5 form of each case, but where a
// version is named.
TEST(RarArchive, CraftedArchivesGiveTheirCodes) {
  const Steps abc = {"A.TXT=0", "SUB/B.BIN=0", "C.TXT=0", "#10"};
  const struct {
    const char* name;
    int version;  // 0: both
    Steps steps;
  } cases[] = {
      {"plain", 0, {"A.TXT=0", "SUB/B.BIN=0", "C.TXT=0", "EMPTY.DAT=0", "FOLDER=0", "#10"}},
      // Stored data that does not match its header's CRC: this entry fails, the next one reads.
      {"damaged_stored", 0, {"A.TXT=0", "SUB/B.BIN=12", "C.TXT=0", "#10"}},
      // The library checks the CRC alone; the size is ours to check.
      {"wrong_size", 0, {"SHORT.TXT=12", "C.TXT=0", "#10"}},
      {"encrypted", 0, {"A.TXT=0", "SECRET.TXT=22"}},
      {"links", 0, {"LINK=link", "HARD=link", "ok.txt=0", "#10"}},
      // Without its end block a RAR 5 archive was cut short, even at an entry boundary. RAR 1.5
      // and 2.x wrote none: there the last whole entry ends the archive.
      {"cut_at_0", 0, {"#18"}},
      {"cut_at_1", 4, {"A.TXT=0", "#10"}},
      {"cut_at_1", 5, {"A.TXT=0", "#18"}},
      {"cut_at_3", 4, abc},
      {"cut_at_3", 5, {"A.TXT=0", "SUB/B.BIN=0", "C.TXT=0", "#18"}},
      {"cut_in_header", 0, {"A.TXT=0", "#18"}},
      {"cut_in_data", 0, {"A.TXT=0", "SUB/B.BIN=12", "#18"}},
      {"large", 0, {"BIG.BIN=0", "AFTER.TXT=0", "#10"}},
      {"large_damaged", 0, {"BIG.BIN=12", "AFTER.TXT=0", "#10"}},
      {"large_cut", 0, {"BIG.BIN=12", "#18"}},
      {"sfx_4097", 0, abc},
      {"sfx_70001", 0, abc},
      // The library takes the program's own signature for the archive and finds nothing behind
      // it: reported as damage, never as a complete empty archive.
      {"sfx_false_signature", 0, {"#12"}},
  };
  for (const int version : {4, 5})
    for (const auto& c : cases) {
      if (c.version != 0 && c.version != version) continue;
      const std::string file = std::string(c.name) + "_" + std::to_string(version) + ".rar";
      Steps steps = WalkOf(file);
      // After a missing password the walk has ended for TRAR; what the library says next is moot.
      if (std::string(c.name) == "encrypted") steps.resize(2);
      EXPECT_EQ(steps, c.steps) << file;
    }
  EXPECT_EQ(WalkOf("not_an_archive.rar"), Steps{"#13"});
}

TEST(RarArchive, StoredDataComesOutExactly) {
  const auto walk = WalkArchive(CorpusPath("crafted/large_4.rar"));
  const std::string& big = walk.files.at(L"BIG.BIN");
  ASSERT_EQ(big.size(), 3u * 1024 * 1024 + 100);
  for (size_t i = 0; i < big.size(); i += 4093)
    ASSERT_EQ(static_cast<uint8_t>(big[i]), (i * 31 + i / 4096) & 0xFF) << i;
  EXPECT_EQ(walk.files.at(L"AFTER.TXT"), "after the big one");
}

// Every real archive: each file with its listed size and CRC32 (our own check of the bytes
// handed out), encrypted entries refused without a password, later volumes not opened alone.
TEST(RarArchive, EverySampleGivesItsListing) {
  const auto listings = testing::ReadSampleListings();
  ASSERT_FALSE(listings.empty()) << "no samples in " << testing::SamplesDir();
  for (const auto& listing : listings) {
    const auto walk = WalkArchive(testing::SamplesDir() + listing.archive);
    if (listing.laterVolume) {
      EXPECT_EQ(walk.steps, Steps{"#15"}) << listing.archive;
      continue;
    }
    bool encrypted = false;
    for (const auto& entry : listing.entries) {
      encrypted = encrypted || entry.encrypted;
      if (entry.kind != 'F' || entry.encrypted) continue;
      ASSERT_EQ(walk.files.count(entry.name), 1u) << listing.archive << ": " << walk.steps.front();
      const std::string& data = walk.files.at(entry.name);
      EXPECT_EQ(data.size(), entry.size) << listing.archive;
      EXPECT_EQ(Crc32(reinterpret_cast<const uint8_t*>(data.data()), data.size()), entry.crc) << listing.archive;
    }
    if (encrypted) {
      EXPECT_NE(std::find_if(walk.steps.begin(), walk.steps.end(),
                             [](const std::string& step) { return step.ends_with("=22"); }),
                walk.steps.end())
          << listing.archive;
    } else {
      EXPECT_EQ(walk.steps.back(), "#10") << listing.archive;
    }
  }
}

TEST(RarArchive, AMissingVolumeIsNamed) {
  const fs::path folder = fs::temp_directory_path() / ("rar_volumes_" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (const char* name : {"rar5-vols.part1.rar", "rar5-vols.part2.rar"})
    fs::copy_file(testing::SamplesDir() + name, folder / name, fs::copy_options::overwrite_existing);
  RarArchive archive([](const std::wstring&) { return nullptr; });
  ASSERT_EQ(archive.Open((folder / "rar5-vols.part1.rar").wstring(), RarArchive::Mode::Test), kRarSuccess);
  RarEntry entry;
  ASSERT_EQ(archive.Next(entry), kRarSuccess);
  uint64_t bytes = 0;
  EXPECT_EQ(archive.Test([&](const uint8_t*, size_t size) {
    bytes += size;
    return kRarSuccess;
  }),
            kRarEOpen);
  EXPECT_GT(bytes, 0u);
  EXPECT_EQ(archive.MissingVolume(), (folder / "rar5-vols.part3.rar").wstring());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace zarvo

// Every real archive of the samples folder through TRAR under Wine: what it writes against the
// archive's listing (names, sizes, and the bytes checked against the listed CRC32 by our own
// check), volumes across their set, a missing volume, passwords.
#include <vector>

#include "core/crc32.h"
#include "core/rar_codes.h"
#include "sample_listing.h"
#include "trar_fixture.h"

namespace zarvo::testing {
namespace {

std::wstring SamplePath(const std::string& name) {
  std::wstring path = Widen(SamplesDir() + name);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

std::wstring Backslashed(std::wstring name) {
  for (wchar_t& c : name)
    if (c == L'/') c = L'\\';
  return name;
}

uint32_t CrcOf(const std::string& data) { return Crc32(reinterpret_cast<const uint8_t*>(data.data()), data.size()); }

// The names in a folder, without "." and "..".
std::vector<std::wstring> NamesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

// Whether a file of the folder (not below it) has this size and CRC, whatever its name.
bool HasFileLike(const std::wstring& folder, uint64_t size, uint32_t crc) {
  for (const std::wstring& name : NamesIn(folder)) {
    const std::wstring path = folder + L"\\" + name;
    if (!FileExists(path)) continue;
    const std::string data = ReadWholeFile(path);
    if (data.size() == size && CrcOf(data) == crc) return true;
  }
  return false;
}

class SampleTest : public TrarTest {};

TEST_F(SampleTest, EveryArchiveUnpacksAsListed) {
  const auto listings = ReadSampleListings();
  ASSERT_FALSE(listings.empty()) << "no samples in " << SamplesDir();
  for (const auto& listing : listings) {
    SCOPED_TRACE(listing.archive);
    ScratchFolder folder;
    rar.TargetDir = folder.Path() + L"T";
    CreateDirectoryW(rar.TargetDir.c_str(), nullptr);
    errors.clear();
    rar.ArchiveName = SamplePath(listing.archive);
    rar.ExtractFiles();
    if (listing.laterVolume) {
      // Its set begins in an earlier volume: nothing of it is written.
      EXPECT_EQ(errors, std::vector<int>{kRarEOpen});
      EXPECT_EQ(Unpacked(Backslashed(listing.entries.empty() ? L"x" : listing.entries[0].name)), "(none)");
      continue;
    }
    std::vector<int> expected;
    for (const auto& entry : listing.entries) {
      const std::wstring path = rar.TargetDir + L"\\" + Backslashed(entry.name);
      if (entry.encrypted) {
        // Without a password the walk ends at the first encrypted entry.
        if (expected.empty() || expected.back() != kRarEncrypted) expected.push_back(kRarEncrypted);
        EXPECT_FALSE(FileExists(path));
        continue;
      }
      if (entry.kind == 'L') {
        // Refused: no link is made (a real folder of that name may hold later entries).
        expected.push_back(kRarECreate);
        const DWORD attributes = GetFileAttributesW(path.c_str());
        EXPECT_TRUE(attributes == INVALID_FILE_ATTRIBUTES ||
                    (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ==
                        FILE_ATTRIBUTE_DIRECTORY);
      } else if (entry.legacyName) {
        // A Unix RAR wrote its locale's bytes (UTF-8 here), which Windows reads in its own code
        // page: the name differs, the data must not.
        EXPECT_TRUE(HasFileLike(rar.TargetDir, entry.size, entry.crc));
      } else if (entry.kind == 'D') {
        EXPECT_TRUE(FolderExists(path));
      } else {
        ASSERT_TRUE(FileExists(path)) << std::string(entry.name.begin(), entry.name.end());
        const std::string data = ReadWholeFile(path);
        EXPECT_EQ(data.size(), entry.size);
        EXPECT_EQ(CrcOf(data), entry.crc);
      }
    }
    if (expected.size() > 1 && expected.back() == kRarEncrypted) expected = {kRarEncrypted};
    EXPECT_EQ(errors, expected);
    // Old comments the library finds damaged never make the walk incomplete.
    EXPECT_EQ(rar.WalkError != 0, expected == std::vector<int>{kRarEncrypted});
    EXPECT_EQ(NamesIn(folder.Path() + L"."), std::vector<std::wstring>{L"T"});
  }
}

// The byte position runs on across the volumes of a split file, so the percentage does too.
TEST_F(SampleTest, ASplitFileIsCountedAcrossItsVolumes) {
  for (const char* first : {"rar3-vols.part1.rar", "rar5-vols.part1.rar"}) {
    SCOPED_TRACE(first);
    rar.ArchiveName = SamplePath(first);
    int64_t total = 0;
    std::vector<int64_t> lastPosition;
    rar.OnExtracting = [&](const RARHeaderData&) { lastPosition.push_back(0); };
    rar.OnProcessData = [&](const uint8_t*, uint32_t size, int64_t position) {
      total += size;
      lastPosition.back() = position;
      return 1;
    };
    EXPECT_TRUE(rar.ExtractFiles());
    EXPECT_EQ(lastPosition, (std::vector<int64_t>{205000, 2050}));
    EXPECT_EQ(total, 205000 + 2050);
  }
}

TEST_F(SampleTest, AMissingVolumeIsNamedAndTheWalkIsIncomplete) {
  const struct {
    std::vector<std::string> present;
    std::string missing;
  } cases[] = {
      {{"rar3-vols.part1.rar"}, "rar3-vols.part2.rar"},
      {{"rar5-vols.part1.rar", "rar5-vols.part2.rar"}, "rar5-vols.part3.rar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missing);
    ScratchFolder cd;
    for (const std::string& part : c.present)
      ASSERT_TRUE(CopyFileW(SamplePath(part).c_str(), (cd.Path() + Widen(part)).c_str(), FALSE));
    errors.clear();
    rar.ArchiveName = cd.Path() + Widen(c.present[0]);
    EXPECT_FALSE(rar.ExtractFiles());
    EXPECT_EQ(errors, std::vector<int>{kRarEOpen});
    EXPECT_EQ(rar.WalkError, kRarEOpen);
    EXPECT_EQ(rar.ErrorMessage(kRarEOpen), L"File open error\n" + cd.Path() + Widen(c.missing));
    // The file cut short by the missing volume is not left behind.
    EXPECT_EQ(Unpacked(L"vols\\bigfile.txt"), "(none)");
  }
}

TEST_F(SampleTest, EncryptedEntriesComeOutWithTheirPasswordOnly) {
  rar.ArchiveName = SamplePath("rar5-psw.rar");
  EXPECT_FALSE(rar.ExtractFiles());
  EXPECT_EQ(errors, std::vector<int>{kRarEncrypted});
  EXPECT_EQ(Unpacked(L"stest1.txt"), "(none)");

  errors.clear();
  std::vector<std::wstring> asked;
  rar.OnReqPassword = [&](const RARHeaderData& h, std::wstring& password) {
    asked.push_back(h.FileName);
    password = L"password";
  };
  EXPECT_TRUE(rar.ExtractFiles());
  EXPECT_EQ(errors, std::vector<int>{});
  EXPECT_EQ(asked, (std::vector<std::wstring>{L"stest1.txt", L"stest2.txt"}));
  EXPECT_EQ(Unpacked(L"stest1.txt").size(), 2048u);
  EXPECT_EQ(Unpacked(L"stest2.txt"), Unpacked(L"stest1.txt"));
}

}  // namespace
}  // namespace zarvo::testing

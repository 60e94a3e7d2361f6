// libarchive's own real RAR archives (compressed, solid, filters, PPMd, SFX, Unicode names):
// every one that native bsdtar extracts comes out of our reader with the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "file_source.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;
using testing::CorpusPath;
using testing::MemorySource;
using testing::ReadFileBytes;
using testing::WalkArchive;

TEST(RealArchives, SameBytesAsBsdtar) {
  int compared = 0;
  for (const auto& expected : fs::directory_iterator(CorpusPath("expected"))) {
    const std::string name = expected.path().filename().string();
    MemorySource source(ReadFileBytes(CorpusPath("real/" + name)));
    const testing::Walk walk = WalkArchive(source);
    // One volume of a set is refused as a whole (its other parts are never opened).
    if (name.find(".part") != std::string::npos && walk.steps == std::vector<std::string>{"#15"}) continue;
    // Links are refused by design; bsdtar makes them (a hard link is a plain file there).
    std::set<std::string> links;
    for (const std::string& step : walk.steps)
      if (step.find("=link:") != std::string::npos) links.insert(step.substr(0, step.find('=')));
    for (const auto& file : fs::recursive_directory_iterator(expected.path())) {
      if (!file.is_regular_file() || file.is_symlink()) continue;
      const std::string relative = fs::relative(file.path(), expected.path()).generic_string();
      if (links.count(relative) != 0) continue;
      ASSERT_EQ(walk.files.count(relative), 1u) << name << ": " << relative << " missing; walk ends "
                                                << walk.steps.back();
      EXPECT_EQ(walk.files.at(relative), ReadFileBytes(file.path().string())) << name << ": " << relative;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0);  // the corpus was decoded at all
}

}  // namespace
}  // namespace zarvo

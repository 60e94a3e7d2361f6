#pragma once
// Native walks through the UnRAR library over archives of the corpus and the samples folder.
#include <map>
#include <string>
#include <vector>

namespace zarvo::testing {

std::string CorpusPath(const std::string& relative);

// Every entry tested: "name=code" per entry (the Test code, "link" for links, which are passed
// over), then "#code" for the read that ended the walk.
struct Walk {
  std::vector<std::string> steps;
  std::map<std::wstring, std::string> files;  // data of the files tested with code 0
};
Walk WalkArchive(const std::string& path);

}  // namespace zarvo::testing

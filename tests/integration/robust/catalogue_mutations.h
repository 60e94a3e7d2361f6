#pragma once
// Damaged catalogues made from a good one by a seeded table: mutation n is always the same file,
// so a failing number can be rerun and kept. Mutations 0 and 1 are an empty file and one of
// several megabytes; the others flip bytes, cut the file at a section, write huge or negative
// counts, values of 1,023 characters and more, drop or double sections and keys, put bytes into
// values that the edition's code page does not define, or do several of these at once.
#include <cstdint>
#include <string>

namespace zarvo::testing {

struct Mutation {
  std::string bytes;
  std::string what;  // how it was made, for the failure message
};

Mutation MutateCatalogue(const std::string& catalogue, uint32_t n);

}  // namespace zarvo::testing

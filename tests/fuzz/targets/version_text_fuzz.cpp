// DirectX version texts from the registry and the catalogue, and their comparison.
#include "core/version_text.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zarvo::fuzz::Require;
  zarvo::fuzz::FuzzInput input(data, size);
  const zarvo::VersionNumbers installed = zarvo::ParseVersion(input.Text());
  const zarvo::VersionNumbers required = zarvo::ParseVersion(input.Rest());
  // A strict order: never older than itself, never older both ways.
  Require(!zarvo::IsOlderVersion(installed, installed));
  Require(!(zarvo::IsOlderVersion(installed, required) && zarvo::IsOlderVersion(required, installed)));
  Require(zarvo::IsOlderVersion(installed, required) == (installed < required));
  return 0;
}

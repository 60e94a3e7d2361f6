// Release-date codes of demos and hot shots, in every display language and a few that have none.
#include "core/release_dates.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zarvo::fuzz::FuzzInput input(data, size);
  const int32_t language = static_cast<int32_t>(input.Byte() % 9) - 1;  // -1 to 7
  const std::wstring code = input.Rest();
  const zarvo::ReleaseDate date = zarvo::MakeReleaseDate(code, language);
  const bool known = language >= 0 && language <= 5 && !code.empty();
  zarvo::fuzz::Require(date.Caption.has_value() == known);
  // The date never grows beyond a word and the code's year (at most four characters of it).
  zarvo::fuzz::Require(date.Text.size() <= 40);
  return 0;
}

// Picture base names from the catalogue, with any picture number and any set of files on the CD.
#include "core/picture_names.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zarvo::fuzz::Require;
  zarvo::fuzz::FuzzInput input(data, size);
  const uint8_t files = input.Byte();  // which of the files asked for exist, one bit each
  const int index = static_cast<int8_t>(input.Byte());
  const int colorBits = input.Byte();
  const std::wstring menuDir = input.Text();
  const std::wstring picture = input.Rest();
  int asked = 0;
  const auto plan = zarvo::PlanSmallPicture(picture, index, menuDir, colorBits,
                                            [&](const std::wstring&) { return ((files >> (asked++ % 8)) & 1) != 0; });
  Require(plan.has_value() == (picture != zarvo::kNoPicture));
  if (plan) {
    // Whatever the name, the file lies in the menu folder or its colour folder.
    Require(plan->file.compare(0, menuDir.size(), menuDir) == 0);
    Require(plan->name.compare(0, picture.size(), picture) == 0);
  }
  zarvo::SeriesJpegPath(menuDir, picture, index);
  return 0;
}

/*
 * Checks that SplitTextLines breaks bytes at CR LF, lone LF and lone CR alike and drops the line
 * ends.
 */
#include "core/text_lines.h"

#include <gtest/gtest.h>

namespace zarvo {
namespace {

TEST(SplitTextLines, LineEndsOfEveryKind) {
  using Lines = std::vector<std::string>;
  // A final line end closes the last line and opens no new one, yet empty input still gives one
  // empty line.
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {""}},
      {"one", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo\rthree", {"one", "two", "three"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"tab\there", {"tab\there"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.bytes), c.lines) << c.bytes;
}

}  // namespace
}  // namespace zarvo

#include "core/cheats_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zarvo {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::vector<std::string> ReadAll(CheatFileReader reader) {
  std::vector<std::string> lines;
  while (auto line = reader.Next()) lines.push_back(*line);
  return lines;
}

// The kit's writer stored every byte value at both parities and every length up to 255; the
// reader must give back exactly the plain lines the writer was given.
TEST(CheatFileReader, ReadsBackWhatTheKitsWriterStored) {
  const std::string stored = ReadFile(ZARVO_CHEATS_FIXTURE ".dat");
  std::istringstream hex(ReadFile(ZARVO_CHEATS_FIXTURE ".hex"));
  std::vector<std::string> plain;
  for (std::string line; std::getline(hex, line);) plain.push_back(FromHex(line));
  ASSERT_EQ(plain.size(), 3u + 256u) << "fixture not written";
  ASSERT_NE(stored.find('\n'), std::string::npos);
  EXPECT_EQ(ReadAll(CheatFileReader(stored)), plain);
  // The stored form is not the plain text, and the writer's bytes are what the C++ side makes.
  EXPECT_NE(stored.substr(0, plain[0].size()), plain[0]);
  EXPECT_EQ(stored.substr(0, plain[0].size()), ScrambleCheatLine(plain[0]));
}

TEST(CheatLineScrambling, AmountsDependOnPositionAndLengthOnly) {
  // The same character at odd positions changes with the position; at even positions with the
  // line's length; the line's place in the file plays no part.
  const std::string a = ScrambleCheatLine("xxxx");
  EXPECT_NE(a[0], a[2]);
  EXPECT_EQ(a[1], a[3]);
  EXPECT_NE(ScrambleCheatLine("xx")[1], ScrambleCheatLine("xxx")[1]);
  EXPECT_EQ(ScrambleCheatLine("xxx")[0], ScrambleCheatLine("xxxxx")[0]);
  EXPECT_EQ(ReadAll(CheatFileReader(ScrambleCheatLine("^Doom") + "\r\n" + ScrambleCheatLine("^Doom"))),
            (std::vector<std::string>{"^Doom", "^Doom"}));
}

TEST(CheatLineScrambling, WriterRefusesWhatTheFileCannotHold) {
  EXPECT_THROW(ScrambleCheatLine(std::string(256, 'a')), std::invalid_argument);
  EXPECT_THROW(ScrambleCheatLine("a\rb"), std::invalid_argument);
  EXPECT_THROW(ScrambleCheatLine("a\nb"), std::invalid_argument);
  EXPECT_EQ(ScrambleCheatLine(std::string(255, 'a')).size(), 255u);
}

TEST(CheatFileReader, DamagedOrOddFilesGiveLinesNotFailures) {
  // A line longer than 255 bytes counts its length in 8 bits; a lone CR or LF ends a line; an
  // empty file is one empty line.
  const std::string longLine(300, 'q');
  EXPECT_EQ(ReadAll(CheatFileReader(longLine)).front().size(), 300u);
  EXPECT_EQ(ReadAll(CheatFileReader("")), (std::vector<std::string>{""}));
  EXPECT_EQ(ReadAll(CheatFileReader(ScrambleCheatLine("a") + "\n" + ScrambleCheatLine("") + "\r" + ScrambleCheatLine("c") + "\r\n")),
            (std::vector<std::string>{"a", "", "c"}));
}

TEST(CheatIndex, RowsHeadingsAndLetters) {
  const std::vector<std::wstring> rows = CheatIndexRows();
  ASSERT_EQ(rows.size(), 28u);
  EXPECT_EQ(rows[0], L"-historie-");
  EXPECT_EQ(rows[1], L"0");
  EXPECT_EQ(rows[2], L"A");
  EXPECT_EQ(rows[27], L"Z");

  EXPECT_TRUE(IsCheatHeading("^Doom"));
  EXPECT_TRUE(IsCheatHeading("^"));
  EXPECT_FALSE(IsCheatHeading(" ^Doom"));
  EXPECT_FALSE(IsCheatHeading(""));

  const struct {
    const char* name;
    const char* row;
    bool listed;
  } cases[] = {
      {"Doom", "D", true},          {"doom", "D", false},  {"doom", "d", true},
      {"1602 A.D.", "0", true},     {"9 Lives", "0", true}, {"Doom", "0", false},
      {"", "0", false},      {"Doom", "-historie-", false},
      {"-historie-", "-historie-", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ListedUnderIndexRow(c.name, c.row), c.listed) << c.name << " / " << c.row;
}

TEST(CheatIndex, ComingBackEndsTheListWithItsLastRowWhenNeeded) {
  const struct {
    int32_t row, top;
  } cases[] = {{1, 1}, {2, 2}, {14, 14}, {15, 14}, {19, 14}, {28, 14}};
  for (const auto& c : cases) EXPECT_EQ(IndexReturnTop(c.row, 28), c.top) << c.row;
}

}  // namespace
}  // namespace zarvo

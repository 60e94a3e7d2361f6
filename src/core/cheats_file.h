#pragma once
// The CD's cheats database: every line is stored scrambled, and a plain line that begins with "^"
// names the game whose cheats follow, up to the next such line. The writer of the CD kit
// (tools/sample_cd/cheats.py) uses the same rules; tools/README.md describes them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo {

// Line lengths are counted in 8 bits by the scrambling, so the writer refuses longer lines.
inline constexpr size_t kLongestCheatLine = 255;

// Plain text of a stored line; its length stays. Any stored line is accepted (longer ones count
// their length modulo 256), so a damaged file gives garbled text, never a failure.
std::string UnscrambleCheatLine(std::string_view stored);
// The stored form of a plain line; throws std::invalid_argument for a line end inside the line or
// a line longer than kLongestCheatLine.
std::string ScrambleCheatLine(std::string_view plain);

// "^Name" names a game.
bool IsCheatHeading(std::string_view line);
// Whether game `name` is listed under the index row `row`: "0" takes the names that begin with a
// digit, any other row the names whose first character is exactly that text (so a name in lower
// case belongs to no letter).
bool ListedUnderIndexRow(std::string_view name, std::string_view row);

// The file's lines one by one, unscrambled as they are taken, so that a reader that stops early
// never unscrambles the rest.
class CheatFileReader {
 public:
  explicit CheatFileReader(std::string bytes);
  std::optional<std::string> Next();

 private:
  std::string bytes_;
  size_t position_ = 0;
  bool done_ = false;
};

// The rows of the Cheats page: the history text, the digits, A to Z.
std::vector<std::wstring> CheatIndexRows();
// The top row of the Cheats page when the user comes back to `row`: that row when at least 14
// rows follow it, else the top that ends the list with its last row.
int32_t IndexReturnTop(int32_t row, int32_t count);

}  // namespace zarvo

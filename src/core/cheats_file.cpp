#include "cheats_file.h"

#include <stdexcept>

namespace zarvo {
namespace {

// The scrambling works in a ring of the 254 byte values that a text line can hold: skipping CR
// and LF, no stored byte can ever split or end a line, whatever the plain text.
constexpr int kRing = 254;

int RingIndex(unsigned char byte) { return byte - (byte > '\n' ? 1 : 0) - (byte > '\r' ? 1 : 0); }

char RingByte(int index) {
  int byte = index;
  if (byte >= '\n') ++byte;
  if (byte >= '\r') ++byte;
  return static_cast<char>(byte);
}

// The amount for 1-based position p of a line of `length` characters: the odd positions grow
// with the position, the even ones follow from the length (counted in 8 bits).
int Amount(size_t position, size_t length) {
  const int lengthByte = static_cast<int>(length & 0xFF);
  return position % 2 == 1 ? static_cast<int>((position * 7 + 3) % kRing) : (lengthByte * 11 + 5) % kRing;
}

std::string Shift(std::string_view line, int direction) {
  std::string out(line);
  for (size_t i = 0; i < out.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(out[i]);
    if (byte == '\n' || byte == '\r') continue;  // cannot occur inside a line; left as it is
    const int shifted = (RingIndex(byte) + direction * Amount(i + 1, out.size()) + kRing) % kRing;
    out[i] = RingByte(shifted);
  }
  return out;
}

}  // namespace

std::string UnscrambleCheatLine(std::string_view stored) { return Shift(stored, -1); }

std::string ScrambleCheatLine(std::string_view plain) {
  if (plain.size() > kLongestCheatLine) throw std::invalid_argument("cheats line longer than 255 characters");
  if (plain.find_first_of("\r\n") != std::string_view::npos)
    throw std::invalid_argument("cheats line holds a line end");
  return Shift(plain, +1);
}

bool IsCheatHeading(std::string_view line) { return !line.empty() && line.front() == '^'; }

bool ListedUnderIndexRow(std::string_view name, std::string_view row) {
  if (name.empty()) return false;
  if (row == "0") return name.front() >= '0' && name.front() <= '9';
  return row.size() == 1 && name.front() == row.front();
}

CheatFileReader::CheatFileReader(std::string bytes) : bytes_(std::move(bytes)) {}

std::optional<std::string> CheatFileReader::Next() {
  // Line ends as a text reader takes them: CR LF, LF or a lone CR; an empty file is one empty line.
  if (done_) return std::nullopt;
  size_t end = bytes_.find_first_of("\r\n", position_);
  if (end == std::string::npos) end = bytes_.size();
  std::string line = UnscrambleCheatLine(std::string_view(bytes_).substr(position_, end - position_));
  if (end < bytes_.size() && bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n') ++end;
  position_ = end + 1;
  done_ = position_ >= bytes_.size();
  return line;
}

std::vector<std::wstring> CheatIndexRows() {
  std::vector<std::wstring> rows{L"-historie-", L"0"};
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) rows.emplace_back(1, letter);
  return rows;
}

int32_t IndexReturnTop(int32_t row, int32_t count) { return row + 14 <= count ? row : count - 14; }

}  // namespace zarvo

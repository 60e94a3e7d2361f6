/*
 * Damages a catalogue text in a way fixed by the number n and says in words what was done.
 * MutateCatalogue answers 0 and 1 with two special files; for other numbers it picks kinds of
 * damage and lets one Mutator apply them in turn, each to the result of the one before. The
 * Mutator holds the text as lines, or as plain bytes after damage that ignores lines, and parses
 * those bytes again when the next kind starts. With the same standard library, the same catalogue
 * and number give the same result, so a failure can be repeated.
 */
#include "catalogue_mutations.h"

#include <algorithm>
#include <random>
#include <vector>

namespace zarvo::testing {
namespace {

// The catalogue as lines, with the first line of each section.
struct Lines {
  // Lines keep their line ends, so Join gives back the exact text, and a last line without one
  // stays so. "[A]\r\nx=1" becomes two lines with sections = {0}. Only a '[' in the first column
  // starts a section.
  explicit Lines(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      end = end == std::string::npos ? text.size() : end + 1;
      if (text[start] == '[') sections.push_back(all.size());
      all.push_back(text.substr(start, end - start));
      start = end;
    }
  }
  std::string Join() const {
    std::string text;
    for (const std::string& line : all) text += line;
    return text;
  }
  // The lines of section s: [first, last).
  std::pair<size_t, size_t> Section(size_t s) const {
    // The last section runs to the end of the file. With sections {0, 4} and 9 lines, section 0 is
    // [0, 4) and section 1 is [4, 9).
    return {sections[s], s + 1 < sections.size() ? sections[s + 1] : all.size()};
  }
  std::vector<size_t> KeyLines() const {
    std::vector<size_t> keys;
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].find('=') != std::string::npos) keys.push_back(i);
    return keys;
  }

  std::vector<std::string> all;
  std::vector<size_t> sections;
};

class Mutator {
 public:
  Mutator(const std::string& catalogue, uint32_t n) : lines_(catalogue), random_(n) {}

  // Can be called repeatedly; the changes and their notes add up until Result is read.
  void Apply(int kind) {
    switch (kind) {
      case 0: FlipBytes(); break;
      case 1: CutAtSection(); break;
      case 2: HugeCount(); break;
      case 3: LongValue(); break;
      case 4: DropSection(); break;
      case 5: DoubleSection(); break;
      case 6: DropKey(); break;
      case 7: DoubleKey(); break;
      default: ForeignBytes(); break;
    }
  }
  // Empty bytes_ means that the lines hold the current text, so a mutation working on bytes must
  // not leave an empty text there.
  Mutation Result() const { return {bytes_.empty() ? lines_.Join() : bytes_, what_}; }

 private:
  // Gives 0 to count - 1. The count must be at least 1, as 0 - 1 wraps to the largest size_t.
  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
  void Note(const std::string& text) { what_ += (what_.empty() ? "" : "; ") + text; }
  // Comes first in each kind of damage: while bytes_ is set, Result ignores the lines, and a
  // change made to them would be lost.
  void Sync() {
    if (!bytes_.empty()) lines_ = Lines(bytes_), bytes_.clear();
  }
  // A random line holding '=', or the first line if there is none. The reference points into
  // lines_.all and is good only until lines are added or removed.
  std::string& KeyLine() {
    if (lines_.all.empty()) lines_.all.push_back("Name=\r\n");
    const std::vector<size_t> keys = lines_.KeyLines();
    return lines_.all[keys.empty() ? 0 : keys[Pick(keys.size())]];
  }
  static std::string KeyOf(const std::string& line) { return line.substr(0, line.find('=')); }
  // A last line without an end counts as "\n", so text put after it starts on a line of its own.
  static std::string LineEnd(const std::string& line) {
    return line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0 ? "\r\n" : "\n";
  }

  void FlipBytes() {
    Sync();
    std::string text = lines_.Join();
    if (text.empty()) return;
    const size_t flips = 1 + Pick(16);
    // The mask is 1 to 255, not 0, so a flip does change its byte: 'A' (0x41) with mask 1 becomes
    // '@' (0x40). Two flips may hit the same place.
    for (size_t i = 0; i < flips; ++i) text[Pick(text.size())] ^= static_cast<char>(1 + Pick(255));
    bytes_ = text;
    Note(std::to_string(flips) + " bytes flipped");
  }
  void CutAtSection() {
    Sync();
    if (lines_.sections.empty()) return;
    const size_t s = Pick(lines_.sections.size());
    const auto [first, last] = lines_.Section(s);
    // At the section's header, inside one of its lines, or after it.
    const size_t line = first + Pick(last - first + 1);
    std::string text;
    for (size_t i = 0; i < std::min(line, lines_.all.size()); ++i) text += lines_.all[i];
    if (line < lines_.all.size() && Pick(2) == 0) text += lines_.all[line].substr(0, Pick(lines_.all[line].size()));
    // An empty text would read as "no bytes" and bring back the uncut lines, so a cut at the very
    // start leaves a lone '['.
    bytes_ = text.empty() ? std::string(1, '[') : text;
    Note("cut in section " + std::to_string(s) + " at line " + std::to_string(line));
  }
  void HugeCount() {
    Sync();
    static const char* const keys[] = {"Demos", "Fulls", "Readers", "Shareware", "Drivers", "Extra", "Themes",
                                       "Shots", "Movies", "Updates", "CDDisk", "NumberOfCDs", "Version", "Debug"};
    static const char* const values[] = {"2147483647", "-2147483648", "-1", "31", "51", "16", "256", "65535",
                                         "4294967295", "0x7FFFFFFF", "0x80000000", "-0x80000000", "99999999999",
                                         "1e9", "", "12abc", "0xFFFFFFFF", "-0x1"};
    const std::string key = keys[Pick(std::size(keys))];
    const std::string value = values[Pick(std::size(values))];
    // Set in [Main] (the first section that the sample catalogue has), replacing any value.
    const size_t main = lines_.sections.empty() ? 0 : lines_.sections[0];
    // The search ends at the next header. A line emptied by DropKey is no problem: index 0 of an
    // empty string reads its null character.
    for (size_t i = main + 1; i < lines_.all.size() && lines_.all[i][0] != '['; ++i) {
      if (KeyOf(lines_.all[i]) == key) {
        lines_.all[i] = key + "=" + value + "\r\n";
        Note(key + "=" + value);
        return;
      }
    }
    lines_.all.insert(lines_.all.begin() + static_cast<long>(std::min(main + 1, lines_.all.size())),
                      key + "=" + value + "\r\n");
    Note("added " + key + "=" + value);
  }
  void LongValue() {
    Sync();
    static const size_t lengths[] = {1022, 1023, 1024, 1500, 4096, 70000};
    // Has characters with a meaning in menus, formats and INI files, but no line break, so the
    // value stays on one line. The - 1 below leaves out the closing null.
    static const char alphabet[] = "abcXYZ &&&%1,;:\\\"'.=[]?0123456789";
    const size_t length = lengths[Pick(std::size(lengths))];
    std::string value;
    for (size_t i = 0; i < length; ++i) value += alphabet[Pick(sizeof alphabet - 1)];
    std::string& line = KeyLine();
    Note(KeyOf(line) + " of " + std::to_string(length) + " characters");
    line = KeyOf(line) + "=" + value + LineEnd(line);
  }
  void DropSection() {
    Sync();
    if (lines_.sections.empty()) return;
    const size_t s = Pick(lines_.sections.size());
    const auto [first, last] = lines_.Section(s);
    // Noted before the erase, while the header is still there. Without a ']' the name is empty, as
    // npos + 1 is 0.
    Note("dropped " + lines_.all[first].substr(0, lines_.all[first].find(']') + 1));
    lines_.all.erase(lines_.all.begin() + static_cast<long>(first), lines_.all.begin() + static_cast<long>(last));
    // The lines have moved up, so the section indexes are taken again for a mutation that may
    // follow.
    lines_ = Lines(lines_.Join());
  }
  void DoubleSection() {
    Sync();
    if (lines_.sections.empty()) return;
    const size_t s = Pick(lines_.sections.size());
    const auto [first, last] = lines_.Section(s);
    // A separate copy, because a vector cannot insert a range of its own elements. The values
    // become "other", so the two sections differ in content and not just in place.
    std::vector<std::string> copy(lines_.all.begin() + static_cast<long>(first),
                                  lines_.all.begin() + static_cast<long>(last));
    for (size_t i = 1; i < copy.size(); ++i)
      if (copy[i].find('=') != std::string::npos) copy[i] = KeyOf(copy[i]) + "=other" + LineEnd(copy[i]);
    const bool atEnd = Pick(2) == 0;
    Note("doubled " + copy[0].substr(0, copy[0].find(']') + 1) + (atEnd ? " at the end" : " in place"));
    lines_.all.insert(atEnd ? lines_.all.end() : lines_.all.begin() + static_cast<long>(last), copy.begin(),
                      copy.end());
    lines_ = Lines(lines_.Join());
  }
  void DropKey() {
    Sync();
    std::string& line = KeyLine();
    Note("dropped key " + KeyOf(line));
    // Emptied, not erased: Join adds nothing for it, while the line count and the section indexes
    // stay right.
    line.clear();
  }
  void DoubleKey() {
    Sync();
    static const char* const values[] = {"", "0", "-5", "NUL", "..\\..\\WINDOWS", "C:\\", "?W\\x", "0x10", "&"};
    std::string& line = KeyLine();
    const std::string value = values[Pick(std::size(values))];
    Note("doubled key " + KeyOf(line) + "=" + value);
    // The new value goes before the old one, inside the same element, so the section indexes hold.
    // With "0", "Name=A\r\n" becomes "Name=0\r\nName=A\r\n".
    line = KeyOf(line) + "=" + value + LineEnd(line) + line;
  }
  void ForeignBytes() {
    Sync();
    // Undefined in 1250 and 1252 (0x81, 0x90 ...), lone lead bytes of 936, control bytes.
    static const char bytes[] = {'\x81', '\x83', '\x88', '\x90', '\x98', '\xA0',
                                 '\xFE', '\xFF', '\x01', '\x1A', '\x7F'};
    std::string& line = KeyLine();
    const size_t at = line.find('=') + 1;
    std::string inserted;
    for (size_t i = 1 + Pick(6); i > 0; --i) inserted += bytes[Pick(std::size(bytes))];
    // Goes in up to 7 characters after the '=', but not beyond the line end. In "Name=AB\r\n" the
    // value starts at 5 and the limit is 7, so a pick of 6 gives 7, not 11.
    line.insert(std::min(at + Pick(8), line.size() - LineEnd(line).size()), inserted);
    Note("foreign bytes in " + KeyOf(line));
    // The edition decides the code page that the values are read with.
    static const char* const versions[] = {"0", "1", "2", "3", "4", "5", "6", "9"};
    const std::string version = versions[Pick(std::size(versions))];
    for (std::string& l : lines_.all)
      if (KeyOf(l) == "Version") l = "Version=" + version + LineEnd(l);
    Note("Version=" + version);
  }

  Lines lines_;
  std::mt19937 random_;
  std::string bytes_;  // set once bytes, not lines, were changed
  std::string what_;
};

// Has to match the cases in Apply: a kind beyond it is not picked. Changing it also changes which
// damage a given number stands for.
constexpr int kKinds = 9;

}  // namespace

Mutation MutateCatalogue(const std::string& catalogue, uint32_t n) {
  if (n == 0) return {"", "empty file"};
  if (n == 1) {
    // Several megabytes: the catalogue many times over, its sections doubled again and again.
    std::string huge;
    while (huge.size() < 6'000'000) huge += catalogue;
    // The catalogue must not be empty, since the loop ends only by growing the text. Whole copies
    // make the division exact: 50,000 bytes give 120 times.
    return {huge, "the catalogue " + std::to_string(huge.size() / catalogue.size()) + " times over"};
  }
  Mutator mutator(catalogue, n);
  // Separate from the Mutator's own generator, so a kind that takes more or fewer random numbers
  // does not change which kinds come next.
  std::mt19937 choice(n * 7919u);
  // One mutation in four combines two to four of them.
  const int rounds = choice() % 4 == 0 ? 2 + static_cast<int>(choice() % 3) : 1;
  for (int i = 0; i < rounds; ++i) mutator.Apply(static_cast<int>(choice() % kKinds));
  return mutator.Result();
}

}  // namespace zarvo::testing

#pragma once
// What the unpacking window shows and decides, apart from the window: the
// percentage in both of its forms, the three lines, and whether an unpacking is
// complete.
#include <cstdint>
#include <optional>
#include <string>

namespace zarvo {

// part / whole x 100, rounded to the nearest integer with halves to the even
// one, exactly (no floating point: sizes of several gigabytes still round
// right). whole must be above 0.
int64_t RoundedPercent(int64_t part, int64_t whole);

// "37%": bytes unpacked against the bytes expected (above 0).
std::wstring BytePercentText(int64_t unpacked, int64_t expected);
// The share of the entries already extracted: 100 - left / count x 100, with
// count above 0.
std::wstring EntryPercentText(int64_t left, int64_t count);

// What one unpacking counted. entries is 0 for a demo, which counts bytes instead.
struct UnpackTally {
  int64_t unpacked = 0;          // bytes written (demos)
  int64_t expected = 0;          // bytes the catalogue promised (demos); 0: unknown, measured instead
  int64_t entries = 0;           // entries the listing found (other pages)
  int64_t entriesLeft = 0;       // entries not extracted yet
  bool cancelled = false;        // the user broke the unpacking off
  bool walkBroken = false;       // an error ended the walk through the archive before its end
  bool entryNotWritten = false;  // an entry could not be written or was refused
};

// Incomplete: bytes were counted against an expected size and the two differ, or entries were
// counted and some are still to extract. Also when the user broke it off, or when an error ended
// the walk through an archive that had begun to unpack: the last entry the layer reached may be
// cut short although every entry was counted as done, and a demo of unknown size has nothing to
// compare against. And when an entry could not be written: its file is missing, although the walk
// went on past it.
bool UnpackIncomplete(const UnpackTally& tally);

// A demo of unknown size that unpacked to its end: its measured size is worth recording.
bool MeasuredSizeWorthRecording(const UnpackTally& tally);

// An expected size as the catalogue writes it: decimal digits only, no sign.
// Anything else (empty, a letter, a value past 64 bits) is unknown, which the
// window treats as 0: it shows 0% and measures the size instead.
int64_t ExpectedSizeOf(const std::wstring& text);

struct UnpackLines {
  std::wstring first, second, third;
};
// Turkish puts the title and the folder into the sentence with suffixes; every
// other language reads "Installing <title>" / "in" / "<folder>" with its own
// two words.
UnpackLines UnpackLinesFor(bool turkish, const std::wstring& title, const std::wstring& folder,
                           const std::wstring& installing, const std::wstring& in);

}  // namespace zarvo

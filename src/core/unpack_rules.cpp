/*
 * Integer arithmetic and yes-or-no rules over the counters of one unpacking. Both percentage texts
 * go through RoundedPercent, while the two predicates read the same UnpackTally and cannot both be
 * true for one tally.
 */
#include "core/unpack_rules.h"

#include <limits>

namespace zarvo {

int64_t RoundedPercent(int64_t part, int64_t whole) {
  // part x 100 would overflow past about 92 PB; no archive comes near that, but
  // clamp rather than wrap.
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 100;
  if (part > kLimit) part = kLimit;
  const int64_t scaled = part * 100;
  int64_t quotient = scaled / whole;
  const int64_t twice = (scaled % whole) * 2;
  // Doubling the remainder compares it with one half without fractions. 1 of 8 gives 12 remainder
  // 4, an exact half, and stays at the even 12; 3 of 8 gives 37 remainder 4 and goes up to 38.
  if (twice > whole || (twice == whole && quotient % 2 != 0)) ++quotient;
  return quotient;
}

std::wstring BytePercentText(int64_t unpacked, int64_t expected) {
  return std::to_wstring(RoundedPercent(unpacked, expected)) + L"%";
}

std::wstring EntryPercentText(int64_t left, int64_t count) {
  // The rounding is done on the share that is left: 1 of 8 left rounds to 12 and shows "88%".
  return std::to_wstring(100 - RoundedPercent(left, count)) + L"%";
}

bool UnpackIncomplete(const UnpackTally& tally) {
  // Both sizes must be above zero, since an expected size of 0 means there is nothing to compare
  // with.
  const bool sizeDiffers = tally.unpacked > 0 && tally.expected > 0 && tally.unpacked != tally.expected;
  const bool entriesMissing = tally.entries > 0 && tally.entriesLeft > 0;
  // An archive that could not even be opened left nothing behind: that is not broken off.
  const bool brokenAfterStart = tally.walkBroken && (tally.unpacked > 0 || tally.entries > 0);
  return sizeDiffers || entriesMissing || tally.cancelled || brokenAfterStart || tally.entryNotWritten;
}

bool MeasuredSizeWorthRecording(const UnpackTally& tally) {
  return tally.entries == 0 && tally.expected == 0 && tally.unpacked > 0 && !tally.cancelled && !tally.walkBroken &&
         !tally.entryNotWritten;
}

int64_t ExpectedSizeOf(const std::wstring& text) {
  if (text.empty()) return 0;
  int64_t value = 0;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return 0;
    const int digit = c - L'0';
    // Tested before multiplying, so the value never overflows. The largest 64-bit number, ending
    // in 807, passes; with 808 the limit drops by one and the text counts as unknown.
    if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) return 0;
    value = value * 10 + digit;
  }
  return value;
}

UnpackLines UnpackLinesFor(bool turkish, const std::wstring& title, const std::wstring& folder,
                           const std::wstring& installing, const std::wstring& in) {
  if (turkish) return {title + L"'den", folder + L"'e kuruluyor", L""};
  return {installing + L" " + title, in, folder};
}

}  // namespace zarvo

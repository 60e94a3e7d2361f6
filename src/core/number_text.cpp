#include "number_text.h"

#include <climits>

namespace zarvo {

std::optional<int> ParseIntegerText(const std::wstring& text) {
  size_t at = 0;
  const bool negative = at < text.size() && text[at] == L'-';
  if (negative || (at < text.size() && text[at] == L'+')) ++at;
  int base = 10;
  if (text.size() - at > 2 && text[at] == L'0' && (text[at + 1] == L'x' || text[at + 1] == L'X')) {
    base = 16;
    at += 2;
  }
  if (at >= text.size()) return std::nullopt;
  long long value = 0;
  for (; at < text.size(); ++at) {
    const wchar_t c = text[at];
    int digit;
    if (c >= L'0' && c <= L'9') digit = c - L'0';
    else if (base == 16 && c >= L'a' && c <= L'f') digit = c - L'a' + 10;
    else if (base == 16 && c >= L'A' && c <= L'F') digit = c - L'A' + 10;
    else return std::nullopt;
    value = value * base + digit;
    // Hexadecimal may spell a full 32-bit pattern ("0xFFFFFFFF" is -1), decimal may not overflow.
    if (value > (base == 16 ? 0xFFFFFFFFLL : static_cast<long long>(INT_MAX) + 1)) return std::nullopt;
  }
  if (base == 16) {
    // Negated as the 32-bit pattern it is: "-0x80000000" wraps to itself instead of overflowing.
    const unsigned int bits = static_cast<unsigned int>(value);
    return static_cast<int>(negative ? 0u - bits : bits);
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace zarvo

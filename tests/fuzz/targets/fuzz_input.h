#pragma once
// The fuzzer's bytes as the arguments of one call: fields separated by zero bytes, each read as
// Latin-1 text (one character per byte, as a code page gives them), numbers from single bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace zarvo::fuzz {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  std::wstring Text() {
    std::wstring text;
    while (at_ < size_ && data_[at_] != 0) text += static_cast<wchar_t>(data_[at_++]);
    if (at_ < size_) ++at_;
    return text;
  }
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  bool Flag() { return (Byte() & 1) != 0; }
  // Whatever is left, as one text.
  std::wstring Rest() {
    std::wstring text;
    while (at_ < size_) text += static_cast<wchar_t>(data_[at_++]);
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// An invariant the code under test broke: libFuzzer keeps the input that did it.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace zarvo::fuzz

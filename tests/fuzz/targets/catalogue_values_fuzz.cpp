// Values of the catalogue as the program takes them apart: numbers, lists, captions, update
// lines and the demo order of a second disc.
#include "core/catalogue_values.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "fuzz_input.h"

#include <algorithm>

namespace {

using zarvo::fuzz::Require;

void CheckList(const std::wstring& text) {
  const std::vector<std::wstring> entries = zarvo::SplitList(text);
  if (text.empty()) {
    Require(entries.empty());
    return;
  }
  // The entries and their separators give the text back.
  std::wstring joined = entries.front();
  const size_t separators = entries.size() - 1;
  const wchar_t separator = separators == 0 ? 0 : text[entries.front().size()];
  for (size_t i = 1; i < entries.size(); ++i) joined += separator + entries[i];
  Require(joined == text);
}

std::wstring WithoutAmpersands(std::wstring text) {
  std::erase(text, L'&');
  return text;
}

// A caption shows every ampersand of the text: no lone one is left, and nothing else changes.
void CheckCaption(const std::wstring& text) {
  const std::wstring caption = zarvo::DoubleAmpersands(text);
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    const bool lone = (i == 0 || caption[i - 1] != L'&') && (i + 1 == caption.size() || caption[i + 1] != L'&');
    Require(!lone);
  }
  Require(WithoutAmpersands(caption) == WithoutAmpersands(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zarvo::fuzz::FuzzInput input(data, size);
  const uint8_t disc = input.Byte();
  const std::wstring value = input.Text();

  if (const auto number = zarvo::ParseIntegerText(value)) {
    // A decimal value that parses is written back the same way, leading zeros and "+" aside.
    if (value.find_first_of(L"xX") == std::wstring::npos) {
      std::wstring digits = value;
      const bool negative = !digits.empty() && digits[0] == L'-';
      if (negative || (!digits.empty() && digits[0] == L'+')) digits.erase(0, 1);
      digits.erase(0, std::min(digits.find_first_not_of(L'0'), digits.size() - 1));
      const std::wstring expected = (negative && digits != L"0" ? L"-" : L"") + digits;
      Require(std::to_wstring(*number) == expected);
    }
  }
  CheckList(value);
  CheckCaption(value);
  zarvo::StripQuotes(value);
  zarvo::BeforeColon(value);
  zarvo::CutAfterExtension(value);

  const zarvo::UpdateLine update = zarvo::ParseUpdateLine(value);
  Require(update.Name.size() <= value.size());

  // The rest as the CD values of demos: the order is a rotation of all of them.
  std::vector<uint8_t> cds;
  for (const wchar_t c : input.Rest()) cds.push_back(static_cast<uint8_t>(c));
  const std::vector<size_t> order = zarvo::DemoOrder(cds, disc);
  Require(order.size() == cds.size());
  for (size_t i = 0; i < order.size(); ++i) Require(order[i] == (order[0] + i) % order.size());
  return 0;
}

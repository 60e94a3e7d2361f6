#pragma once
#include <optional>
#include <string>

namespace zarvo {

// Decimal ("-12") or hexadecimal with "0x"; nothing for anything else or a value outside int.
std::optional<int> ParseIntegerText(const std::wstring& text);

}  // namespace zarvo

#pragma once
// Arithmetic on runs of decimal digits of any length, so that numbers in names longer
// than 64 bits change soundly instead of overflowing or saturating.
#include <cstdint>
#include <string>
#include <string_view>

namespace velorin {

// `digits` (decimal digits only, leading zeros allowed) plus `offset`, without leading
// zeros ("0" for zero); a result below zero gives "0".
std::u16string AddToDecimal(std::u16string_view digits, std::int64_t offset);

// start + step x index for runs of decimal digits and a count; index below 0 counts as 0.
std::u16string MultiplyAddDecimal(std::u16string_view start, std::u16string_view step, std::int64_t index);

// `digits` with zeros put in front up to `count` characters; never shortened.
std::u16string PadDecimal(std::u16string digits, size_t count);

}  // namespace velorin

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

// Decimal number as the command text and the offset boxes read it: leading white space,
// an optional "-", then digits up to the first other character; no digits (or a leading
// "+") give 0. Values beyond 64 bits saturate at +/-INT64_MAX, so negating a value read
// never overflows and a written value reads back the same.
std::int64_t ParseNumber(std::u16string_view text);

// A number offset as the Change Number boxes and dialogs take it ("+5", "-3", "5"):
// ParseNumber that also takes a leading "+".
std::int64_t ParseOffset(std::u16string_view text);

// An offset text that must be whole, as the command line's: an optional "+" or "-", then
// digits and nothing else, within +/-INT64_MAX; nothing otherwise. What it takes,
// ParseOffset reads to the same value.
std::optional<std::int64_t> ReadWholeOffset(std::u16string_view text);

// The value in decimal, padded with leading zeros to `digits` (clamped into 1..259);
// never shortened.
std::u16string FormatNumber(std::uint64_t value, std::int64_t digits);

// Signed decimal text of a value ("-12", "7").
std::u16string DecimalText(std::int64_t value);

}  // namespace velorin

/*
 * Converts between decimal text and 64-bit integers without signed overflow. Reading saturates or
 * refuses what does not fit, and writing works on unsigned magnitudes.
 */
#include "engine/number_text.h"

#include <limits>

namespace velorin {

std::int64_t ParseNumber(std::u16string_view text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  bool negative = false;
  if (i < text.size() && text[i] == u'-') {
    negative = true;
    ++i;
  }
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    const int digit = text[i] - u'0';
    // Tests before multiplying, so value * 10 + digit cannot overflow. At 922337203685477580 a
    // further 7 still fits and gives the maximum, while an 8 lowers the bound to
    // 922337203685477579 and saturates.
    if (value > (kMax - digit) / 10) {
      value = kMax;
      break;
    }
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

std::int64_t ParseOffset(std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  if (i < text.size() && text[i] == u'+') ++i;
  return ParseNumber(text.substr(i));
}

std::optional<std::int64_t> ReadWholeOffset(std::u16string_view text) {
  std::u16string_view digits = text;
  if (!digits.empty() && (digits.front() == u'+' || digits.front() == u'-')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of(u"0123456789") != std::u16string_view::npos) return std::nullopt;
  const std::size_t first = digits.find_first_not_of(u'0');
  const std::u16string_view significant = first == std::u16string_view::npos ? u"" : digits.substr(first);
  constexpr std::u16string_view kMax = u"9223372036854775807";
  // With leading zeros gone, a longer text is a larger number, and texts of equal length compare
  // as their numbers do.
  if (significant.size() > kMax.size() || (significant.size() == kMax.size() && significant > kMax)) {
    return std::nullopt;
  }
  return ParseOffset(text);
}

std::u16string FormatNumber(std::uint64_t value, std::int64_t digits) {
  if (digits < 1) digits = 1;
  if (digits > 259) digits = 259;
  char16_t buffer[24];
  size_t n = 0;
  // Digits come out lowest first and are written back in reverse. The loop runs at least once, so
  // 0 gives "0"; 64 bits need at most 20 digits, which fit the buffer. Value 7 with 3 digits gives
  // "007".
  do {
    buffer[n++] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  } while (value != 0);
  std::u16string out;
  const size_t width = static_cast<size_t>(digits);
  out.reserve(width > n ? width : n);
  if (width > n) out.append(width - n, u'0');
  while (n > 0) out.push_back(buffer[--n]);
  return out;
}

std::u16string DecimalText(std::int64_t value) {
  // The unsigned negation also covers INT64_MIN, which has no positive counterpart in 64 bits.
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::u16string text = FormatNumber(magnitude, 1);
  if (value < 0) text.insert(text.begin(), u'-');
  return text;
}

}  // namespace velorin

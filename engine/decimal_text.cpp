/*
 * Does schoolbook arithmetic on strings of decimal digits, so a result has as many digits as it
 * needs. The exported sums strip leading zeros, turn the 64-bit operand into digits and pass both
 * to helpers that work from the last digit forward and trim their result. Nothing checks the
 * characters, so callers must pass digits only.
 */
#include "engine/decimal_text.h"

#include <algorithm>

#include "engine/number_text.h"

namespace velorin {

namespace {

std::u16string_view TrimZeros(std::u16string_view digits) {
  // Stops before the last digit, so "000" gives "0".
  size_t i = 0;
  while (i + 1 < digits.size() && digits[i] == u'0') ++i;
  return digits.empty() ? std::u16string_view(u"0") : digits.substr(i);
}

int Compare(std::u16string_view a, std::u16string_view b) {
  // Length decides only because both sides come without leading zeros.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::u16string Add(std::u16string_view a, std::u16string_view b) {
  std::u16string out;
  out.reserve(std::max(a.size(), b.size()) + 1);
  int carry = 0;
  // A carry left after the longer number adds a digit: 99 + 1 gives 100.
  for (size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
    int sum = carry;
    if (i < a.size()) sum += a[a.size() - 1 - i] - u'0';
    if (i < b.size()) sum += b[b.size() - 1 - i] - u'0';
    out.push_back(static_cast<char16_t>(u'0' + sum % 10));
    carry = sum / 10;
  }
  std::reverse(out.begin(), out.end());
  return std::u16string(TrimZeros(out));
}

// a - b for a >= b.
std::u16string Subtract(std::u16string_view a, std::u16string_view b) {
  std::u16string out;
  out.reserve(a.size());
  int borrow = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int d = (a[a.size() - 1 - i] - u'0') - borrow;
    if (i < b.size()) d -= b[b.size() - 1 - i] - u'0';
    borrow = d < 0 ? 1 : 0;
    out.push_back(static_cast<char16_t>(u'0' + d + 10 * borrow));
  }
  std::reverse(out.begin(), out.end());
  return std::u16string(TrimZeros(out));
}

std::u16string Multiply(std::u16string_view a, std::u16string_view b) {
  std::u16string out(a.size() + b.size(), u'0');
  for (size_t i = a.size(); i-- > 0;) {
    int carry = 0;
    for (size_t j = b.size(); j-- > 0;) {
      const size_t k = i + j + 1;
      // At most 9 x 9 + 9 + 9 = 99, so the carry stays one digit.
      const int product = (a[i] - u'0') * (b[j] - u'0') + (out[k] - u'0') + carry;
      out[k] = static_cast<char16_t>(u'0' + product % 10);
      carry = product / 10;
    }
    // No earlier row reached out[i], so it still holds '0' here.
    out[i] = static_cast<char16_t>(out[i] + carry);
  }
  return std::u16string(TrimZeros(out));
}

std::u16string Magnitude(std::int64_t value) {
  // Negating as unsigned keeps the lowest int64 value from overflowing.
  const std::uint64_t m = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return FormatNumber(m, 1);
}

}  // namespace

std::u16string AddToDecimal(std::u16string_view digits, std::int64_t offset) {
  const std::u16string_view value = TrimZeros(digits);
  const std::u16string amount = Magnitude(offset);
  if (offset >= 0) return Add(value, amount);
  // Also guards Subtract, which needs value >= amount.
  if (Compare(value, amount) <= 0) return u"0";
  return Subtract(value, amount);
}

std::u16string MultiplyAddDecimal(std::u16string_view start, std::u16string_view step, std::int64_t index) {
  const std::u16string count = Magnitude(index < 0 ? 0 : index);
  return Add(TrimZeros(start), Multiply(TrimZeros(step), count));
}

std::u16string PadDecimal(std::u16string digits, size_t count) {
  if (digits.size() < count) digits.insert(0, count - digits.size(), u'0');
  return digits;
}

}  // namespace velorin

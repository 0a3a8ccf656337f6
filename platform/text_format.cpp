/*
 * Builds UTF-16 text from a format and a list of arguments, each either text or a 64-bit integer.
 * FormatPrintf takes the arguments in order, while FormatMessageText picks them by number and may
 * carry a printf conversion between exclamation marks. Both read a conversion with ParseConversion
 * and render it with Convert, so width, sign and padding behave alike. A missing argument gives
 * empty text, and the argument's own type decides whether it is printed as text or as a number.
 */
#include "platform/text_format.h"

namespace velorin {
namespace {

// The defaults amount to a plain %s, which FormatMessageText uses for an insert without a
// conversion of its own.
struct Conversion {
  bool leftAlign = false;
  bool plusSign = false;
  bool spaceSign = false;
  bool zeroPad = false;
  int width = 0;
  char16_t type = u's';
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string Decimal(std::uint64_t value) {
  std::u16string digits;
  // The loop body runs at least once, so zero gives "0" and not empty text.
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

std::u16string Hex(std::uint64_t value, bool upper) {
  const char16_t* table = upper ? u"0123456789ABCDEF" : u"0123456789abcdef";
  std::u16string digits;
  do {
    digits.insert(digits.begin(), table[value % 16]);
    value /= 16;
  } while (value != 0);
  return digits;
}

// Reads flags, width and length prefix after a '%'; i points past the '%'.
// Returns false when the text ends before a conversion character.
bool ParseConversion(std::u16string_view f, size_t& i, Conversion& c) {
  for (; i < f.size(); ++i) {
    if (f[i] == u'-') c.leftAlign = true;
    else if (f[i] == u'+') c.plusSign = true;
    else if (f[i] == u' ') c.spaceSign = true;
    else if (f[i] == u'0') c.zeroPad = true;
    else break;
  }
  while (i < f.size() && IsDigit(f[i])) {
    // Stops growing once six digits are reached, so the width is at most 999999 and cannot
    // overflow. Further digits are still skipped.
    if (c.width < 100000) c.width = c.width * 10 + (f[i] - u'0');
    ++i;
  }
  // Length prefixes are skipped without effect, as integers arrive as 64 bits. The longer "ll" is
  // tried before a single 'l', which would leave the second one to be taken as the type.
  if (f.substr(i, 3) == u"I64") i += 3;
  else if (f.substr(i, 2) == u"ll") i += 2;
  else if (i < f.size() && (f[i] == u'l' || f[i] == u'h')) ++i;
  if (i >= f.size()) return false;
  c.type = f[i++];
  return true;
}

std::u16string Convert(const Conversion& c, const FormatArg* arg) {
  std::u16string body;
  std::u16string sign;
  const bool numeric = c.type == u'd' || c.type == u'i' || c.type == u'u' || c.type == u'x' || c.type == u'X';
  // The body stays empty but is still padded to the width.
  if (arg == nullptr) {
    body.clear();
  } else if (const auto* s = std::get_if<std::u16string>(arg)) {
    body = *s;
  } else {
    const std::int64_t v = std::get<std::int64_t>(*arg);
    if (c.type == u'x' || c.type == u'X') {
      body = Hex(static_cast<std::uint64_t>(v), c.type == u'X');
    } else if (c.type == u'u') {
      body = Decimal(static_cast<std::uint64_t>(v));
    } else {
      // Negating in unsigned arithmetic also works for the smallest 64-bit number, whose magnitude
      // has no signed form.
      const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
      body = Decimal(magnitude);
      if (v < 0) sign = u"-";
      else if (c.plusSign) sign = u"+";
      else if (c.spaceSign) sign = u" ";
    }
  }
  const size_t used = sign.size() + body.size();
  const size_t width = static_cast<size_t>(c.width);
  if (used >= width) return sign + body;
  const size_t fill = width - used;
  if (c.leftAlign) return sign + body + std::u16string(fill, u' ');
  // Zeros go between sign and digits: -5 with %04d gives "-005". Text is padded with spaces even
  // when 0 is given.
  if (c.zeroPad && numeric && arg && std::holds_alternative<std::int64_t>(*arg)) {
    return sign + std::u16string(fill, u'0') + body;
  }
  return std::u16string(fill, u' ') + sign + body;
}

const FormatArg* ArgAt(std::span<const FormatArg> args, size_t index) {
  return index < args.size() ? &args[index] : nullptr;
}

}  // namespace

std::u16string FormatPrintf(std::u16string_view f, std::span<const FormatArg> args) {
  std::u16string out;
  size_t next = 0;
  for (size_t i = 0; i < f.size();) {
    if (f[i] != u'%') {
      out.push_back(f[i++]);
      continue;
    }
    ++i;
    if (i < f.size() && f[i] == u'%') {
      out.push_back(u'%');
      ++i;
      continue;
    }
    Conversion c;
    // An unfinished conversion at the end is dropped: "dangling %" gives "dangling ".
    if (!ParseConversion(f, i, c)) break;
    out += Convert(c, ArgAt(args, next++));
  }
  return out;
}

std::u16string FormatMessageText(std::u16string_view f, std::span<const FormatArg> args) {
  std::u16string out;
  for (size_t i = 0; i < f.size();) {
    // A '%' that ends the text has nothing to introduce and is copied as it is.
    if (f[i] != u'%' || i + 1 >= f.size()) {
      out.push_back(f[i++]);
      continue;
    }
    const char16_t c = f[i + 1];
    if (c == u'n') {
      out.push_back(u'\n');
      i += 2;
    } else if (IsDigit(c) && c != u'0') {
      // At most two digits are read, so "%123" is insert 12 followed by the text "3". The first
      // digit is not 0, so index - 1 cannot wrap.
      size_t j = i + 1;
      size_t index = 0;
      while (j < f.size() && IsDigit(f[j]) && j < i + 3) index = index * 10 + (f[j++] - u'0');
      const FormatArg* arg = ArgAt(args, index - 1);
      Conversion conv;
      if (j < f.size() && f[j] == u'!') {
        const size_t close = f.find(u'!', j + 1);
        // Without a closing '!' the conversion is left alone, and the '!' is copied as ordinary
        // text.
        if (close != std::u16string_view::npos) {
          std::u16string_view conversion = f.substr(j + 1, close - j - 1);
          size_t k = 0;
          Conversion parsed;
          // A conversion that cannot be parsed leaves conv at its default, so the insert still
          // appears.
          if (ParseConversion(conversion, k, parsed)) conv = parsed;
          j = close + 1;
        }
      }
      out += Convert(conv, arg);
      i = j;
    } else {
      // "%%", "%!", "%." and the like stand for the character itself.
      out.push_back(c);
      i += 2;
    }
  }
  return out;
}

}  // namespace velorin

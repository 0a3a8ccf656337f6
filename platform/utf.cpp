/*
 * Converts between UTF-8 and UTF-16 so that undecodable bytes survive the trip. Decoding checks a
 * sequence with ValidSequence and turns a byte that starts none into a single low surrogate;
 * encoding recognises those surrogates and writes the byte back. Utf8Length repeats the encoder's
 * case distinctions without writing, so a change to AppendUtf8 must be made there too.
 */
#include "platform/utf.h"

#include <cstdint>

namespace velorin {
namespace {

// Valid UTF-8 never decodes to a surrogate, so an escape cannot be confused with a decoded
// character.
constexpr char16_t kEscapeBase = 0xDC00;  // byte b (0x80..0xFF) is kept as U+DC00 + b

void AppendCodePoint(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Length of the valid UTF-8 sequence starting at i, or 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF are not valid).
size_t ValidSequence(std::string_view s, size_t i, char32_t& cp) {
  // Reads s[i] without a check, so i must be below s.size(). On failure cp may hold a partial
  // value; callers must look at the returned length first.
  const auto b0 = static_cast<unsigned char>(s[i]);
  size_t len;
  char32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    // The lead byte supplies the top bits and each continuation byte six more: C3 A9 starts with 3
    // and ends as (3 << 6) | 0x29 = 0xE9.
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid; this also keeps the loop below within
  // bounds.
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below the 0x800 minimum, and
  // F4 90 80 80 to 0x110000.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

void AppendUtf8CodePoint(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
  char32_t ignored = 0;
  return ValidSequence(bytes, at, ignored);
}

std::u16string Utf8ToUtf16(std::string_view bytes) {
  std::u16string out;
  // Enough for any input: a byte yields at most one unit, and a four-byte sequence yields two.
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {  // fast path for ASCII
      out.push_back(b);
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t len = ValidSequence(bytes, i, cp);
    if (len == 0) {
      // Just one byte is escaped and decoding resumes at the next. E2 82 followed by "A" gives
      // U+DCE2, U+DC82, "A".
      out.push_back(static_cast<char16_t>(kEscapeBase + b));
      ++i;
    } else {
      AppendCodePoint(out, cp);
      i += len;
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  AppendUtf8(out, text);
  return out;
}

void AppendUtf8(std::string& out, std::u16string_view text) {
  // Names are mostly ASCII: copy the leading ASCII run in one go.
  const size_t start = out.size();
  // Grows to the size an all-ASCII text needs, so the loop can write through a pointer; the later
  // resize cuts off what was not filled. Text already in out is kept.
  out.resize(start + text.size());
  char* ascii = out.data() + start;
  size_t i = 0;
  while (i < text.size() && text[i] < 0x80) {
    ascii[i] = static_cast<char>(text[i]);
    ++i;
  }
  out.resize(start + i);
  for (; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      const char32_t cp = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
      AppendUtf8CodePoint(out, cp);
      // Skips the low half. Visited on its own, one in U+DC80..U+DCFF would be taken for an
      // escaped byte.
      ++i;
    } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
      out.push_back(static_cast<char>(u - kEscapeBase));  // an escaped byte goes back as itself
    } else {
      // Any other lone surrogate (only typed text can hold one) is written in the
      // generalised 3-byte form rather than dropped.
      AppendUtf8CodePoint(out, u);
    }
  }
}

std::size_t Utf8Length(std::u16string_view text) {
  std::size_t length = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    // An escaped byte counts as 1 because it is written back raw, although its UTF-16 value would
    // otherwise take three bytes.
    if (u < 0x80 || (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF)) {
      length += 1;
    } else if (u < 0x800) {
      length += 2;
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      length += 4;
      ++i;
    } else {
      // Covers the remaining units from U+0800 up, including lone surrogates that are not escapes.
      length += 3;
    }
  }
  return length;
}

}  // namespace velorin

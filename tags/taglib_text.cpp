/*
 * Turns TagLib strings and raw field bytes into UTF-16. No input is refused: FromUtf8 falls back
 * to single characters, and FromUtf16 passes unpaired surrogates through.
 */
#include "tags/taglib_text.h"

#include <taglib/tstring.h>

namespace velorin::tags {

std::u16string Utf16Of(const TagLib::String& text) {
  // UTF16LE data comes without a byte order mark, so there is none to skip.
  const TagLib::ByteVector bytes = text.data(TagLib::String::UTF16LE);
  return FromUtf16(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), false);
}

std::u16string FromLatin1(std::span<const std::uint8_t> bytes) { return std::u16string(bytes.begin(), bytes.end()); }

std::u16string FromUtf8(std::span<const std::uint8_t> bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = bytes[i];
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      // `least` rejects overlong forms: C1 81 decodes to 0x41, which is below 0x80 and belongs in
      // one byte.
      length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code = lead & 0x07, least = 0x10000;
    }
    // The length is still 0 for a stray continuation byte; the bounds check must precede the loop
    // that reads ahead.
    bool valid = length > 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (bytes[i + k] & 0xC0) == 0x80;
      code = (code << 6) | (bytes[i + k] & 0x3F);
    }
    valid = valid && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!valid) {
      // Only the lead is used up, so the bytes after it get their own try: E9 74 E9 becomes three
      // characters.
      out.push_back(static_cast<char16_t>(lead));
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      // U+1F3B5 less 0x10000 is 0xF3B5, which splits into D83C and DFB5.
      out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
    i += length;
  }
  return out;
}

std::u16string FromUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
  std::u16string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const std::uint8_t first = bytes[i];
    const std::uint8_t second = bytes[i + 1];
    out.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  return out;
}

}  // namespace velorin::tags

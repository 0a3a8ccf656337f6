#pragma once
// Text from TagLib's strings and from the raw bytes of a tag's text field.
#include <cstdint>
#include <span>
#include <string>

namespace TagLib {
class String;
}

namespace velorin::tags {

std::u16string Utf16Of(const TagLib::String& text);

// Each byte is one character.
std::u16string FromLatin1(std::span<const std::uint8_t> bytes);

// UTF-8 as taggers write it, mistakes included: a byte that does not start a valid
// sequence stands for itself as a Latin-1 character (text written as Latin-1 but marked
// as UTF-8 is common), instead of the whole text being lost.
std::u16string FromUtf8(std::span<const std::uint8_t> bytes);

// Pairs of bytes in the given order; an odd last byte is dropped.
std::u16string FromUtf16(std::span<const std::uint8_t> bytes, bool bigEndian);

}  // namespace velorin::tags

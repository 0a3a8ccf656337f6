#pragma once
// UTF-8 <-> UTF-16 conversion that never loses a file name: bytes that are not valid
// UTF-8 become lone surrogates U+DC80..U+DCFF and convert back to the same bytes.
#include <string>
#include <string_view>

namespace velorin {

std::u16string Utf8ToUtf16(std::string_view bytes);
std::string Utf16ToUtf8(std::u16string_view text);
// Utf16ToUtf8 appended to `out`, so that a caller can reuse one buffer for many texts.
void AppendUtf8(std::string& out, std::u16string_view text);
// The number of bytes Utf16ToUtf8 makes of `text`: a name's length on disk.
std::size_t Utf8Length(std::u16string_view text);

// The length of the valid UTF-8 sequence that starts at `at` (1 for ASCII), or 0 when
// the byte there starts none: overlong forms, surrogates and values above U+10FFFF are
// not valid.
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at);

// Lets tests and messages write UTF-16 literals for ASCII text without ceremony.
inline std::u16string U16(std::string_view utf8) { return Utf8ToUtf16(utf8); }

}  // namespace velorin

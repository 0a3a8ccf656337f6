#pragma once
// Text to and from the terminal: arguments and output are bytes (UTF-8 where valid),
// the engine works on UTF-16; the conversion is lossless both ways.
#include <iostream>
#include <string>
#include <string_view>

#include "platform/utf.h"

namespace velorin::cli {

inline std::u16string FromArgument(const std::string& arg) { return Utf8ToUtf16(arg); }

inline void PrintLine(std::ostream& out, std::u16string_view text) { out << Utf16ToUtf8(text) << '\n'; }

}  // namespace velorin::cli

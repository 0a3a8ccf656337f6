#pragma once
// JSON string literals for the menu's output.
#include <string>
#include <string_view>

namespace velorin::shellhost {

// `text` quoted as a JSON string in UTF-8: quotes, backslashes and control characters
// escaped, and a lone surrogate (a byte of a name that was no UTF-8) as its \u escape.
std::string JsonString(std::u16string_view text);
// File-system bytes, read as UTF-8 with stray bytes kept as above.
std::string JsonString(std::string_view bytes);

}  // namespace velorin::shellhost

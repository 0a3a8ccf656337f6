/*
 * Builds the literal one UTF-16 unit at a time, so surrogate pairs and lone surrogates can be told
 * apart; bytes are converted to UTF-16 first.
 */
#include "shellext/host/json_text.h"

#include <cstdio>

#include "platform/utf.h"

namespace velorin::shellhost {

std::string JsonString(std::u16string_view text) {
  std::string out = "\"";
  const auto escape = [&out](unsigned unit) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04X", unit);
    out += buffer;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'"' || c == u'\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      escape(c);
    } else if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      // Both halves must be encoded together: D83D DE00 becomes the four bytes F0 9F 98 80.
      AppendUtf8(out, text.substr(i, 2));
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      escape(c);
    } else {
      AppendUtf8(out, text.substr(i, 1));
    }
  }
  return out + "\"";
}

std::string JsonString(std::string_view bytes) { return JsonString(Utf8ToUtf16(bytes)); }

}  // namespace velorin::shellhost

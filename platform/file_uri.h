#pragma once
// Local file URIs, as some file managers hand selected files to a program.
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

// The path of a "file:///..." or "file://localhost/..." URI, its %XX escapes turned into
// the bytes they stand for; nothing for any other text, a URI of another host, an escape
// that is not two hex digits, or an escaped zero byte.
std::optional<std::string> PathOfFileUri(std::string_view uri);

}  // namespace velorin

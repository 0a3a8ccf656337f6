#pragma once
// Local file URIs, as file managers hand files over (drops, selections).
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

// The path of a "file:" URI ("file:///p", "file://localhost/p", "file:/p"), its %XX
// escapes turned into the bytes they stand for (a "%" without two hex digits stays as it
// is) and any query or fragment left out; nothing for any other text, a URI of another
// host, or one that escapes a zero byte.
std::optional<std::string> PathOfFileUri(std::string_view uri);

}  // namespace velorin

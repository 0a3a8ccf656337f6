/*
 * Turns a local file URI into a path. The scheme and host come off the front and the query or
 * fragment off the end before any escape is decoded, so an escaped "?" or "#" stays in the path.
 */
#include "platform/file_uri.h"

namespace velorin {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLocalHost(std::string_view host) {
  constexpr std::string_view local = "localhost";
  if (host.size() != local.size()) return false;
  for (std::size_t i = 0; i < host.size(); ++i) {
    const char c = host[i] >= 'A' && host[i] <= 'Z' ? static_cast<char>(host[i] - 'A' + 'a') : host[i];
    if (c != local[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> PathOfFileUri(std::string_view uri) {
  constexpr std::string_view scheme = "file:";
  if (!uri.starts_with(scheme)) return std::nullopt;
  uri.remove_prefix(scheme.size());
  if (uri.starts_with("//")) {
    // The search starts past both slashes: "///p" gives an empty host, "//localhost/p" finds the
    // slash at 11 and a host of nine characters.
    const std::size_t slash = uri.find('/', 2);
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = uri.substr(2, slash - 2);
    if (!host.empty() && !IsLocalHost(host)) return std::nullopt;  // another machine's file
    uri.remove_prefix(slash);
  }
  if (!uri.starts_with('/')) return std::nullopt;
  // A query or fragment is no part of a file's path.
  uri = uri.substr(0, uri.find_first_of("?#"));
  std::string path;
  path.reserve(uri.size());
  for (std::size_t i = 0; i < uri.size(); ++i) {
    const char c = uri[i];
    // The bound lets an escape end exactly at the last character: in "/%41", i is 1 and i + 2 is
    // 3, below the size of 4. "%41" becomes 4 * 16 + 1 = 65, "A".
    if (c == '%' && i + 2 < uri.size() && HexValue(uri[i + 1]) >= 0 && HexValue(uri[i + 2]) >= 0) {
      path.push_back(static_cast<char>(HexValue(uri[i + 1]) * 16 + HexValue(uri[i + 2])));
      i += 2;
    } else {
      path.push_back(c);
    }
  }
  // A NUL byte cannot be part of a path; such a URI names nothing.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

}  // namespace velorin

/*
 * Writes names so that a control character cannot break a tab-separated row. NeedsQuoting decides
 * whether a name stays bare; if not, AppendNameText alternates '...' pieces with $'...' pieces,
 * which a shell that knows both joins back into the same bytes. Bytes from 0x80 up count as
 * printable and pass unchanged.
 */
#include "cli/name_text.h"

namespace velorin::cli {
namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The escape inside $'...' for one control character: the usual letters, else octal.
void AppendControl(std::string& out, unsigned char c) {
  out += '\\';
  switch (c) {
    case '\a': out += 'a'; return;
    case '\b': out += 'b'; return;
    case '\t': out += 't'; return;
    case '\n': out += 'n'; return;
    case '\v': out += 'v'; return;
    case '\f': out += 'f'; return;
    case '\r': out += 'r'; return;
    default: break;
  }
  // Three octal digits, the first from the top two bits: 0x1B gives \033 and 0x7F gives \177.
  out += static_cast<char>('0' + (c >> 6));
  out += static_cast<char>('0' + ((c >> 3) & 7));
  out += static_cast<char>('0' + (c & 7));
}

}  // namespace

bool NeedsQuoting(std::string_view bytes) {
  // Only the start matters here: a quote further in leaves the name bare, as in "it's".
  if (bytes.starts_with('\'') || bytes.starts_with("$'")) return true;
  for (const char c : bytes) {
    if (IsControl(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

void AppendNameText(std::string& out, std::string_view bytes) {
  if (!NeedsQuoting(bytes)) {
    out += bytes;
    return;
  }
  // Printable runs go inside '...' (a quote as '\''), control characters inside $'...'.
  std::size_t i = 0;
  // Each round writes one whole piece, so "it's<tab>x" becomes 'it'\''s'$'\t''x'.
  while (i < bytes.size()) {
    if (IsControl(static_cast<unsigned char>(bytes[i]))) {
      out += "$'";
      while (i < bytes.size() && IsControl(static_cast<unsigned char>(bytes[i]))) {
        AppendControl(out, static_cast<unsigned char>(bytes[i++]));
      }
      out += '\'';
      continue;
    }
    out += '\'';
    while (i < bytes.size() && !IsControl(static_cast<unsigned char>(bytes[i]))) {
      if (bytes[i] == '\'') {
        out += "'\\''";
      } else {
        out += bytes[i];
      }
      ++i;
    }
    out += '\'';
  }
}

}  // namespace velorin::cli

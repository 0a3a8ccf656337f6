/*
 * Builds JSON by appending to a string, without checking nesting or call order. Key and Item write
 * the comma a member needs, guided by the single flag first_, while values write just themselves,
 * so a value has to follow one of those two and the caller must close what it opens. Strings pass
 * through Escape, which either replaces invalid UTF-8 or refuses the text; names use that refusal
 * to switch to base64, which keeps their exact bytes.
 */
#include "cli/json_line.h"

#include <algorithm>
#include <cstdint>

#include "platform/utf.h"

namespace velorin::cli {
namespace {

// Characters that JSON writes with a short escape; the others below 0x20 as \u00XX.
char ShortEscape(unsigned char c) {
  switch (c) {
    case '"': return '"';
    case '\\': return '\\';
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    default: return 0;
  }
}

// Escapes `bytes`; each invalid byte becomes U+FFFD when `replace`, else the whole text
// is refused (false, `out` as it was).
bool Escape(std::string& out, std::string_view bytes, bool replace) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Remembered so that a refusal can cut off what was appended so far and leave the caller's text
  // in place.
  const std::size_t start = out.size();
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Runs of plain characters go over in one piece.
    std::size_t run = i;
    while (run < bytes.size()) {
      const auto c = static_cast<unsigned char>(bytes[run]);
      // Bytes from 0x80 up end the run too, because they must be checked as UTF-8 before they are
      // copied.
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
      ++run;
    }
    out.append(bytes.data() + i, run - i);
    i = run;
    if (i == bytes.size()) break;
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      out.push_back('\\');
      if (const char e = ShortEscape(c)) {
        out.push_back(e);
      } else {
        out += "u00";
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
      }
      ++i;
    } else if (const std::size_t length = Utf8SequenceLength(bytes, i)) {
      out.append(bytes.data() + i, length);
      i += length;
    } else if (replace) {
      out += "\xEF\xBF\xBD";
      // One byte is skipped, not a guessed sequence, so the next byte is judged afresh: 0xFF
      // followed by "a" gives U+FFFD and then "a".
      ++i;
    } else {
      out.resize(start);
      return false;
    }
  }
  return true;
}

}  // namespace

bool AppendJsonEscaped(std::string& out, std::string_view bytes) { return Escape(out, bytes, false); }

void AppendBase64(std::string& out, std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The casts to unsigned char stop a byte from 0x80 up from being sign-extended over its
    // neighbours. "Man" packs to 0x4D616E, which splits into 19, 22, 5 and 46: "TWFu".
    const std::uint32_t v = std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16 |
                            std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8 |
                            static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kAlphabet[v >> 18]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(kAlphabet[(v >> 6) & 63]);
    out.push_back(kAlphabet[v & 63]);
  }
  // One or two bytes are left, padded with zero bits to a full group: "M" gives "TQ==" and "Ma"
  // gives "TWE=".
  if (const std::size_t left = bytes.size() - i) {
    std::uint32_t v = std::uint32_t{static_cast<unsigned char>(bytes[i])} << 16;
    if (left == 2) v |= std::uint32_t{static_cast<unsigned char>(bytes[i + 1])} << 8;
    out.push_back(kAlphabet[v >> 18]);
    out.push_back(kAlphabet[(v >> 12) & 63]);
    out.push_back(left == 2 ? kAlphabet[(v >> 6) & 63] : '=');
    out.push_back('=');
  }
}

JsonLine& JsonLine::Begin() {
  line_.clear();
  line_.push_back('{');
  first_ = true;
  return *this;
}

JsonLine& JsonLine::End() {
  line_ += "}\n";
  return *this;
}

void JsonLine::Separate() {
  // The first member after an opening bracket gets no comma and clears the flag; later ones do get
  // it, as in {"a":1,"b":2}.
  if (!first_) line_.push_back(',');
  first_ = false;
}

JsonLine& JsonLine::Key(std::string_view key) {
  Separate();
  line_.push_back('"');
  line_ += key;
  line_ += "\":";
  return *this;
}

JsonLine& JsonLine::Text(std::string_view utf8) {
  line_.push_back('"');
  Escape(line_, utf8, true);
  line_.push_back('"');
  return *this;
}

void AppendJsonName(std::string& out, std::string_view bytes) {
  out.push_back('"');
  if (Escape(out, bytes, false)) {
    out.push_back('"');
    return;
  }
  // The refusal left just the opening quote, which is dropped before the object form starts. A
  // lone byte 0xFF ends up as {"bytes":"/w=="}.
  out.pop_back();
  out += "{\"bytes\":\"";
  AppendBase64(out, bytes);
  out += "\"}";
}

JsonLine& JsonLine::Name(std::string_view bytes) {
  AppendJsonName(line_, bytes);
  return *this;
}

JsonLine& JsonLine::Name(std::u16string_view text) {
  // Most names are printable ASCII, which JSON takes as it is: written in one pass,
  // without converting them first.
  const bool plain = std::all_of(text.begin(), text.end(),
                                 [](char16_t c) { return c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\'; });
  if (plain) {
    line_.push_back('"');
    // Each unit is below 0x80 and becomes exactly one char, so the final size is known and the
    // narrowing loses nothing.
    const std::size_t at = line_.size();
    line_.resize(at + text.size());
    std::transform(text.begin(), text.end(), line_.begin() + static_cast<std::ptrdiff_t>(at),
                   [](char16_t c) { return static_cast<char>(c); });
    line_.push_back('"');
    return *this;
  }
  // The converted bytes need a buffer apart from line_, since the view of them must stay valid
  // while line_ grows.
  bytes_.clear();
  AppendUtf8(bytes_, text);
  return Name(std::string_view(bytes_));
}

JsonLine& JsonLine::Json(std::string_view json) {
  // Goes in unescaped and unchecked, so it must be one complete JSON value.
  line_ += json;
  return *this;
}

JsonLine& JsonLine::Bool(bool value) {
  line_ += value ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::Number(std::uint64_t value) {
  line_ += std::to_string(value);
  return *this;
}

JsonLine& JsonLine::BeginArray() {
  line_.push_back('[');
  first_ = true;
  return *this;
}

JsonLine& JsonLine::Item() {
  Separate();
  return *this;
}

JsonLine& JsonLine::EndArray() {
  line_.push_back(']');
  // The closed array is itself a member of what encloses it, so the next Key or Item needs a comma
  // even if the array was empty. This is why one flag serves any depth of nesting.
  first_ = false;
  return *this;
}

JsonLine& JsonLine::BeginObject() {
  line_.push_back('{');
  first_ = true;
  return *this;
}

JsonLine& JsonLine::EndObject() {
  line_.push_back('}');
  first_ = false;
  return *this;
}

}  // namespace velorin::cli

#pragma once
// velorin-cli's JSON output: one object per line, written into a buffer that serves
// every line, so a row costs no allocation. Texts are escaped as JSON asks (the quote,
// the backslash and control characters; everything else, UTF-8 included, as it is).
// A file name whose bytes are not valid UTF-8 cannot be a JSON string without losing
// bytes: it is written as {"bytes":"<base64 of the bytes>"} instead, so a script can
// tell every name apart and act on the exact path.
#include <cstdint>
#include <string>
#include <string_view>

namespace velorin::cli {

class JsonLine {
 public:
  // Starts a new line: "{".
  JsonLine& Begin();
  // Ends the line: "}\n"; the line is `text()` until the next Begin.
  JsonLine& End();
  const std::string& text() const { return line_; }

  // "key": then the value. Keys are Velorin's own and need no escaping.
  JsonLine& Key(std::string_view key);
  // A text that is valid UTF-8 (Velorin's own texts, the system's messages); invalid
  // bytes in it are each written as U+FFFD.
  JsonLine& Text(std::string_view utf8);
  // A name or path: a JSON string when its bytes are valid UTF-8, else the bytes form.
  JsonLine& Name(std::string_view bytes);
  // The same for engine text (UTF-16 that holds a name's bytes), converted in a buffer
  // that serves every call.
  JsonLine& Name(std::u16string_view text);
  // A value already written as JSON (AppendJsonName), for one that repeats line after line.
  JsonLine& Json(std::string_view json);
  JsonLine& Bool(bool value);
  JsonLine& Number(std::uint64_t value);
  // A list: Key("x").BeginArray(), then Item() before each value, then EndArray().
  JsonLine& BeginArray();
  JsonLine& Item();
  JsonLine& EndArray();
  // A nested object: Key("x").BeginObject() ... EndObject().
  JsonLine& BeginObject();
  JsonLine& EndObject();

 private:
  void Separate();

  std::string line_;
  std::string bytes_;  // a name's bytes, reused
  bool first_ = true;  // no member yet in the innermost object
};

// Appends `bytes` as a JSON string's content, escaped; false (and nothing appended) when
// they are not valid UTF-8.
bool AppendJsonEscaped(std::string& out, std::string_view bytes);
// Appends a name or path as JsonLine::Name writes it: a JSON string when its bytes are
// valid UTF-8, else the bytes form.
void AppendJsonName(std::string& out, std::string_view bytes);
// Appends the standard base64 form (with padding) of `bytes`.
void AppendBase64(std::string& out, std::string_view bytes);

}  // namespace velorin::cli

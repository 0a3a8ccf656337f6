/*
 * Writes a rename command as one line of text and reads it back, and also reads an older form that
 * starts with a double quote. The writer puts out the quoted name, an "E" with the extension
 * pattern, then one braced group per part. For reading, ReadCommandText picks the form and moves a
 * Reader cursor through the text; in the current form it then normalises the parts and derives the
 * pattern from them. The last two functions handle the "<<<" and ">>>" wrapper around a command. A
 * failed read can leave the command partly filled, so its result counts only when true is
 * returned.
 */
#include "engine/command_text.h"

#include <limits>

#include "engine/number_text.h"
#include "engine/pattern_matcher.h"

namespace velorin {
namespace {

// The escapes must match those SingleQuoted undoes. Escaping "&" as well keeps a typed "&quot;"
// intact: it is written as "&amp;quot;" and reads back as "&quot;" instead of a double quote.
void AppendQuoted(std::u16string& out, std::u16string_view text) {
  out.push_back(u'\'');
  for (char16_t c : text) {
    switch (c) {
      case u'\\': out += u"\\\\"; break;
      case u'\'': out += u"\\'"; break;
      case u'"': out += u"&quot;"; break;
      case u'&': out += u"&amp;"; break;
      default: out.push_back(c);
    }
  }
  out.push_back(u'\'');
}

// Placeholder Literals are not written; the reader puts them back by normalising.
bool IsPlaceholder(const NamePart& part) {
  return part.kind == NamePartKind::Literal && part.text.empty() && (part.unchanged || part.newText.empty());
}

void AppendPart(std::u16string& out, const NamePart& part) {
  out.push_back(u'{');
  switch (part.kind) {
    case NamePartKind::Literal:
      AppendQuoted(out, part.text);
      // The presence of a second string marks a change, even when it is empty: {'a'} keeps the
      // text, {'a' ''} clears it.
      if (!part.unchanged) {
        out.push_back(u' ');
        AppendQuoted(out, part.newText);
      }
      break;
    case NamePartKind::Number:
      out.push_back(u'#');
      // A cleared number has no use for padding or offset, so they are left out and come back as
      // defaults.
      if (part.clear) {
        out += u" X";
        break;
      }
      // Padding to 4 digits with an offset of 1 gives {# +0(4) +1}.
      if (part.zeros == ZerosMode::Pad) out += u" +0(" + DecimalText(part.width) + u")";
      if (part.zeros == ZerosMode::Strip) out += u" -0";
      if (part.offset > 0) out += u" +" + DecimalText(part.offset);
      // The minus sign comes from the number itself, so only the space is added.
      if (part.offset < 0) out += u" " + DecimalText(part.offset);
      break;
    case NamePartKind::Wild:
      out += PartPatternText(part);
      // Widths below 1 are written as a bare X, which reads back as width 0.
      if (part.truncate) out += part.width < 1 ? std::u16string(u" X") : u" X" + DecimalText(part.width);
      switch (part.caseChange) {
        case CaseChange::None: break;
        case CaseChange::Upper: out += u" U"; break;
        case CaseChange::Lower: out += u" L"; break;
        case CaseChange::Title: out += u" T"; break;
        case CaseChange::Camel: out += u" C"; break;
        case CaseChange::ExpandCamel: out += u" E"; break;
      }
      if (!part.find.empty()) {
        out.push_back(u' ');
        AppendQuoted(out, part.find);
        out.push_back(u' ');
        AppendQuoted(out, part.replace);
      }
      break;
  }
  out.push_back(u'}');
}

// Values are parsed as 64-bit; one outside the 32-bit range becomes the nearest limit instead of
// wrapping round.
std::int32_t ClampToInt32(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// The signs belong to words so that "-12" is read as one number.
bool IsWordChar(char16_t c) {
  return c == u'+' || c == u'-' || c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
         (c >= u'a' && c <= u'z');
}

// A cursor over the text with the reading steps shared by both forms.
class Reader {
 public:
  explicit Reader(std::u16string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  // NUL at the end could also be a character of the text, so PeekIs and Consume test the end
  // themselves.
  char16_t Peek() const { return AtEnd() ? u'\0' : text_[pos_]; }
  bool PeekIs(char16_t c) const { return !AtEnd() && text_[pos_] == c; }
  void Advance() { ++pos_; }
  void SkipSpaces() {
    while (PeekIs(u' ')) ++pos_;
  }
  bool Consume(char16_t c) {
    if (!PeekIs(c)) return false;
    ++pos_;
    return true;
  }

  // The longest run of word characters, or one other character; empty at the end.
  std::u16string_view Word() {
    const size_t start = pos_;
    if (AtEnd()) return {};
    // Taking one character here makes the cursor move on even at a space or bracket. Callers
    // therefore skip spaces first, or they would get the space as their word.
    if (!IsWordChar(text_[pos_])) return text_.substr(pos_++, 1);
    while (!AtEnd() && IsWordChar(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  // After the opening "'": up to the next "'" that is not part of an escape sequence.
  bool SingleQuoted(std::u16string& out) {
    out.clear();
    while (!AtEnd()) {
      const std::u16string_view rest = text_.substr(pos_);
      // The escaped backslash is tested first: in "a\\'" the two backslashes give one and the
      // quote then closes the string. A backslash before any other character is kept as it stands.
      if (rest.starts_with(u"\\\\")) {
        out.push_back(u'\\');
        pos_ += 2;
      } else if (rest.starts_with(u"\\'")) {
        out.push_back(u'\'');
        pos_ += 2;
      } else if (rest.starts_with(u"&quot;")) {
        out.push_back(u'"');
        pos_ += 6;
      } else if (rest.starts_with(u"&amp;")) {
        out.push_back(u'&');
        pos_ += 5;
      } else if (rest.front() == u'\'') {
        ++pos_;
        return true;
      } else {
        out.push_back(rest.front());
        ++pos_;
      }
    }
    return false;
  }

  // After the opening double quote: a backslash makes the next character literal.
  bool DoubleQuoted(std::u16string& out) {
    out.clear();
    while (!AtEnd()) {
      char16_t c = text_[pos_++];
      if (c == u'"') return true;
      if (c == u'\\') {
        // A backslash with nothing after it leaves the string unclosed.
        if (AtEnd()) return false;
        c = text_[pos_++];
      }
      out.push_back(c);
    }
    return false;
  }

  // A string in single or double quotes at the cursor.
  bool Quoted(std::u16string& out) {
    // Without an opening quote the cursor and `out` stay as they were.
    if (Consume(u'\'')) return SingleQuoted(out);
    if (Consume(u'"')) return DoubleQuoted(out);
    return false;
  }
  bool PeekQuote() const { return PeekIs(u'\'') || PeekIs(u'"'); }

  // "T" or "F" after optional spaces.
  bool Flag(bool& value) {
    SkipSpaces();
    if (Consume(u'T')) value = true;
    else if (Consume(u'F')) value = false;
    else return false;
    return true;
  }

  // The caller skips spaces before this call, as Word does not.
  std::int64_t WordValue() { return ParseNumber(Word()); }

 private:
  std::u16string_view text_;
  size_t pos_ = 0;
};

// Options may come in any order, and a repeated one replaces the earlier value. The first
// character that is not a sign ends the list, and ReadPart then insists on the closing brace.
bool ReadNumber(Reader& r, NamePart& part) {
  part.kind = NamePartKind::Number;
  r.SkipSpaces();
  // Nothing may follow X but spaces and the brace.
  if (r.Consume(u'X')) {
    part.clear = true;
    return true;
  }
  for (;;) {
    r.SkipSpaces();
    if (r.Consume(u'-')) {
      r.SkipSpaces();
      // A 0 right after the sign selects the zeros mode, so an offset cannot start with 0: in
      // "-05" the 5 is left over and the part is refused.
      if (r.Consume(u'0')) {
        part.zeros = ZerosMode::Strip;
        part.width = 0;  // the pad width means nothing without padding
      } else {
        // The sign is already consumed, so the word holds the magnitude and is negated here.
        part.offset = -r.WordValue();
      }
    } else if (r.Consume(u'+')) {
      r.SkipSpaces();
      if (r.Consume(u'0')) {
        r.SkipSpaces();
        if (!r.Consume(u'(')) return false;
        r.SkipSpaces();
        part.zeros = ZerosMode::Pad;
        part.width = ClampToInt32(r.WordValue());
        r.SkipSpaces();
        if (!r.Consume(u')')) return false;
      } else {
        part.offset = r.WordValue();
      }
    } else {
      return true;
    }
  }
}

bool ReadWild(Reader& r, NamePart& part) {
  part.kind = NamePartKind::Wild;
  part.fixedLength = true;
  for (;;) {
    r.SkipSpaces();
    if (r.Consume(u'?')) {
      // Counting stops at the limit, since going past it would overflow a signed integer.
      if (part.minChars < std::numeric_limits<std::int32_t>::max()) ++part.minChars;
    } else if (r.Consume(u'*')) {
      part.fixedLength = false;
    } else {
      break;
    }
  }
  if (r.Consume(u'X')) {
    part.truncate = true;
    part.width = 0;
    r.SkipSpaces();
    // Without digits the width stays 0, the form AppendPart writes for it.
    if (r.Peek() >= u'0' && r.Peek() <= u'9') part.width = ClampToInt32(r.WordValue());
    r.SkipSpaces();
  }
  switch (r.Peek()) {
    case u'U':
      part.caseChange = CaseChange::Upper;
      r.Advance();
      break;
    case u'L':
      part.caseChange = CaseChange::Lower;
      r.Advance();
      break;
    case u'T':
      part.caseChange = CaseChange::Title;
      r.Advance();
      break;
    case u'C':
      part.caseChange = CaseChange::Camel;
      r.Advance();
      break;
    case u'E':
      part.caseChange = CaseChange::ExpandCamel;
      r.Advance();
      break;
    default: break;
  }
  r.SkipSpaces();
  if (r.PeekQuote()) {
    if (!r.Quoted(part.find)) return false;
    r.SkipSpaces();
    // The replacement may be missing and is then left empty.
    if (r.PeekQuote() && !r.Quoted(part.replace)) return false;
  }
  if (part.find.empty()) part.replace.clear();  // a replacement without a find does nothing
  return true;
}

// Reads one braced part into a fresh NamePart. The first character after the brace chooses the
// kind: a single quote, "#", or a wildcard. On failure `part` may hold half-read values.
bool ReadPart(Reader& r, NamePart& part) {
  part = NamePart{};
  // The result can be ignored because ReadCommandText has already seen the brace.
  r.Consume(u'{');
  r.SkipSpaces();
  bool ok = false;
  if (r.Consume(u'\'')) {
    part.kind = NamePartKind::Literal;
    part.unchanged = true;
    ok = r.SingleQuoted(part.text);
    r.SkipSpaces();
    if (ok && r.PeekQuote()) {
      ok = r.Quoted(part.newText);
      // A second string, empty or not, turns the Literal into a changed one.
      part.unchanged = false;
    }
  } else if (r.Consume(u'#')) {
    ok = ReadNumber(r, part);
  } else if (r.PeekIs(u'*') || r.PeekIs(u'?')) {
    ok = ReadWild(r, part);
  }
  if (!ok) return false;
  r.SkipSpaces();
  return r.Consume(u'}');
}

// The older form uses whole lower-case words here, with "x" for no change, where the current form
// uses one capital letter or none.
bool ReadCaseWord(Reader& r, CaseChange& value) {
  r.SkipSpaces();
  const std::u16string_view w = r.Word();
  if (w == u"x") value = CaseChange::None;
  else if (w == u"u") value = CaseChange::Upper;
  else if (w == u"l") value = CaseChange::Lower;
  else if (w == u"t") value = CaseChange::Title;
  else if (w == u"c") value = CaseChange::Camel;
  else if (w == u"e") value = CaseChange::ExpandCamel;
  else return false;
  return true;
}

// Fields of the older form are positional and none may be left out. "num 4 F + 1" gives width 4,
// not cleared, padded, offset 1.
bool ReadOlderPart(Reader& r, NamePart& part) {
  part = NamePart{};
  r.SkipSpaces();
  const std::u16string_view keyword = r.Word();
  if (keyword == u"lit") {
    part.kind = NamePartKind::Literal;
    r.SkipSpaces();
    if (!r.Quoted(part.text)) return false;
    r.SkipSpaces();
    if (!r.Quoted(part.newText)) return false;
    return r.Flag(part.unchanged);
  }
  if (keyword == u"num") {
    part.kind = NamePartKind::Number;
    r.SkipSpaces();
    part.width = ClampToInt32(r.WordValue());
    if (!r.Flag(part.clear)) return false;
    r.SkipSpaces();
    // The sign must stand alone: "+1" would be read as one word and refused.
    const std::u16string_view zeros = r.Word();
    if (zeros == u"x") part.zeros = ZerosMode::Keep;
    else if (zeros == u"+") part.zeros = ZerosMode::Pad;
    else if (zeros == u"-") part.zeros = ZerosMode::Strip;
    else return false;
    r.SkipSpaces();
    part.offset = r.WordValue();
    return true;
  }
  if (keyword == u"wld" || keyword == u"wild") {
    part.kind = NamePartKind::Wild;
    r.SkipSpaces();
    part.width = ClampToInt32(r.WordValue());
    if (!r.Flag(part.truncate)) return false;
    if (keyword == u"wld") {
      bool spaceToNothing = false;
      if (!r.Flag(spaceToNothing)) return false;
      // This flag stands for a find and replace that turns spaces into nothing, so `replace` stays
      // empty.
      if (spaceToNothing) part.find = u" ";
      return ReadCaseWord(r, part.caseChange);
    }
    r.SkipSpaces();
    if (!r.Quoted(part.find)) return false;
    r.SkipSpaces();
    if (!r.Quoted(part.replace)) return false;
    if (!ReadCaseWord(r, part.caseChange)) return false;
    r.SkipSpaces();
    const std::int64_t minChars = r.WordValue();
    if (!r.Flag(part.fixedLength)) return false;
    // A negative count, or a fixed run of no characters, has no form in the current text.
    if (minChars < 0 || minChars > std::numeric_limits<std::int32_t>::max()) return false;
    // Zero characters are accepted only for a run of open length.
    if (minChars == 0 && part.fixedLength) return false;
    part.minChars = static_cast<std::int32_t>(minChars);
    return true;
  }
  return false;
}

// Unlike the current form, the pattern is taken from the text as written, and the parts are not
// normalised. At least one part is needed, since an empty pair of braces fails in ReadOlderPart.
bool ReadOlderForm(Reader& r, RenameCommand& command) {
  if (!r.Quoted(command.name)) return false;
  r.SkipSpaces();
  if (!r.Quoted(command.pattern)) return false;
  // The value is not used, but it must be read to reach the next flag.
  bool ignored = false;
  if (!r.Flag(ignored)) return false;
  if (!r.Flag(command.allowExtensionChanges)) return false;
  r.SkipSpaces();
  if (r.Word() != u"{") return false;
  for (;;) {
    NamePart part;
    if (!ReadOlderPart(r, part)) return false;
    command.parts.push_back(std::move(part));
    r.SkipSpaces();
    const std::u16string_view separator = r.Word();
    if (separator == u"}") break;
    if (separator != u",") return false;
  }
  r.SkipSpaces();
  // Text after the closing brace makes the whole command invalid.
  return r.AtEnd();
}

}  // namespace

// Returns what the pattern has beyond its parts. With parts giving "a.*" and the pattern
// "a.*.tar.gz" the result is ".tar.gz", where the last dot alone would give ".gz". That dot is
// used only when the pattern does not start with the parts' pattern.
std::u16string ExtensionPatternOf(const Selector& selector) {
  if (selector.allowExtensionChanges) return {};
  const std::u16string partsPattern = PatternFromParts(selector.parts);
  if (selector.pattern.starts_with(partsPattern)) return selector.pattern.substr(partsPattern.size());
  const size_t dot = selector.pattern.rfind(u'.');
  return dot == std::u16string::npos ? std::u16string() : selector.pattern.substr(dot);
}

std::u16string WriteCommandText(const RenameCommand& command) {
  std::u16string out;
  // Adds a space only after earlier output, so a command without a name does not start with one.
  const auto separate = [&out] {
    if (!out.empty()) out.push_back(u' ');
  };
  if (!command.name.empty()) AppendQuoted(out, command.name);
  if (!command.allowExtensionChanges) {
    separate();
    out += u"E ";
    // The quotes are written even for an empty extension, because the reader requires a string
    // after E.
    AppendQuoted(out, ExtensionPatternOf(command));
  }
  bool wrotePart = false;
  for (const NamePart& part : command.parts) {
    if (IsPlaceholder(part)) continue;
    separate();
    AppendPart(out, part);
    wrotePart = true;
  }
  // A text needs one part to be read back: a command of placeholders alone keeps one.
  if (!wrotePart) {
    separate();
    out += u"{''}";
  }
  return out;
}

bool ReadCommandText(std::u16string_view text, RenameCommand& command) {
  command = RenameCommand{};
  Reader r(text);
  r.SkipSpaces();
  if (r.Consume(u'"')) {
    // The older form starts with the name in double quotes; step back onto the quote.
    Reader older(text);
    older.SkipSpaces();
    return ReadOlderForm(older, command);
  }
  // Extension changes are allowed unless an E says otherwise, so this replaces the default before
  // the loop.
  command.allowExtensionChanges = true;
  std::u16string extension;
  // The name and the E group may come in either order, and both are optional; when one is
  // repeated, the last wins.
  for (;;) {
    r.SkipSpaces();
    if (r.Consume(u'\'')) {
      if (!r.SingleQuoted(command.name)) return false;
    } else if (r.PeekIs(u'E')) {
      // The whole word is skipped, so any word that begins with E is taken as this marker.
      r.Word();
      command.allowExtensionChanges = false;
      r.SkipSpaces();
      if (!r.Quoted(extension)) return false;
    } else if (r.PeekIs(u'{')) {
      break;
    } else {
      // A text that ends before its first "{" also fails here.
      return false;
    }
  }
  for (;;) {
    r.SkipSpaces();
    if (r.AtEnd()) break;
    if (!r.PeekIs(u'{')) return false;
    NamePart part;
    if (!ReadPart(r, part)) return false;
    // Placeholders are dropped here and put back by normalising, so that a command
    // reads the same as its written form.
    if (!IsPlaceholder(part)) command.parts.push_back(std::move(part));
  }
  NormaliseParts(command.parts);
  // The pattern is not stored in this form. It is built after normalising so that it matches the
  // final parts: a lone "*" with extension ".txt" gives "*.txt".
  command.pattern = PatternFromParts(command.parts) + extension;
  return true;
}

// An opening mark without a usable closing mark gives an empty result, even when the wrapper is
// optional.
std::u16string ExtractCommandText(std::u16string_view text, bool wrapperRequired) {
  std::u16string result;
  const size_t open = text.find(u"<<<");
  if (open != std::u16string_view::npos) {
    const size_t close = text.find(u">>>");
    // At least one character must lie between the marks: "<<<a>>>" has them at 0 and 4 and gives
    // "a", while "<<<>>>" gives nothing.
    if (close != std::u16string_view::npos && close >= open + 4) result.assign(text.substr(open + 3, close - open - 3));
  } else if (!wrapperRequired) {
    result.assign(text);
  }
  // Line breaks are removed everywhere, also inside quoted strings, so a command wrapped over
  // several lines becomes one line.
  std::erase_if(result, [](char16_t c) { return c == u'\n' || c == u'\r'; });
  return result;
}

std::u16string ClipboardCommandText(const RenameCommand& command) {
  // The inner spaces do no harm on the way back, as ReadCommandText skips spaces at both ends.
  return u"<<< " + WriteCommandText(command) + u" >>>";
}

}  // namespace velorin

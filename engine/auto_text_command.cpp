/*
 * Reads the "<...>" commands inside a new text and works out the text that sizes, folders, name
 * parts, numbers and tag values contribute to a name. ParseAutoTextCommand cuts out one command,
 * picks a parser by its first character and returns a command or an error, together with the
 * position where scanning goes on. CheckNewText and ContentReadBy walk a whole text with it, one
 * to find the first error, the other to learn which file data the commands need. The text
 * functions at the end work from values already parsed. No function here keeps state between
 * calls.
 */
#include "engine/auto_text_command.h"

#include <algorithm>

#include "engine/decimal_text.h"
#include "engine/engine_strings.h"
#include "engine/number_text.h"
#include "platform/text_format.h"

namespace velorin {

namespace {

namespace es = engine_string;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Changes ASCII letters only, so the command letters read the same under any CaseRules.
char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; }

AutoTextError Error(int message) { return {message, std::u16string(EngineString(message))}; }

// Reading one command's text; `At` gives 0 past its end, as a terminator would.
class CommandReader {
 public:
  explicit CommandReader(std::u16string_view text) : text_(text) {}

  char16_t At(size_t i) const { return i < text_.size() ? text_[i] : u'\0'; }
  bool Closed() const { return !text_.empty() && text_.back() == u'>'; }
  // The text between `from` and the closing ">".
  std::u16string_view Body(size_t from) const {
    // Needs a non-empty text, since size() - 1 would wrap; callers test Closed() first.
    const size_t end = text_.size() - 1;
    return from < end ? text_.substr(from, end - from) : std::u16string_view();
  }
  // Digits from `i`; moves `i` past them.
  std::u16string_view Digits(size_t& i) const {
    const size_t from = i;
    while (IsDigit(At(i))) ++i;
    // substr throws when its start lies past the end, hence the clamp. Without a digit at `i` the
    // view is empty and `i` stays where it was.
    return text_.substr(from < text_.size() ? from : text_.size(), i - from);
  }

 private:
  std::u16string_view text_;
};

// A width above the cap is lowered to it, not refused; the comparison is done in 64 bits, before
// narrowing.
std::int32_t CappedValue(std::u16string_view digits, std::int32_t cap) {
  const std::int64_t value = ParseNumber(digits);
  return value > cap ? cap : static_cast<std::int32_t>(value);
}

// `end` is set on failure too, so a caller can go on behind a faulty command.
ParsedCommand Fail(size_t end, int message) { return {end, std::nullopt, Error(message)}; }
ParsedCommand Done(size_t end, AutoTextCommand command) { return {end, std::move(command), {}}; }

ParsedCommand ParseTime(const CommandReader& r, size_t end, AutoTextCommandKind kind) {
  AutoTextCommand command;
  command.kind = kind;
  // A bare "<d>" stands for yyyymmdd, which converts to "%Y%m%d".
  if (r.At(1) == u'>') {
    command.timeFormat = ConvertDateFormat(u"yyyymmdd");
    return Done(end, std::move(command));
  }
  if (r.At(1) != u':') return Fail(end, es::kBadDateCommand);
  if (!r.Closed()) return Fail(end, es::kNoClosingBracket);
  const std::u16string_view format = r.Body(2);
  if (format.empty()) return Fail(end, es::kBadDateCommand);
  command.timeFormat = ConvertDateFormat(format);
  return Done(end, std::move(command));
}

ParsedCommand ParseSize(const CommandReader& r, size_t end) {
  AutoTextCommand command;
  command.kind = AutoTextCommandKind::Size;
  if (r.At(1) == u'>') return Done(end, std::move(command));
  if (r.At(1) != u':') return Fail(end, es::kBadSizeCommand);
  size_t i = 2;
  command.width = CappedValue(r.Digits(i), kMaxNumberWidth);
  // The unit letter is optional: "<s:5>" ends here with the command's default unit.
  if (r.At(i) == u'>') return Done(end, std::move(command));
  switch (AsciiUpper(r.At(i))) {
    case u'K':
    case u'B': command.sizeUnit = SizeUnit::Kilobytes; break;
    case u'M': command.sizeUnit = SizeUnit::Megabytes; break;
    case u'G': command.sizeUnit = SizeUnit::Gigabytes; break;
    case u'A': command.sizeUnit = SizeUnit::Automatic; break;
    default: return Fail(end, es::kBadSizeCommand);
  }
  if (r.At(i + 1) != u'>') return Fail(end, es::kBadSizeCommand);
  return Done(end, std::move(command));
}

ParsedCommand ParseFolder(const CommandReader& r, size_t end) {
  // 0 means the text ran out after the letter, which gets a different message from a wrong
  // character such as in "<fx>".
  if (r.At(1) == u'\0') return Fail(end, es::kNoClosingBracket);
  if (r.At(1) != u'>') return Fail(end, es::kBadFolderCommand);
  AutoTextCommand command;
  command.kind = AutoTextCommandKind::FolderName;
  return Done(end, std::move(command));
}

ParsedCommand ParseMp3(const CommandReader& r, size_t end, const CaseRules& rules) {
  if (AsciiUpper(r.At(1)) != u'P' || r.At(2) != u'3' || r.At(3) != u':') return Fail(end, es::kBadMp3Command);
  if (!r.Closed()) return Fail(end, es::kNoClosingBracket);
  const std::u16string_view name = r.Body(4);
  if (name.empty()) return Fail(end, es::kBadMp3Command);
  // Tag names are matched whole after lower-casing under the caller's rules, so the entries of
  // kMp3TagNames must be lower case to be found.
  const std::u16string lower = rules.Lower(name);
  for (size_t slot = 0; slot < kMp3TagNames.size(); ++slot) {
    if (lower == kMp3TagNames[slot]) {
      AutoTextCommand command;
      command.kind = AutoTextCommandKind::Mp3Tag;
      command.tagSlot = static_cast<std::int32_t>(slot);
      // Keeps the name as typed, not the lower-cased form used for the lookup.
      command.tagName = name;
      return Done(end, std::move(command));
    }
  }
  const std::u16string text = FormatMessageText(EngineString(es::kUnknownMp3Tag), {std::u16string(name)});
  return {end, std::nullopt, {es::kUnknownMp3Tag, text}};
}

ParsedCommand ParseNamePart(const CommandReader& r, size_t end) {
  if (r.At(1) != u':') return Fail(end, es::kBadNamePartCommand);
  size_t i = 2;
  const std::u16string_view digits = r.Digits(i);
  if (digits.empty() || r.At(i) != u'>') return Fail(end, es::kBadNamePartCommand);
  const std::int64_t k = ParseNumber(digits);
  // An index that is too large is an error here, unlike a width, which is capped. "<n:0>" does
  // parse, and NamePartText gives it an empty text.
  if (k > kMaxNamePartIndex) return Fail(end, es::kBadNamePartCommand);
  AutoTextCommand command;
  command.kind = AutoTextCommandKind::NamePart;
  command.namePart = static_cast<std::int32_t>(k);
  return Done(end, std::move(command));
}

// Reads start, step, width and the folder letter in that fixed order; all but the start may be
// absent. "<1,5:3f>" gives start 1, step 5, width 3 and counting per folder. The caller has
// already seen a digit, so the start is never empty.
ParsedCommand ParseNumberCommand(const CommandReader& r, size_t end) {
  AutoTextCommand command;
  command.kind = AutoTextCommandKind::Number;
  size_t i = 0;
  command.start = r.Digits(i);
  if (r.At(i) == u',') {
    ++i;
    const std::u16string_view step = r.Digits(i);
    if (step.empty()) return Fail(end, es::kBadNumberCommand);
    command.step = step;
  }
  if (r.At(i) == u':') {
    ++i;
    const std::u16string_view width = r.Digits(i);
    if (width.empty()) return Fail(end, es::kBadNumberCommand);
    command.width = CappedValue(width, kMaxNumberWidth);
  }
  if (AsciiUpper(r.At(i)) == u'F') {
    command.perFolder = true;
    ++i;
  }
  if (r.At(i) == u'\0') return Fail(end, es::kNoClosingBracket);
  if (r.At(i) != u'>') return Fail(end, es::kBadNumberCommand);
  return Done(end, std::move(command));
}

// A word of a date format and the conversion that replaces it. Since the first match wins, a word
// must stand before any shorter one that begins it: with "m" ahead of "min", minutes would turn
// into a month.
struct DateToken {
  std::u16string_view token;
  std::u16string_view conversion;
};

// Tried in this order at each position.
constexpr DateToken kDateTokens[] = {
    {u"timehms", u"%H%M%S"}, {u"time", u"%H%M"}, {u"hour", u"%H"}, {u"min", u"%M"}, {u"sec", u"%S"}, {u"yyyy", u"%Y"},
    {u"month", u"%B"},       {u"day", u"%A"},    {u"mmm", u"%b"},  {u"ddd", u"%a"}, {u"yy", u"%y"},  {u"mm", u"%m"},
    {u"dd", u"%d"},          {u"y", u"%#Y"},     {u"m", u"%#m"},   {u"d", u"%#d"},
};

// Leaves out "<" and ">", which have a meaning in new text; each caller deals with them itself.
bool NeverInName(char16_t c) {
  switch (c) {
    case u'"':
    case u'*':
    case u'/':
    case u':':
    case u'?':
    case u'\\':
    case u'|':
    case u'\0': return true;
    default: return false;
  }
}

}  // namespace

// The command runs to the first ">" (included) or up to the next "<" (left out). In "a<d:yy<n:1>"
// with position 2, `end` is 6: the first command is reported as unclosed and scanning resumes at
// the second "<". `end` is never before the clamped position.
ParsedCommand ParseAutoTextCommand(std::u16string_view text, size_t position, const CaseRules& rules) {
  if (position > text.size()) position = text.size();
  size_t end = position;
  while (end < text.size() && text[end] != u'>' && text[end] != u'<') ++end;
  if (end < text.size() && text[end] == u'>') ++end;
  const CommandReader r(text.substr(position, end - position));
  const char16_t first = r.At(0);
  if (IsDigit(first)) return ParseNumberCommand(r, end);
  switch (AsciiUpper(first)) {
    case u'D': return ParseTime(r, end, AutoTextCommandKind::ModifiedTime);
    case u'C': return ParseTime(r, end, AutoTextCommandKind::CreatedTime);
    case u'P': return ParseTime(r, end, AutoTextCommandKind::PhotoTime);
    case u'S': return ParseSize(r, end);
    case u'F': return ParseFolder(r, end);
    case u'M': return ParseMp3(r, end, rules);
    case u'N': return ParseNamePart(r, end);
    default: return Fail(end, es::kStrayOpenBracket);
  }
}

// Turns "yyyy-mm-dd" into "%Y-%m-%d" and "hour:min" into "%H%M", the colon being dropped. Matching
// is case-sensitive and also hits inside other words, so the "d" of "and" becomes a day number.
std::u16string ConvertDateFormat(std::u16string_view format) {
  std::u16string out;
  size_t i = 0;
  while (i < format.size()) {
    bool matched = false;
    for (const DateToken& t : kDateTokens) {
      if (format.substr(i, t.token.size()) == t.token) {
        out += t.conversion;
        i += t.token.size();
        matched = true;
        break;
      }
    }
    if (matched) continue;
    const char16_t c = format[i++];
    // Dropping a typed "%" means that only conversions from the table reach the result.
    if (c == u'%' || c == u'<' || c == u'>' || NeverInName(c)) continue;
    out.push_back(c);
  }
  return out;
}

// Returns the first error from the left, or nothing when the text is acceptable.
std::optional<AutoTextError> CheckNewText(std::u16string_view newText, const CaseRules& rules) {
  size_t i = 0;
  while (i < newText.size()) {
    const char16_t c = newText[i];
    if (NeverInName(c)) return Error(es::kBadFileNameCharacters);
    if (c == u'>') return Error(es::kStrayCloseBracket);
    if (c != u'<') {
      ++i;
      continue;
    }
    ParsedCommand parsed = ParseAutoTextCommand(newText, i + 1, rules);
    if (!parsed.command) return std::move(parsed.error);
    // Jumps over the whole command, so the ":" in "<d:yy>" is not taken for a forbidden character.
    i = parsed.end;
  }
  return std::nullopt;
}

std::optional<AutoTextError> CheckReplaceText(std::u16string_view text) {
  for (char16_t c : text) {
    // Both brackets are refused because commands are not read in this text.
    if (NeverInName(c) || c == u'<' || c == u'>') return Error(es::kBadFileNameCharacters);
  }
  return std::nullopt;
}

FileContentUse ContentReadBy(std::u16string_view newText, const CaseRules& rules) {
  FileContentUse use;
  size_t i = 0;
  while (i < newText.size()) {
    if (newText[i] != u'<') {
      ++i;
      continue;
    }
    const ParsedCommand parsed = ParseAutoTextCommand(newText, i + 1, rules);
    // A command that does not parse asks for no data and is passed over.
    if (parsed.command) {
      use.tags |= parsed.command->kind == AutoTextCommandKind::Mp3Tag;
      use.photoTime |= parsed.command->kind == AutoTextCommandKind::PhotoTime;
      const AutoTextCommandKind kind = parsed.command->kind;
      use.attributes |= kind == AutoTextCommandKind::Size || kind == AutoTextCommandKind::ModifiedTime ||
                        kind == AutoTextCommandKind::CreatedTime;
    }
    i = std::max(parsed.end, i + 1);
  }
  return use;
}

// Looks only for "<" followed by a digit, without parsing, so an unfinished "<1" counts too.
bool UsesAutoNumber(std::u16string_view newText) {
  for (size_t i = 0; i + 1 < newText.size(); ++i) {
    if (newText[i] == u'<' && IsDigit(newText[i + 1])) return true;
  }
  return false;
}

std::u16string SizeText(std::uint64_t size, SizeUnit unit, std::int32_t width) {
  // Rounded up without adding first, so sizes near 2^64 do not wrap.
  const auto units = [size](int shift) {
    const std::uint64_t whole = size >> shift;
    // Any remainder adds one unit: 1025 bytes are 2 kilobytes, 1024 are 1, and 0 stays 0.
    return whole + ((size & ((std::uint64_t{1} << shift) - 1)) != 0 ? 1 : 0);
  };
  std::u16string_view letter;
  if (unit == SizeUnit::Automatic) {
    // Replaces Automatic by a real unit before it is used as an index. 1023 bytes stay bytes,
    // while 1048575 is still shown in kilobytes, rounded up to 1024.
    unit = size <= 1023         ? SizeUnit::Bytes
           : size <= 1048575    ? SizeUnit::Kilobytes
           : size <= 1073741823 ? SizeUnit::Megabytes
                                : SizeUnit::Gigabytes;
    constexpr std::u16string_view kLetters[] = {u"B", u"K", u"M", u"G"};
    // Relies on SizeUnit numbering Bytes, Kilobytes, Megabytes and Gigabytes from 0 in this order.
    letter = kLetters[static_cast<size_t>(unit)];
  }
  std::uint64_t value = size;
  if (unit == SizeUnit::Kilobytes) value = units(10);
  if (unit == SizeUnit::Megabytes) value = units(20);
  if (unit == SizeUnit::Gigabytes) value = units(30);
  const std::int32_t w = width < 0 ? 0 : (width > kMaxNumberWidth ? kMaxNumberWidth : width);
  // The letter follows the padding, so the width covers the digits alone; a unit that was asked
  // for explicitly shows no letter.
  return PadDecimal(FormatNumber(value, 1), static_cast<size_t>(w)) + std::u16string(letter);
}

// "/a/b/" gives "b". The root "/" is empty once its slash is removed and gives an empty name, as
// does a path without any slash.
std::u16string FolderNameOf(std::u16string_view folderPath) {
  if (!folderPath.empty() && folderPath.back() == u'/') folderPath.remove_suffix(1);
  const size_t slash = folderPath.rfind(u'/');
  if (slash == std::u16string_view::npos) return {};
  return std::u16string(folderPath.substr(slash + 1));
}

// Counts captures from 1; a `k` of 0 or less, or beyond the last capture, gives an empty text.
std::u16string NamePartText(std::span<const Capture> captures, std::int32_t k) {
  if (k <= 0) return {};
  std::int32_t n = 0;
  for (const Capture& capture : captures) {
    // An empty Literal takes no number: with an empty Literal, a Wild and a Number, `k` = 1 is the
    // Wild and 2 the Number.
    if (capture.part && capture.part->kind == NamePartKind::Literal && capture.part->text.empty()) continue;
    if (++n == k) return capture.text;
  }
  return {};
}

// The number is start + step * index, so index 0 gives the start itself, and start 1, step 5,
// index 2 gives 11.
std::u16string AutoNumberText(const AutoTextCommand& command, std::int64_t index) {
  const size_t width = static_cast<size_t>(command.width < 0 ? 0 : command.width);
  const std::uint64_t count = index < 0 ? 0 : static_cast<std::uint64_t>(index);
  // Plain 64-bit arithmetic while it cannot overflow; decimal text beyond that.
  if (command.start.size() <= 18 && command.step.size() <= 18) {
    // At most 18 digits stay below 10^18, which fits a signed 64-bit value.
    const auto start = static_cast<std::uint64_t>(ParseNumber(command.start));
    const auto step = static_cast<std::uint64_t>(ParseNumber(command.step));
    std::uint64_t product = 0;
    std::uint64_t sum = 0;
    // The product can still overflow with a large step and index; the decimal path below then
    // takes over.
    if (!__builtin_mul_overflow(step, count, &product) && !__builtin_add_overflow(start, product, &sum)) {
      return PadDecimal(FormatNumber(sum, 1), width);
    }
  }
  return PadDecimal(MultiplyAddDecimal(command.start, command.step, index), width);
}

// Replaces "/", which would split the name into folders, and drops 0, which would end it. Other
// characters stay, even those that NeverInName refuses in typed text.
std::u16string NameSafeTagValue(std::u16string_view value) {
  std::u16string out;
  out.reserve(value.size());
  for (char16_t c : value) {
    if (c == u'\0') continue;
    out.push_back(c == u'/' ? u'_' : c);
  }
  return out;
}

}  // namespace velorin

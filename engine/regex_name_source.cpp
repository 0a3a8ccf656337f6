/*
 * Compiles a pattern and its replacement once, then builds a new name for each file. Create cuts
 * the replacement into pieces of text or group numbers and rejects what it cannot read; NewNameOf
 * steps through the matches with Match, copies the stretches between them and lets
 * AppendReplacement add the pieces. The match data in Compiled is shared state: a call of Match
 * overwrites the offsets, so AppendReplacement has to run before the next one, and one object
 * cannot serve two threads at the same time.
 */
#include "engine/regex_name_source.h"

// Must come before the include: it selects PCRE2's 16-bit functions, whose offsets count the same
// units as a u16string_view.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/utf.h"

namespace velorin {

namespace {

// The pointer carries no length and need not end in a zero, so callers pass the size along or, for
// the lookup by name, hand in a std::u16string.
PCRE2_SPTR Units(std::u16string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

std::u16string ErrorText(int code) {
  std::array<PCRE2_UCHAR, 256> buffer{};
  const int length = pcre2_get_error_message(code, buffer.data(), buffer.size());
  if (length < 0) return u"unknown error " + Utf8ToUtf16(std::to_string(code));
  return std::u16string(reinterpret_cast<const char16_t*>(buffer.data()), static_cast<std::size_t>(length));
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsNameStart(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
bool IsNameCharacter(char16_t c) { return IsNameStart(c) || IsDigit(c); }

// Expects digits only. Stopping early keeps a long digit string from overflowing: "99999999999"
// returns 65536 at its fifth digit, and Create then rejects it as a group the pattern lacks.
std::int32_t DigitsValue(std::u16string_view digits) {
  std::int32_t value = 0;
  for (char16_t c : digits) {
    value = value * 10 + (c - u'0');
    if (value > 65535) return 65536;  // beyond any group PCRE2 can number
  }
  return value;
}

// Where the auto-text command that starts at `lessThan` ends, as reading the command
// decides it: after the first ">", or before the next "<", or at the end.
std::size_t CommandEnd(std::u16string_view text, std::size_t lessThan) {
  // From the first "<", "<a>b" ends at 3, while "<a<b>" ends at 2, so that the second "<" starts a
  // command of its own.
  for (std::size_t i = lessThan + 1; i < text.size(); ++i) {
    if (text[i] == u'>') return i + 1;
    if (text[i] == u'<') return i;
  }
  return text.size();
}

// The length of the character at `i`: a surrogate pair is one character in UTF mode.
std::size_t CharacterLength(std::u16string_view text, std::size_t i) {
  const bool pair =
      i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
  return pair ? 2 : 1;
}

// Each capture handed to auto text points to this part, so it has to outlive the sources that hold
// such captures.
const NamePart kGroupPart = NamePart::Wild();

}  // namespace

// Owns the PCRE2 objects, so copying is deleted to prevent freeing them twice. PCRE2's free
// functions accept null, which lets Create return early with only some of the members filled.
struct RegexNameSource::Compiled {
  pcre2_code* code = nullptr;
  // Holds the offsets of the latest match, or of the latest attempt.
  pcre2_match_data* matchData = nullptr;
  pcre2_match_context* matchContext = nullptr;
  pcre2_jit_stack* jitStack = nullptr;
  // The highest group number in the pattern; group 0, the whole match, is not counted.
  std::uint32_t groupCount = 0;

  Compiled() = default;
  Compiled(const Compiled&) = delete;
  Compiled& operator=(const Compiled&) = delete;
  ~Compiled() {
    pcre2_jit_stack_free(jitStack);
    pcre2_match_context_free(matchContext);
    pcre2_match_data_free(matchData);
    pcre2_code_free(code);
  }
};

std::unique_ptr<RegexNameSource> RegexNameSource::Create(std::u16string_view pattern, std::u16string_view replacement,
                                                         RegexOptions options, RegexError& error) {
  auto compiled = std::make_unique<Compiled>();
  // \C could end a group inside a surrogate pair and so split a character of the name.
  const std::uint32_t flags =
      PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C | (options.ignoreCase ? PCRE2_CASELESS : 0u);
  int code = 0;
  PCRE2_SIZE offset = 0;
  compiled->code = pcre2_compile(Units(pattern), pattern.size(), flags, &code, &offset, nullptr);
  if (!compiled->code) {
    error = {false, offset, ErrorText(code)};
    return nullptr;
  }
  // Without JIT support matching is slower, not different.
  pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE);
  pcre2_pattern_info(compiled->code, PCRE2_INFO_CAPTURECOUNT, &compiled->groupCount);
  // Made from the compiled pattern, so there is an offset pair for every group and pcre2_match
  // does not return 0 for lack of room.
  compiled->matchData = pcre2_match_data_create_from_pattern(compiled->code, nullptr);
  compiled->matchContext = pcre2_match_context_create(nullptr);
  // The stack for JIT matching starts at 32 KiB and may grow to 1 MiB.
  compiled->jitStack = pcre2_jit_stack_create(std::size_t{32} << 10, std::size_t{1} << 20, nullptr);
  if (!compiled->matchData || !compiled->matchContext || !compiled->jitStack) {
    error = {false, 0, ErrorText(PCRE2_ERROR_NOMEMORY)};
    return nullptr;
  }
  pcre2_set_match_limit(compiled->matchContext, kRegexMatchLimit);
  // With a null callback PCRE2 takes the last argument as the stack itself, so the stack must live
  // as long as the context is used for matching.
  pcre2_jit_stack_assign(compiled->matchContext, nullptr, compiled->jitStack);

  // The last piece is always a text piece: the list starts with one, and addGroup puts a fresh one
  // after each group. That is why the loop may append to pieces.back() freely. "a$1b" becomes "a",
  // group 1, "b".
  std::vector<Piece> pieces(1);
  const auto fail = [&](std::size_t at, std::u16string message) {
    error = {true, at, std::move(message)};
    return nullptr;
  };
  const auto addGroup = [&](std::int32_t group) {
    pieces.push_back({{}, group, false});
    pieces.emplace_back();
  };
  std::size_t i = 0;
  while (i < replacement.size()) {
    const char16_t c = replacement[i];
    if (c == u'<') {
      // An auto-text command is copied whole: a "$" inside it is the command's own.
      const std::size_t end = CommandEnd(replacement, i);
      pieces.back().text.append(replacement.substr(i, end - i));
      // Marks the whole piece, including plain text before and after the command: "x<n>y" stays
      // one piece and is expanded in one go.
      pieces.back().autoText = true;
      i = end;
      continue;
    }
    if (c != u'$') {
      pieces.back().text.push_back(c);
      ++i;
      continue;
    }
    const std::size_t dollar = i++;
    if (i < replacement.size() && replacement[i] == u'$') {
      pieces.back().text.push_back(u'$');
      ++i;
      continue;
    }
    std::int32_t group = -1;
    if (i < replacement.size() && IsDigit(replacement[i])) {
      // Takes two digits whenever two are there, whatever groups the pattern has: "$123" is group
      // 12 and then "3", and "$10" with a single group is an error. "${1}0" writes group 1 and
      // then a zero.
      const std::size_t digits = i + 1 < replacement.size() && IsDigit(replacement[i + 1]) ? 2 : 1;
      group = DigitsValue(replacement.substr(i, digits));
      i += digits;
    } else if (i < replacement.size() && replacement[i] == u'{') {
      const std::size_t close = replacement.find(u'}', i);
      if (close == std::u16string_view::npos) return fail(dollar, u"${ has no closing }");
      // A copy, because pcre2_substring_number_from_name takes a zero-terminated name.
      const std::u16string reference(replacement.substr(i + 1, close - i - 1));
      if (!reference.empty() && std::all_of(reference.begin(), reference.end(), IsDigit)) {
        group = DigitsValue(reference);
      } else if (!reference.empty() && IsNameStart(reference[0]) &&
                 std::all_of(reference.begin(), reference.end(), IsNameCharacter)) {
        const int number = pcre2_substring_number_from_name(compiled->code, Units(reference));
        if (number == PCRE2_ERROR_NOUNIQUESUBSTRING) {
          return fail(dollar, u"more than one group is named " + reference);
        }
        if (number < 0) return fail(dollar, u"no group is named " + reference);
        group = number;
      } else {
        return fail(dollar, u"${...} takes a group number or name");
      }
      i = close + 1;
    } else {
      return fail(dollar, u"$ must be followed by a group number, {name} or $ (write $$ for a dollar sign)");
    }
    // The group is zero or more here, since each branch above either set it or failed, so the cast
    // cannot wrap. Group 0 passes and stands for the whole match.
    if (static_cast<std::uint32_t>(group) > compiled->groupCount) {
      return fail(dollar, u"the pattern has no group " + Utf8ToUtf16(std::to_string(group)));
    }
    addGroup(group);
  }
  // Drops the empty text pieces left around groups. An empty replacement leaves no pieces at all,
  // and each replaced match is then simply removed.
  std::erase_if(pieces, [](const Piece& p) { return p.group < 0 && p.text.empty(); });
  return std::unique_ptr<RegexNameSource>(new RegexNameSource(std::move(compiled), std::move(pieces), options));
}

RegexNameSource::RegexNameSource(std::unique_ptr<Compiled> compiled, std::vector<Piece> pieces, RegexOptions options)
    : compiled_(std::move(compiled)), pieces_(std::move(pieces)), options_(options) {
  usesAutoText_ = std::any_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.autoText; });
  // Group K sits at index K - 1. The part pointers are set once here; AppendReplacement changes
  // just the texts.
  if (usesAutoText_) groups_.resize(compiled_->groupCount, Capture{&kGroupPart, {}});
}

RegexNameSource::~RegexNameSource() = default;

std::optional<AutoTextError> RegexNameSource::CheckCommand(const CaseRules& rules) const {
  for (const Piece& piece : pieces_) {
    // A command never spans two pieces, because Create copies it whole, so each text piece can be
    // checked alone.
    if (piece.group >= 0) continue;
    if (std::optional<AutoTextError> error = CheckNewText(piece.text, rules)) return error;
  }
  return std::nullopt;
}

FileContentUse RegexNameSource::ContentRead(const CaseRules& rules) const {
  FileContentUse use;
  for (const Piece& piece : pieces_) {
    if (piece.autoText) use |= ContentReadBy(piece.text, rules);
  }
  return use;
}

void RegexNameSource::AppendReplacement(std::u16string_view name, AutoTextSource& file, const AutoTextRules& rules,
                                        NewName& result) {
  // Offsets come in pairs, begin and end, with the whole match first. For (\d+) on "IMG_12" both
  // pairs are 4 and 6, so group 1 is "12".
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(compiled_->matchData);
  const auto groupText = [&](std::size_t group) -> std::u16string_view {
    const PCRE2_SIZE begin = ovector[2 * group];
    const PCRE2_SIZE end = ovector[2 * group + 1];
    if (begin == PCRE2_UNSET || end == PCRE2_UNSET || end < begin) return {};  // the group took no part
    return name.substr(begin, end - begin);
  };
  if (usesAutoText_) {
    // All groups are filled before any piece is expanded, because a command may name a group that
    // comes later in the replacement or is not used there otherwise.
    for (std::size_t g = 0; g < groups_.size(); ++g) groups_[g].text = groupText(g + 1);
  }
  for (const Piece& piece : pieces_) {
    if (piece.group >= 0) {
      result.name += groupText(static_cast<std::size_t>(piece.group));
    } else if (piece.autoText) {
      result.name += ExpandText(piece.text, file, groups_, rules, result.flags);
    } else {
      result.name += piece.text;
    }
  }
}

int RegexNameSource::Match(std::u16string_view name, std::size_t start, bool afterEmptyMatch) {
  const auto match = [&](std::size_t offset, std::uint32_t flags) {
    return pcre2_match(compiled_->code, Units(name), name.size(), offset, flags, compiled_->matchData,
                       compiled_->matchContext);
  };
  if (!afterEmptyMatch) return match(start, 0);
  // After an empty match the next one may not be empty at the same place, as in perl: a
  // non-empty match there, else any match from the next character on. (Not one anchored
  // call: PCRE2 10.42 does not keep to the anchor in a name that is not valid UTF-16.)
  const int rc = match(start, PCRE2_NOTEMPTY_ATSTART);
  if (rc < 0 && rc != PCRE2_ERROR_NOMATCH) return rc;
  // The flag bars an empty match at `start` but not a match further on, so the position has to be
  // checked. For x* on "ab" after the empty match at 0, this call finds the empty match at 1, and
  // the search is repeated from 1 below.
  if (rc >= 0 && pcre2_get_ovector_pointer(compiled_->matchData)[0] == start) return rc;
  // No character is left to step over, so this ends the loop in NewNameOf.
  if (start >= name.size()) return PCRE2_ERROR_NOMATCH;
  return match(start + CharacterLength(name, start), 0);
}

bool RegexNameSource::Matches(std::u16string_view name) { return Match(name, 0, false) != PCRE2_ERROR_NOMATCH; }

NewName RegexNameSource::NewNameOf(std::u16string_view name, AutoTextSource& file, const AutoTextRules& rules) {
  NewName result;
  std::size_t copied = 0;  // the name before this is in the result
  std::size_t start = 0;
  bool afterEmptyMatch = false;
  // With \d replaced by "-" and global set, "a1b2" first gives "a-" with `copied` at 2, then
  // "a-b-" with `copied` at 4, and the third search finds nothing.
  for (;;) {
    const int rc = Match(name, start, afterEmptyMatch);
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0) {
      // Discards what earlier matches have built, so a failed name comes back whole and not half
      // replaced.
      result.name.assign(name);
      result.failure = u"The regular expression gave up on this name: " + ErrorText(rc);
      return result;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(compiled_->matchData);
    const std::size_t matchStart = ovector[0];
    const std::size_t matchEnd = ovector[1];
    // Both tests protect the unsigned subtraction below, which would wrap around if a match began
    // before text already copied.
    if (matchStart > matchEnd || matchStart < copied) {
      // \K inside a lookaround can put a match's start after its end.
      result.name.assign(name);
      result.failure = u"The regular expression gave up on this name: \\K in a lookaround is not supported";
      return result;
    }
    result.name.append(name.substr(copied, matchStart - copied));
    AppendReplacement(name, file, rules, result);
    copied = matchEnd;
    if (!options_.global) break;
    start = matchEnd;
    // Without this an empty match would be found again at the same place and the loop would not
    // end.
    afterEmptyMatch = matchStart == matchEnd;
  }
  // Adds the rest after the last match; with no match `copied` is still 0 and this is the whole
  // name.
  result.name.append(name.substr(copied));
  return result;
}

}  // namespace velorin

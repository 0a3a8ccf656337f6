/*
 * Tests names against wildcard patterns and cuts names into the pieces that a pattern's parts
 * stand for. For matching, PatternMatcher keeps an upper-cased pattern and WildMatcher walks it
 * along the name. For splitting, the pattern text becomes tokens, then parts, then a normalised
 * list that can take over the settings of an older one; Splitter lays those parts along a name.
 * Both walks backtrack only at wild stretches and share FailedStates, which bounds the work by
 * pattern length times name length.
 */
#include "engine/pattern_matcher.h"

#include <algorithm>
#include <array>

namespace velorin {
namespace {

// ASCII digits only; digits of other scripts are treated as ordinary characters.
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Remembers (pattern position, name position) states that already failed, so that
// backtracking at "*" never tries a state twice. Nothing is set up before the first
// failure, and the states of a name of ordinary length fit without an allocation.
class FailedStates {
 public:
  FailedStates(size_t rows, size_t columns) : rows_(rows), columns_(columns) {}
  // Not copyable because `bits_` may point into this object's own `local_`; a copy would go on
  // using the first object's array.
  FailedStates(const FailedStates&) = delete;
  FailedStates& operator=(const FailedStates&) = delete;
  bool Contains(size_t row, size_t column) const {
    if (bits_ == nullptr) return false;
    const size_t i = row * columns_ + column;
    return (bits_[i / 64] >> (i % 64)) & 1u;
  }
  void Add(size_t row, size_t column) {
    if (bits_ == nullptr) {
      // Rounded up to whole words: 10 rows by 41 columns are 410 bits, so 7 words, which fit the 8
      // local ones.
      const size_t words = (rows_ * columns_ + 63) / 64;
      if (words <= local_.size()) {
        std::fill_n(local_.begin(), words, std::uint64_t{0});
        bits_ = local_.data();
      } else {
        heap_.assign(words, 0);
        bits_ = heap_.data();
      }
    }
    const size_t i = row * columns_ + column;
    bits_[i / 64] |= std::uint64_t{1} << (i % 64);
  }

 private:
  size_t rows_;
  size_t columns_;
  std::uint64_t* bits_ = nullptr;
  // Left uninitialised on purpose of cost: Add zeroes just the words it needs, so nothing may read
  // it while `bits_` is null.
  std::array<std::uint64_t, 8> local_;
  std::vector<std::uint64_t> heap_;
};

// Shortest-first backtracking match; `fold` upper-cases name characters.
template <class Fold>
class WildMatcher {
 public:
  // One row and column more than the lengths, since the end of the pattern and of the name are
  // positions too. `fold` is held by reference and must outlive the matcher.
  WildMatcher(std::u16string_view pattern, std::u16string_view name, const Fold& fold)
      : p_(pattern), n_(name), fold_(fold), failed_(pattern.size() + 1, name.size() + 1) {}

  // Whether the pattern from `pi` matches the whole name from `ni`. It recurses only at "*",
  // trying the shortest stretch first: for "A*C" on "ABCBC" the "C" is tried at 1 (a "B"), at 2
  // (name left over), at 3, and fits at 4.
  bool Match(size_t pi, size_t ni) {
    while (ni < n_.size()) {
      if (pi >= p_.size()) return false;  // the pattern end never equals a name character
      const char16_t c = p_[pi];
      if (c == u'#') {
        // Takes the whole digit run and never gives any back, so "#1" does not match "21".
        if (!IsDigit(n_[ni])) return false;
        while (ni < n_.size() && IsDigit(n_[ni])) ++ni;
        ++pi;
      } else if (c == u'*') {
        // Further "*" and "/" right after a "*" change nothing: skip them at once.
        while (pi < p_.size() && (p_[pi] == u'*' || p_[pi] == u'/')) ++pi;
        if (pi == p_.size()) return true;
        for (size_t k = ni; k <= n_.size(); ++k) {
          if (failed_.Contains(pi, k)) continue;
          if (Match(pi, k)) return true;
          failed_.Add(pi, k);
        }
        return false;
      } else if (c == u'\\') {
        if (pi + 1 >= p_.size() || fold_(n_[ni]) != p_[pi + 1]) return false;
        ++ni;
        pi += 2;
      } else if (c == u'?') {
        ++ni;
        ++pi;
      } else if (c == u'/') {
        ++pi;
      } else {
        // Only the name's side is folded, so the pattern must come in upper case already.
        if (fold_(n_[ni]) != c) return false;
        ++ni;
        ++pi;
      }
    }
    while (pi < p_.size() && (p_[pi] == u'*' || p_[pi] == u'/')) ++pi;
    // The name is used up, so the rest of the pattern must be able to stand for nothing: "A*"
    // matches "A", "A?" does not.
    return pi == p_.size();
  }

 private:
  std::u16string_view p_;
  std::u16string_view n_;
  const Fold& fold_;
  FailedStates failed_;
};

}  // namespace

void PatternMatcher::SetPattern(std::u16string_view text) {
  pattern_.assign(text);
  upperPattern_ = rules_.Upper(text);
  patternHasDot_ = text.find(u'.') != std::u16string_view::npos;
}

bool PatternMatcher::PatternMatches(std::u16string_view name) const {
  if (pattern_.empty()) return true;
  // A pattern without a dot is held against the base alone: "img*1" matches "IMG01.jpg".
  if (!allowExtensionChanges && !patternHasDot_) {
    const size_t dot = name.rfind(u'.');
    if (dot != std::u16string_view::npos) name = name.substr(0, dot);
  }
  const auto fold = [this](char16_t c) { return rules_.ToUpper(c); };
  return WildMatcher(upperPattern_, name, fold).Match(0, 0);
}

bool WildMatch(std::u16string_view upperPattern, std::u16string_view upperName) {
  const auto same = [](char16_t c) { return c; };
  return WildMatcher(upperPattern, upperName, same).Match(0, 0);
}

std::vector<PatternToken> TokenizePattern(std::u16string_view text, bool hashIsNumber, bool digitsAreNumbers) {
  std::vector<PatternToken> tokens;
  size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    PatternToken token;
    if (digitsAreNumbers && IsDigit(c)) {
      // A longer run of digits is cut here and goes on as another Number token.
      const size_t start = i;
      while (i < text.size() && IsDigit(text[i]) && i - start < kMaxNumberDigits - 1) ++i;
      token.kind = NamePartKind::Number;
      token.text.assign(text.substr(start, i - start));
    } else if (c == u'*' || c == u'?') {
      token.kind = NamePartKind::Wild;
      token.fixedLength = true;
      for (; i < text.size() && (text[i] == u'*' || text[i] == u'?'); ++i) {
        if (text[i] == u'?') ++token.minChars;
        else token.fixedLength = false;
      }
    } else if (c == u'/') {
      ++i;
      continue;
    } else if (c == u'\\') {
      if (i + 1 >= text.size()) break;  // nothing left to escape
      token.text.assign(1, text[i + 1]);
      i += 2;
    } else if (hashIsNumber && c == u'#') {
      token.kind = NamePartKind::Number;
      token.text = u"#";
      ++i;
    } else {
      token.text.assign(1, c);
      ++i;
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

NameParts PartsFromTokens(const std::vector<PatternToken>& tokens) {
  NameParts parts;
  for (const PatternToken& token : tokens) {
    switch (token.kind) {
      case NamePartKind::Literal:
        if (!parts.empty() && parts.back().kind == NamePartKind::Literal && !parts.back().text.empty()) {
          parts.back().text += token.text;
          parts.back().newText = parts.back().text;
        } else {
          parts.push_back(NamePart::Literal(token.text));
        }
        break;
      case NamePartKind::Number: parts.push_back(NamePart::Number()); break;
      case NamePartKind::Wild: parts.push_back(NamePart::Wild(token.minChars, token.fixedLength)); break;
    }
  }
  return parts;
}

// Afterwards the list starts and ends with a Literal and no two other parts touch: "*#" becomes
// "", Wild, "", Number, "". An empty list gets one empty Literal, which also makes the call of
// back() valid.
void NormaliseParts(NameParts& parts) {
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (parts[i].kind != NamePartKind::Literal && parts[i + 1].kind != NamePartKind::Literal) {
      parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(i) + 1, NamePart::Literal(u""));
    }
  }
  if (parts.empty() || parts.front().kind != NamePartKind::Literal) parts.insert(parts.begin(), NamePart::Literal(u""));
  if (parts.back().kind != NamePartKind::Literal) parts.push_back(NamePart::Literal(u""));
}

NameParts RebuildParts(std::u16string_view pattern, bool allowExtensionChanges, bool force, const NameParts& oldParts,
                       const CaseRules& rules) {
  if (!allowExtensionChanges) {
    const size_t dot = pattern.rfind(u'.');
    if (dot != std::u16string_view::npos) pattern = pattern.substr(0, dot);
  }
  NameParts fresh = PartsFromTokens(TokenizePattern(pattern, true, false));
  NormaliseParts(fresh);
  // `fresh` stays untouched because the merge may stop halfway. Without `force`, old settings are
  // taken for all parts or for none; with it, those merged before the first mismatch are kept.
  NameParts merged = fresh;
  size_t i = 0;
  bool failed = false;
  for (; i < merged.size() && i < oldParts.size(); ++i) {
    if (!TakeSettings(merged[i], oldParts[i], rules)) {
      failed = true;
      break;
    }
  }
  const bool sameShape = !failed && merged.size() == oldParts.size();
  return force || sameShape ? merged : fresh;
}

namespace {

// Depth-first split with backtracking only at Wild parts; failed (part, position)
// states are remembered so that no state is tried twice.
class Splitter {
 public:
  Splitter(std::u16string_view text, const NameParts& parts, const CaseRules& rules, std::vector<SplitPiece>& pieces)
      : text_(text), parts_(parts), rules_(rules), pieces_(pieces), failed_(parts.size() + 1, text.size() + 1) {}

  // Whether the parts from `partIndex` on cover the text from `pos` to its very end. For "*-#" on
  // "a-b-12" the Wild first ends at 1, but "b" is no digit; ending at 3 works and gives "a-b",
  // "-", "12". A failure may leave pieces behind, which SplitWild cuts off again.
  bool SplitFrom(size_t pos, size_t partIndex) {
    while (partIndex < parts_.size()) {
      const NamePart& part = parts_[partIndex];
      if (part.kind == NamePartKind::Literal) {
        const std::u16string_view piece = text_.substr(pos, part.text.size());
        if (!rules_.Equal(piece, part.text)) return false;
        pieces_.push_back({&part, pos, piece.size()});
        pos += piece.size();
      } else if (part.kind == NamePartKind::Number) {
        if (pos >= text_.size() || !IsDigit(text_[pos])) return false;
        size_t end = pos;
        while (end < text_.size() && IsDigit(text_[end]) && end - pos < kMaxNumberDigits) ++end;
        pieces_.push_back({&part, pos, end - pos});
        pos = end;
      } else {
        return SplitWild(pos, partIndex);
      }
      ++partIndex;
    }
    return pos == text_.size();
  }

 private:
  bool SplitWild(size_t pos, size_t partIndex) {
    const NamePart& part = parts_[partIndex];
    const size_t minChars = part.minChars > 0 ? static_cast<size_t>(part.minChars) : 0;
    // `pos` never passes the end of the text, so this cannot wrap; it also keeps the first `end`
    // below within the text.
    if (text_.size() - pos < minChars) return false;
    const size_t mark = pieces_.size();
    // A last Wild can only end where the text ends: every shorter stretch would fail.
    const bool last = partIndex + 1 == parts_.size();
    // Before a Literal, only an end where its first character follows can succeed.
    const NamePart* next = last ? nullptr : &parts_[partIndex + 1];
    const bool literalNext = next && next->kind == NamePartKind::Literal && !next->text.empty();
    const char16_t literalStart = literalNext ? rules_.ToUpper(next->text[0]) : u'\0';
    // Tries the shortest stretch first, so of several possible splits the earlier Wild gets the
    // shorter piece.
    for (size_t end = last && !part.fixedLength ? text_.size() : pos + minChars;; ++end) {
      const bool cannotFollow = literalNext && (end >= text_.size() || rules_.ToUpper(text_[end]) != literalStart);
      if (!cannotFollow && !failed_.Contains(partIndex + 1, end)) {
        pieces_.resize(mark);
        pieces_.push_back({&part, pos, end - pos});
        if (SplitFrom(end, partIndex + 1)) return true;
        // Whether the rest fits depends on the part and position alone, not on how they were
        // reached, so the failure holds for other paths too.
        failed_.Add(partIndex + 1, end);
      }
      if (part.fixedLength || end >= text_.size()) break;
    }
    pieces_.resize(mark);
    return false;
  }

  std::u16string_view text_;
  const NameParts& parts_;
  const CaseRules& rules_;
  std::vector<SplitPiece>& pieces_;
  FailedStates failed_;
};

}  // namespace

// The pieces point into `parts` and hold offsets into `base`, so both must stay unchanged while
// they are used. Clearing keeps the vector's capacity for callers that reuse it.
bool SplitNamePieces(std::u16string_view base, const NameParts& parts, const CaseRules& rules,
                     std::vector<SplitPiece>& pieces) {
  pieces.clear();
  return Splitter(base, parts, rules, pieces).SplitFrom(0, 0);
}

SplitResult SplitName(std::u16string_view base, const NameParts& parts, const CaseRules& rules) {
  SplitResult result;
  std::vector<SplitPiece> pieces;
  pieces.reserve(parts.size());
  result.matched = SplitNamePieces(base, parts, rules, pieces);
  result.captures.reserve(pieces.size());
  for (const SplitPiece& piece : pieces) {
    result.captures.push_back({piece.part, std::u16string(base.substr(piece.begin, piece.length))});
  }
  return result;
}

}  // namespace velorin

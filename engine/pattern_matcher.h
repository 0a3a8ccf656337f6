#pragma once
// Pattern matching of whole names, the pattern tokenizer, making and normalising name
// parts, and splitting a name into the pieces of its parts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rename_command.h"
#include "platform/case_rules.h"

namespace velorin {

// A pattern prepared for matching whole names (file or folder names without a path).
class PatternMatcher {
 public:
  explicit PatternMatcher(CaseRules rules = CaseRules::User()) : rules_(std::move(rules)) {}

  void SetPattern(std::u16string_view text);
  bool PatternMatches(std::u16string_view name) const;

  const std::u16string& pattern() const { return pattern_; }
  const std::u16string& upperPattern() const { return upperPattern_; }
  bool patternHasDot() const { return patternHasDot_; }
  const CaseRules& rules() const { return rules_; }

  bool allowExtensionChanges = false;  // set by the owner

 private:
  CaseRules rules_;
  std::u16string pattern_;
  std::u16string upperPattern_;
  bool patternHasDot_ = false;
};

// Matches an already upper-cased pattern against an already upper-cased name.
bool WildMatch(std::u16string_view upperPattern, std::u16string_view upperName);

struct PatternToken {
  NamePartKind kind = NamePartKind::Literal;
  std::u16string text;  // the literal character, or the digits or "#" of a number
  std::int32_t minChars = 0;
  bool fixedLength = false;

  friend bool operator==(const PatternToken&, const PatternToken&) = default;
};

// A trailing lone backslash escapes nothing and produces no token.
std::vector<PatternToken> TokenizePattern(std::u16string_view text, bool hashIsNumber, bool digitsAreNumbers);
NameParts PartsFromTokens(const std::vector<PatternToken>& tokens);
void NormaliseParts(NameParts& parts);
// Parts for an edited Advanced pattern: keeps the user's changes while the shape fits
// (all of them when the whole shape fits, or the leading ones with `force`).
NameParts RebuildParts(std::u16string_view pattern, bool allowExtensionChanges, bool force, const NameParts& oldParts,
                       const CaseRules& rules);

// One piece of a split name: the part that captured it and the text as it stood in the name.
struct Capture {
  const NamePart* part = nullptr;
  std::u16string text;
};

struct SplitResult {
  std::vector<Capture> captures;
  bool matched = false;
};

// Cuts `base` into the pieces of `parts` (shortest stretch first for Wild parts). On
// failure the captures of the parts matched before the failure are kept.
SplitResult SplitName(std::u16string_view base, const NameParts& parts, const CaseRules& rules);

// A piece of a split as a stretch of the text split, so a caller that only joins the
// pieces copies nothing.
struct SplitPiece {
  const NamePart* part = nullptr;
  std::size_t begin = 0;
  std::size_t length = 0;
};

// SplitName's pieces as stretches of `base`, into `pieces` (emptied first); returns
// whether the split succeeded.
bool SplitNamePieces(std::u16string_view base, const NameParts& parts, const CaseRules& rules,
                     std::vector<SplitPiece>& pieces);

// The longest run of digits a Number part captures.
inline constexpr size_t kMaxNumberDigits = 260;

}  // namespace velorin

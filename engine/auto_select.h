#pragma once
// Auto-select: searches the most specific pattern (most literal characters and numbers)
// that matches every one of a set of names, and makes a selector of it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/pattern_matcher.h"
#include "engine/rename_command.h"
#include "platform/case_rules.h"

namespace velorin {

// Lets the caller stop a long search (a Stop button, a time limit) and watch its progress.
class AutoSelectPoll {
 public:
  virtual ~AutoSelectPoll() = default;
  // Asked at every search step; once true, the search returns the best pattern so far.
  virtual bool ShouldStop() = 0;
  // Called with the pattern text of each candidate that becomes the best so far.
  virtual void BestSoFar(std::u16string_view /*patternText*/) {}
};

// A poll that never stops the search.
class NeverStop final : public AutoSelectPoll {
 public:
  bool ShouldStop() override { return false; }
};

struct InferResult {
  std::vector<PatternToken> tokens;  // Literal (one character each), Number ("#") and Wild ("*")
  bool stopped = false;
};

// The most specific token list found for `names`: one Wild for no names or when stopped
// before anything was found.
InferResult InferPattern(const std::vector<std::u16string>& names, const CaseRules& rules, AutoSelectPoll& poll);

// A Wild followed by a single letter or digit followed by a Wild ("*e*"): such a
// candidate would describe almost any set of names, so the search never tries it.
bool HasIsolatedChar(const std::vector<PatternToken>& tokens, const CaseRules& rules);

// Pattern text of a token list: "*" for a Wild, "#" for a Number, each Literal's
// character, with the pattern characters (# * ? / backslash) escaped.
std::u16string PatternTextOf(const std::vector<PatternToken>& tokens);

struct AutoSelectResult {
  Selector selector;  // the pattern, its normalised parts, extension changes allowed
  std::vector<PatternToken> tokens;
  bool stopped = false;
};

// Searches base names and extensions (split at the last dot) separately and joins them:
// names without extension only: the base pattern; some with and some without: the base
// pattern and a Wild; all with one: the base pattern and the extensions' pattern.
AutoSelectResult AutoSelect(const std::vector<std::u16string>& names, const CaseRules& rules, AutoSelectPoll& poll);

}  // namespace velorin

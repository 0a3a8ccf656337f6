#pragma once
// New names from a regular expression over the whole name (extension included) and a
// replacement, like perl's s/PATTERN/REPLACEMENT/. Patterns are PCRE2 in UTF mode;
// names that are not valid UTF-8 still match, their stray bytes matching nothing, and
// whatever a match leaves is copied unit for unit, so such names are never changed
// where the pattern did not reach.
//
// The replacement is read once, before any file: "$1".."$99", "${1}" and "${name}" put
// in a group's text, "$$" a dollar sign, "<...>" is auto text expanded for each file
// ("<n:K>" is group K), everything else stays as it is. What comes from a file (a
// group, a tag, a folder name) is inserted as it stands and never read as syntax.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/new_name_source.h"

namespace velorin {

struct RegexOptions {
  bool ignoreCase = false;
  bool global = false;  // every match, not only the first
};

// Why a regex command cannot be used: PCRE2's message or ours, and where.
struct RegexError {
  bool inReplacement = false;  // else in the pattern
  std::size_t offset = 0;      // in UTF-16 units of the text at fault
  std::u16string message;
};

// Matching stops after this many steps of the matcher (PCRE2's match limit) on one
// name: a pattern that backtracks without end fails that file, never the whole run.
inline constexpr std::uint32_t kRegexMatchLimit = 1'000'000;

class RegexNameSource final : public NewNameSource {
 public:
  // Compiles `pattern` and reads `replacement`; null with `error` filled when either
  // does not read (a group the pattern does not have is an error too).
  static std::unique_ptr<RegexNameSource> Create(std::u16string_view pattern, std::u16string_view replacement,
                                                 RegexOptions options, RegexError& error);
  ~RegexNameSource() override;
  RegexNameSource(const RegexNameSource&) = delete;
  RegexNameSource& operator=(const RegexNameSource&) = delete;

  // The replacement's text outside groups must be valid auto text without characters a
  // name cannot hold (the checks of a Literal's new text).
  std::optional<AutoTextError> CheckCommand(const CaseRules& rules) const override;
  // Whether the pattern matches somewhere in the name; a match that exceeds the limits
  // counts, so that the entry reports it.
  bool Matches(std::u16string_view name) override;
  // The name with the first (or every) match replaced; a name without a match stays as
  // it is. A match that exceeds the limits leaves the name and reports a failure.
  NewName NewNameOf(std::u16string_view name, AutoTextSource& file, const AutoTextRules& rules) override;
  // The replacement is expanded for every name the pattern matches.
  FileContentUse ContentRead(const CaseRules& rules) const override;

 private:
  struct Compiled;
  // One piece of the replacement: text (expanded as auto text when it holds a command)
  // or a group's text.
  struct Piece {
    std::u16string text;
    std::int32_t group = -1;  // >= 0: the text of this group instead
    bool autoText = false;
  };

  RegexNameSource(std::unique_ptr<Compiled> compiled, std::vector<Piece> pieces, RegexOptions options);
  // pcre2_match's result for the next match from `start`.
  int Match(std::u16string_view name, std::size_t start, bool afterEmptyMatch);
  void AppendReplacement(std::u16string_view name, AutoTextSource& file, const AutoTextRules& rules, NewName& result);

  std::unique_ptr<Compiled> compiled_;
  std::vector<Piece> pieces_;
  RegexOptions options_;
  bool usesAutoText_ = false;
  std::vector<Capture> groups_;  // "<n:K>" reads them; refilled for each match
};

}  // namespace velorin

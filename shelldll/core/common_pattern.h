#pragma once
// The text all selected names have in common: a branch-and-bound search for the pattern
// with the most literal characters that matches every name, each difference becoming a
// wildcard.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace velorin {

// One token of a common pattern: a character of the names, or a wildcard for a stretch in
// which they differ.
struct CommonToken {
  static constexpr std::int32_t kWildcard = -1;
  std::int32_t unit = kWildcard;  // the UTF-16 unit, or kWildcard

  bool wildcard() const { return unit == kWildcard; }
  friend bool operator==(const CommonToken&, const CommonToken&) = default;
};

struct CommonPattern {
  std::vector<CommonToken> tokens{CommonToken{}};  // one wildcard until a pattern is found
  std::int32_t count = 0;                          // its characters (tokens that are no wildcard)
  bool timedOut = false;                           // the search stopped at its time limit
};

// Searches for at most `limit`, then keeps the best pattern found so far. Names are
// compared exactly (case-sensitively). Candidates with a lone letter or digit between two
// wildcards (an "island") are not followed where a difference is first found, which
// keeps the result from being cut into meaningless pieces.
CommonPattern FindCommonPattern(const std::vector<std::u16string>& names,
                                std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace velorin

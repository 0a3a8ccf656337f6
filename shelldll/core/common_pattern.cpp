#include "shelldll/core/common_pattern.h"

#include <algorithm>

namespace velorin {
namespace {

using Tokens = std::vector<CommonToken>;

// Wildcards never equal anything, not even another wildcard.
bool Same(const CommonToken& a, const CommonToken& b) { return !a.wildcard() && !b.wildcard() && a.unit == b.unit; }

std::int32_t CountOf(const Tokens& tokens) {
  return static_cast<std::int32_t>(
      std::count_if(tokens.begin(), tokens.end(), [](const CommonToken& t) { return !t.wildcard(); }));
}

bool LetterOrDigit(std::int32_t unit) {
  return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

bool HasIsland(const Tokens& tokens) {
  for (std::size_t m = 0; m + 2 < tokens.size(); ++m) {
    if (tokens[m].wildcard() && !tokens[m + 1].wildcard() && LetterOrDigit(tokens[m + 1].unit) &&
        tokens[m + 2].wildcard()) {
      return true;
    }
  }
  return false;
}

Tokens TokensOf(const std::u16string& name) {
  Tokens tokens;
  tokens.reserve(name.size());
  for (const char16_t unit : name) tokens.push_back(CommonToken{unit});
  return tokens;
}

class Search {
 public:
  Search(const std::vector<std::u16string>& names, std::chrono::milliseconds limit)
      : deadline_(std::chrono::steady_clock::now() + limit) {
    names_.reserve(names.size());
    for (const std::u16string& name : names) names_.push_back(TokensOf(name));
  }

  CommonPattern Run() {
    if (!names_.empty()) {
      // Start from the first of the shortest names: the pattern can be no longer.
      const auto shortest = std::min_element(names_.begin(), names_.end(),
                                             [](const Tokens& a, const Tokens& b) { return a.size() < b.size(); });
      Explore(*shortest, 0);
    }
    return std::move(result_);
  }

 private:
  bool TimeUp() {
    // The clock is read at the first step and then every so often only: the search makes
    // millions of steps.
    if (!result_.timedOut && (steps_++ & 0x3ff) == 0 && std::chrono::steady_clock::now() >= deadline_) {
      result_.timedOut = true;
    }
    return result_.timedOut;
  }

  // Whether `pattern` matches the names from `k` on; when it matches them all it is the
  // best pattern so far, unless one with more characters was found meanwhile.
  void Explore(const Tokens& pattern, std::size_t k) {
    for (std::size_t n = k; n < names_.size(); ++n) {
      if (TimeUp()) return;
      if (!Match(pattern, names_[n], 0, 0, n)) return;
    }
    if (const std::int32_t count = CountOf(pattern); count > result_.count) {
      result_.tokens = pattern;
      result_.count = count;
    }
  }

  // Whether `p` from token j matches `t` from token i; where it does not, the
  // generalisations of `p` that could are explored with the next names.
  bool Match(const Tokens& p, const Tokens& t, std::size_t i, std::size_t j, std::size_t k) {
    if (TimeUp()) return false;
    while (i < t.size() && j < p.size() && Same(p[j], t[i])) {
      ++i;
      ++j;
    }
    if (j == p.size()) {
      if (i == t.size()) return true;
      Tokens c = p;
      c.push_back(CommonToken{});
      if (!HasIsland(c)) Explore(c, k + 1);
      return false;
    }
    if (i == t.size()) {
      if (p[j].wildcard() && j + 1 == p.size()) return true;
      Tokens c(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(j));
      c.push_back(CommonToken{});
      if (!HasIsland(c) && CountOf(c) > result_.count) Explore(c, k + 1);
      return false;
    }
    if (p[j].wildcard()) {
      if (j + 1 == p.size()) return true;
      for (std::size_t at = i; at < t.size(); ++at) {
        if (Same(t[at], p[j + 1]) && Match(p, t, at, j + 1, k)) return true;
      }
      return false;
    }
    // p[j] is a character that differs from t[i]: a wildcard goes in before it, and the
    // characters after the wildcard are given up one by one while that can still win.
    Tokens c(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(j));
    c.push_back(CommonToken{});
    c.insert(c.end(), p.begin() + static_cast<std::ptrdiff_t>(j), p.end());
    const std::size_t after = j + 1;  // the token after the inserted wildcard
    for (;;) {
      if (!HasIsland(c)) {
        for (std::size_t at = i; at < t.size(); ++at) {
          if (Same(t[at], c[after]) && Match(c, t, at, after, k)) Explore(c, k + 1);
        }
      }
      c.erase(c.begin() + static_cast<std::ptrdiff_t>(after));
      while (after < c.size() && c[after].wildcard()) c.erase(c.begin() + static_cast<std::ptrdiff_t>(after));
      if (CountOf(c) <= result_.count || after >= c.size()) break;
    }
    if (CountOf(c) > result_.count) Explore(c, k + 1);
    return false;
  }

  std::vector<Tokens> names_;
  std::chrono::steady_clock::time_point deadline_;
  std::uint32_t steps_ = 0;
  CommonPattern result_;
};

}  // namespace

CommonPattern FindCommonPattern(const std::vector<std::u16string>& names, std::chrono::milliseconds limit) {
  return Search(names, limit).Run();
}

}  // namespace velorin

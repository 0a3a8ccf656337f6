#include "engine/auto_select.h"

#include <cstdint>
#include <unordered_map>

namespace velorin {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsPatternChar(char16_t c) { return c == u'#' || c == u'*' || c == u'?' || c == u'/' || c == u'\\'; }

// A search token: small and flat so that candidates copy cheaply. A Literal keeps its
// character as found and upper-cased, the form that alignment compares.
struct Tok {
  NamePartKind kind = NamePartKind::Wild;
  char16_t ch = 0;
  char16_t upper = 0;
};
using Toks = std::vector<Tok>;

Tok WildTok() { return Tok{}; }

// Every character of a name is a Literal except runs of digits, which are one Number
// each. Unlike the pattern tokenizer this reads "*", "?" and backslashes as the
// ordinary characters they are in a file name.
Toks TokenizeName(std::u16string_view name, const CaseRules& rules) {
  Toks tokens;
  tokens.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    if (IsDigit(name[i])) {
      while (i < name.size() && IsDigit(name[i])) ++i;
      tokens.push_back(Tok{NamePartKind::Number, 0, 0});
    } else {
      tokens.push_back(Tok{NamePartKind::Literal, name[i], rules.ToUpper(name[i])});
      ++i;
    }
  }
  return tokens;
}

bool Aligns(const Tok& a, const Tok& b) {
  return a.kind == b.kind && (a.kind != NamePartKind::Literal || a.upper == b.upper);
}

std::int32_t Score(const Toks& tokens) {
  std::int32_t score = 0;
  for (const Tok& t : tokens) score += t.kind != NamePartKind::Wild;
  return score;
}

bool IsolatedAt(NamePartKind before, NamePartKind kind, char16_t ch, NamePartKind after, const CaseRules& rules) {
  return before == NamePartKind::Wild && kind == NamePartKind::Literal && (rules.IsAlpha(ch) || IsDigit(ch)) &&
         after == NamePartKind::Wild;
}

bool HasIsolated(const Toks& tokens, const CaseRules& rules) {
  for (size_t i = 0; i + 2 < tokens.size(); ++i) {
    if (IsolatedAt(tokens[i].kind, tokens[i + 1].kind, tokens[i + 1].ch, tokens[i + 2].kind, rules)) return true;
  }
  return false;
}

void AppendText(std::u16string& out, NamePartKind kind, char16_t ch) {
  switch (kind) {
    case NamePartKind::Wild: out += u'*'; break;
    case NamePartKind::Number: out += u'#'; break;
    case NamePartKind::Literal:
      if (IsPatternChar(ch)) out += u'\\';
      out += ch;
      break;
  }
}

std::u16string TextOf(const Toks& tokens) {
  std::u16string text;
  for (const Tok& t : tokens) AppendText(text, t.kind, t.ch);
  return text;
}

std::vector<PatternToken> ToPatternTokens(const Toks& tokens) {
  std::vector<PatternToken> out;
  out.reserve(tokens.size());
  for (const Tok& t : tokens) {
    PatternToken token;
    token.kind = t.kind;
    if (t.kind == NamePartKind::Literal) token.text = std::u16string(1, t.ch);
    if (t.kind == NamePartKind::Number) token.text = std::u16string(1, u'#');
    out.push_back(std::move(token));
  }
  return out;
}

// The search over one list of names. Candidates only ever get more general (a Wild put
// in, tokens a Wild then absorbs taken out), so a candidate that reaches the end of the
// names covers all of them. Every step polls, and once stopped returns at once without
// changing `best_`.
//
// Which candidate ends as the best depends on the exact order of the steps (the last
// candidate to cover all names wins, whatever its score), so the steps are kept as they
// are. What makes plain backtracking explode is the same step repeated: the same
// candidate against the same name from the same positions, thousands of times. A step's
// only effects are on `best_` and on its candidate's letter case, and it depends only on
// those inputs and on `bestScore_`; so a step that changed no best is remembered with its
// result and case changes, and replayed while no best has changed since. Every new best
// forgets what was remembered. The results are those of the plain search.
class Search {
 public:
  Search(std::vector<Toks> names, const CaseRules& rules, AutoSelectPoll& poll)
      : names_(std::move(names)), rules_(rules), poll_(poll) {}

  void InferPattern(size_t seed) {
    best_ = Toks{WildTok()};
    bestScore_ = 0;
    if (names_.empty()) return;
    Toks candidate = names_[seed];
    TryCandidate(candidate, 0);
  }

  const Toks& best() const { return best_; }
  bool stopped() const { return stopped_; }

 private:
  bool Stopped() {
    if (!stopped_ && poll_.ShouldStop()) stopped_ = true;
    return stopped_;
  }

  bool HasIsolatedChar(const Toks& tokens) const { return HasIsolated(tokens, rules_); }

  void TryCandidate(Toks& candidate, size_t start) {
    const std::u16string key = StepKey(u'T', candidate, start, 0, 0);
    if (Replay(key, candidate)) return;
    const std::uint64_t epoch = epoch_;
    TryNames(candidate, start);
    if (!stopped_ && epoch_ == epoch) Remember(key, candidate, false);
  }

  void TryNames(Toks& candidate, size_t start) {
    for (size_t i = start; i < names_.size(); ++i) {
      if (Stopped()) return;
      if (!AlignCandidate(names_[i], candidate, i, 0, 0)) return;
    }
    if (stopped_) return;
    best_ = candidate;
    bestScore_ = Score(candidate);
    ++epoch_;
    remembered_.clear();
    rememberedUnits_ = 0;
    poll_.BestSoFar(TextOf(best_));
  }

  // Whether `candidate` from `p` matches the name's tokens from `s`; where it does not,
  // generalised candidates are made and checked from the next name on.
  bool AlignCandidate(const Toks& tokens, Toks& candidate, size_t name, size_t s, size_t p) {
    if (Stopped()) return false;
    // A whole name against a whole candidate repeats only with the candidate's check,
    // which is remembered as a whole; remembering each name would only fill memory.
    if (s == 0 && p == 0) return AlignStep(tokens, candidate, name, s, p);
    const std::u16string key = StepKey(u'A', candidate, name, s, p);
    bool result = false;
    if (Replay(key, candidate, &result)) return result;
    const std::uint64_t epoch = epoch_;
    result = AlignStep(tokens, candidate, name, s, p);
    if (!stopped_ && epoch_ == epoch) Remember(key, candidate, result);
    return result;
  }

  bool AlignStep(const Toks& tokens, Toks& candidate, size_t name, size_t s, size_t p) {
    while (s < tokens.size() && p < candidate.size()) {
      Tok& c = candidate[p];
      if (c.kind == NamePartKind::Wild || !Aligns(tokens[s], c)) break;
      // The pattern is shown in lower case where the names disagree about case.
      if (c.kind == NamePartKind::Literal && c.ch != tokens[s].ch) {
        c.ch = rules_.ToLower(c.ch);
        c.upper = rules_.ToUpper(c.ch);
      }
      ++s;
      ++p;
    }
    const size_t next = name + 1;

    if (p == candidate.size()) {
      if (s == tokens.size()) return true;
      Toks wider = candidate;
      wider.push_back(WildTok());
      if (!HasIsolatedChar(wider)) TryCandidate(wider, next);
      return false;
    }

    if (s == tokens.size()) {
      if (candidate[p].kind == NamePartKind::Wild && p + 1 == candidate.size()) return true;
      Toks wider(candidate.begin(), candidate.begin() + static_cast<std::ptrdiff_t>(p));
      wider.push_back(WildTok());
      if (!HasIsolatedChar(wider) && Score(wider) > bestScore_) TryCandidate(wider, next);
      return false;
    }

    if (candidate[p].kind == NamePartKind::Wild) {
      if (p + 1 == candidate.size()) return true;
      // The Wild takes the tokens from s up to x; shortest first.
      for (size_t x = s; x < tokens.size(); ++x) {
        if (Aligns(tokens[x], candidate[p + 1]) && AlignCandidate(tokens, candidate, name, x, p + 1)) return true;
        if (stopped_) return false;
      }
      return false;
    }

    // The tokens at s and p differ: put a Wild before p, then keep taking out the token
    // after the Wild while that can still beat the best score.
    Toks wider;
    wider.reserve(candidate.size() + 1);
    wider.insert(wider.end(), candidate.begin(), candidate.begin() + static_cast<std::ptrdiff_t>(p));
    wider.push_back(WildTok());
    wider.insert(wider.end(), candidate.begin() + static_cast<std::ptrdiff_t>(p), candidate.end());
    const size_t e = p + 1;
    for (;;) {
      if (!HasIsolatedChar(wider)) {
        for (size_t x = s; x < tokens.size(); ++x) {
          if (Aligns(tokens[x], wider[e]) && AlignCandidate(tokens, wider, name, x, e)) TryCandidate(wider, next);
          if (stopped_) return false;
        }
      }
      size_t end = e + 1;
      while (end < wider.size() && wider[end].kind == NamePartKind::Wild) ++end;
      wider.erase(wider.begin() + static_cast<std::ptrdiff_t>(e), wider.begin() + static_cast<std::ptrdiff_t>(end));
      if (Score(wider) <= bestScore_ || e >= wider.size()) break;
    }
    // Isolated characters are never tried, here neither: "*e*" would fit almost any names.
    if (Score(wider) > bestScore_ && !HasIsolatedChar(wider)) TryCandidate(wider, next);
    return false;
  }

  struct Remembered {
    std::u16string caseAfter;  // the candidate's characters afterwards; empty when unchanged
    bool result = false;
  };

  // The step's kind, the candidate's kinds and characters exactly, and the positions.
  static std::u16string StepKey(char16_t step, const Toks& candidate, size_t a, size_t b, size_t c) {
    std::u16string key;
    key.reserve(2 * candidate.size() + 13);
    key += step;
    for (size_t n : {a, b, c}) {
      for (int shift = 0; shift < 64; shift += 16) key += static_cast<char16_t>(n >> shift);
    }
    for (const Tok& t : candidate) {
      key += static_cast<char16_t>(t.kind);
      key += t.ch;
    }
    return key;
  }

  bool Replay(const std::u16string& key, Toks& candidate, bool* result = nullptr) {
    const auto found = remembered_.find(key);
    if (found == remembered_.end()) return false;
    const std::u16string& after = found->second.caseAfter;
    for (size_t i = 0; i < after.size(); ++i) {
      if (candidate[i].ch != after[i]) {
        candidate[i].ch = after[i];
        candidate[i].upper = rules_.ToUpper(after[i]);
      }
    }
    if (result) *result = found->second.result;
    return true;
  }

  void Remember(const std::u16string& key, const Toks& candidate, bool result) {
    // Bounds memory (some tens of megabytes); forgetting only costs time.
    if (remembered_.size() >= kMaxRemembered || rememberedUnits_ >= kMaxRememberedUnits) {
      remembered_.clear();
      rememberedUnits_ = 0;
    }
    Remembered entry;
    entry.result = result;
    const size_t first = 13;  // step kind and positions
    for (size_t i = 0; i < candidate.size(); ++i) {
      if (candidate[i].ch != key[first + 2 * i + 1]) {
        entry.caseAfter.resize(candidate.size());
        for (size_t j = 0; j < candidate.size(); ++j) entry.caseAfter[j] = candidate[j].ch;
        break;
      }
    }
    rememberedUnits_ += key.size() + entry.caseAfter.size();
    remembered_.emplace(key, std::move(entry));
  }

  static constexpr size_t kMaxRemembered = size_t{1} << 18;
  static constexpr size_t kMaxRememberedUnits = size_t{1} << 24;

  const std::vector<Toks> names_;
  const CaseRules& rules_;
  AutoSelectPoll& poll_;
  Toks best_{WildTok()};
  std::int32_t bestScore_ = 0;
  bool stopped_ = false;
  std::uint64_t epoch_ = 0;  // counts new bests
  std::unordered_map<std::u16string, Remembered> remembered_;
  size_t rememberedUnits_ = 0;
};

struct Inferred {
  Toks tokens;
  bool stopped = false;
};

Inferred Infer(const std::vector<std::u16string_view>& names, const CaseRules& rules, AutoSelectPoll& poll) {
  std::vector<Toks> tokenized;
  tokenized.reserve(names.size());
  size_t seed = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    tokenized.push_back(TokenizeName(names[i], rules));
    if (names[i].size() < names[seed].size()) seed = i;
  }
  Search search(std::move(tokenized), rules, poll);
  search.InferPattern(seed);
  return {search.best(), search.stopped()};
}

}  // namespace

InferResult InferPattern(const std::vector<std::u16string>& names, const CaseRules& rules, AutoSelectPoll& poll) {
  const std::vector<std::u16string_view> views(names.begin(), names.end());
  Inferred inferred = Infer(views, rules, poll);
  return {ToPatternTokens(inferred.tokens), inferred.stopped};
}

bool HasIsolatedChar(const std::vector<PatternToken>& tokens, const CaseRules& rules) {
  for (size_t i = 0; i + 2 < tokens.size(); ++i) {
    const PatternToken& t = tokens[i + 1];
    if (t.text.size() == 1 && IsolatedAt(tokens[i].kind, t.kind, t.text[0], tokens[i + 2].kind, rules)) return true;
  }
  return false;
}

std::u16string PatternTextOf(const std::vector<PatternToken>& tokens) {
  std::u16string text;
  for (const PatternToken& t : tokens) {
    if (t.kind == NamePartKind::Literal) {
      for (char16_t c : t.text) AppendText(text, t.kind, c);
    } else {
      AppendText(text, t.kind, 0);
    }
  }
  return text;
}

AutoSelectResult AutoSelect(const std::vector<std::u16string>& names, const CaseRules& rules, AutoSelectPoll& poll) {
  // The dot belongs to the extension; a name without a dot is all base name.
  std::vector<std::u16string_view> bases;
  std::vector<std::u16string_view> extensions;
  bases.reserve(names.size());
  extensions.reserve(names.size());
  bool someWithout = false;
  for (const std::u16string& name : names) {
    const std::u16string_view view(name);
    const size_t dot = view.rfind(u'.');
    if (dot == std::u16string_view::npos) {
      bases.push_back(view);
      someWithout = true;
    } else {
      bases.push_back(view.substr(0, dot));
      extensions.push_back(view.substr(dot));
    }
  }

  Inferred base = Infer(bases, rules, poll);
  Toks combined = base.tokens;
  bool stopped = base.stopped;
  if (!extensions.empty()) {
    if (someWithout) {
      if (combined.empty() || combined.back().kind != NamePartKind::Wild) combined.push_back(WildTok());
    } else if (stopped) {
      combined.push_back(WildTok());  // a stopped search stays stopped: the extensions get a Wild
    } else {
      Inferred extension = Infer(extensions, rules, poll);
      combined.insert(combined.end(), extension.tokens.begin(), extension.tokens.end());
      stopped = extension.stopped;
    }
  }

  AutoSelectResult result;
  result.tokens = ToPatternTokens(combined);
  result.stopped = stopped;
  result.selector.pattern = TextOf(combined);
  result.selector.parts = PartsFromTokens(result.tokens);
  NormaliseParts(result.selector.parts);
  result.selector.allowExtensionChanges = true;
  return result;
}

}  // namespace velorin

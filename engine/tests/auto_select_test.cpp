/*
 * Checks the search for one pattern that covers a list of names. Tables fix single rules,
 * StopAfter cuts the search short at a chosen poll, and random names test that the pattern and its
 * parts fit each name. The last test compares InferPattern with PlainSearch, a direct recursive
 * form of the search. The random generators have fixed seeds, so a failing round comes up again on
 * the next run.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/auto_select.h"
#include "platform/utf.h"

namespace velorin {
namespace {

const CaseRules kRules = CaseRules::ForLocale("C.UTF-8");

struct AutoSelectCase {
  const char* label;
  std::vector<std::u16string> names;
  const char16_t* pattern;
};

TEST(AutoSelect, Table) {
  // "abc" and "xby" share only "b", but "*b*" would leave a letter alone between wilds, so "*"
  // remains. In the last case the shorter "track 2.mp3" is the start, and the "3" of "mp3" counts
  // as a number too.
  const AutoSelectCase cases[] = {
      {"no names", {}, u"*"},
      {"one name covers itself", {u"Report 2024.doc"}, u"Report #.doc"},
      {"camera names, extension case lowered", {u"IMG_0001.JPG", u"IMG_0002.JPG", u"IMG_1234.jpg"}, u"IMG_#.jpg"},
      {"different first letter gives wild and number", {u"a1.txt", u"b22.txt"}, u"*#.txt"},
      {"no extensions, no wild appended", {u"alpha1", u"alpha22"}, u"alpha#"},
      {"some without extension get a wild", {u"data1", u"data22.csv"}, u"data#*"},
      {"no wild appended after a wild", {u"readme", u"notes.txt"}, u"*"},
      {"literal hash is escaped", {u"a#1.txt", u"a#2.txt"}, u"a\\##.txt"},
      {"pattern characters in names are literal", {u"a*b?c\\d.txt"}, u"a\\*b\\?c\\\\d.txt"},
      {"never an isolated letter", {u"abc", u"xby"}, u"*"},
      {"a number between wilds is fine", {u"x1y", u"a2b"}, u"*#*"},
      {"common tail after a differing head", {u"old_report", u"new_report"}, u"*_report"},
      {"empty base names", {u".profile", u"x.profile"}, u"*.profile"},
      {"case folds with the user's rules", {u"\u00C9t\u00E9.txt", u"\u00E9t\u00E9.txt"}, u"\u00E9t\u00E9.txt"},
      {"seed is the shortest name", {u"track 10 live.mp3", u"track 2.mp3"}, u"track #*.mp#"},
  };
  for (const AutoSelectCase& c : cases) {
    NeverStop poll;
    const AutoSelectResult result = AutoSelect(c.names, kRules, poll);
    EXPECT_EQ(Utf16ToUtf8(result.selector.pattern), Utf16ToUtf8(c.pattern)) << c.label;
    EXPECT_TRUE(result.selector.allowExtensionChanges) << c.label;
    EXPECT_FALSE(result.stopped) << c.label;
  }
}

TEST(AutoSelect, PartsDescribeThePattern) {
  NeverStop poll;
  const AutoSelectResult result = AutoSelect({u"IMG_0001.JPG", u"DSC_0002.JPG"}, kRules, poll);
  EXPECT_EQ(result.selector.pattern, u"*_#.JPG");
  // A pattern that starts with a wild still gets an empty Literal in front; it adds nothing when
  // the pattern is put together again.
  NameParts expected = {NamePart::Literal(u""), NamePart::Wild(), NamePart::Literal(u"_"), NamePart::Number(),
                        NamePart::Literal(u".JPG")};
  EXPECT_EQ(result.selector.parts, expected);
  EXPECT_EQ(PatternFromParts(result.selector.parts), result.selector.pattern);
}

class StopAfter : public AutoSelectPoll {
 public:
  explicit StopAfter(int polls) : left_(polls) {}
  // Answers false for the first left_ polls and true from then on, so StopAfter(0) stops at the
  // first poll.
  bool ShouldStop() override { return left_-- <= 0; }
  void BestSoFar(std::u16string_view text) override { shown.emplace_back(text); }
  std::vector<std::u16string> shown;

 private:
  int left_;
};

TEST(AutoSelect, StoppedAtOnceGivesWilds) {
  StopAfter withExtensions(0);
  const AutoSelectResult a = AutoSelect({u"a1.txt", u"b2.txt"}, kRules, withExtensions);
  EXPECT_TRUE(a.stopped);
  EXPECT_EQ(a.selector.pattern, u"**");
  EXPECT_TRUE(withExtensions.shown.empty());

  StopAfter withoutExtensions(0);
  EXPECT_EQ(AutoSelect({u"a1", u"b2"}, kRules, withoutExtensions).selector.pattern, u"*");
}

TEST(AutoSelect, BestSoFarReportsEachNewBest) {
  StopAfter poll(1'000'000);
  InferPattern({u"a1", u"b22"}, kRules, poll);
  EXPECT_EQ(poll.shown, std::vector<std::u16string>{u"*#"});
}

// Isolated means a single letter with a wild on both sides: "-" and "#" do not count, and "e*" has
// no wild before it.
TEST(AutoSelect, IsolatedCharacters) {
  const auto tokens = [](const char16_t* pattern) { return TokenizePattern(pattern, true, false); };
  EXPECT_TRUE(HasIsolatedChar(tokens(u"*e*"), kRules));
  EXPECT_TRUE(HasIsolatedChar(tokens(u"ab*\u00E9*"), kRules));
  EXPECT_FALSE(HasIsolatedChar(tokens(u"*-*"), kRules));
  EXPECT_FALSE(HasIsolatedChar(tokens(u"*#*"), kRules));
  EXPECT_FALSE(HasIsolatedChar(tokens(u"*ab*"), kRules));
  EXPECT_FALSE(HasIsolatedChar(tokens(u"e*"), kRules));
}

TEST(AutoSelect, PatternTextOfEscapesPatternCharacters) {
  std::vector<PatternToken> tokens = TokenizePattern(u"a\\#*#\\?", true, false);
  EXPECT_EQ(PatternTextOf(tokens), u"a\\#*#\\?");
}

// Whatever the names and wherever the search is stopped, the pattern found matches all
// of them, and its parts split every one of them.
TEST(AutoSelect, ResultMatchesEveryNameEvenWhenStopped) {
  std::mt19937 random(7);
  const std::u16string alphabet = u"abAB_-. 0123#*";
  for (int round = 0; round < 300; ++round) {
    std::vector<std::u16string> names(1 + random() % 6);
    for (std::u16string& name : names) {
      // Names are at least one character long, and the alphabet includes "#" and "*", so the
      // escaping of literals is tested too.
      name.resize(1 + random() % 9);
      for (char16_t& c : name) c = alphabet[random() % alphabet.size()];
    }
    // Every third round allows 0 to 49 polls; the others get a budget meant not to run out.
    StopAfter poll(round % 3 == 0 ? static_cast<int>(random() % 50) : 1'000'000);
    const AutoSelectResult result = AutoSelect(names, kRules, poll);
    PatternMatcher matcher(kRules);
    matcher.allowExtensionChanges = true;
    matcher.SetPattern(result.selector.pattern);
    for (const std::u16string& name : names) {
      EXPECT_TRUE(matcher.PatternMatches(name)) << Utf16ToUtf8(result.selector.pattern) << " vs " << Utf16ToUtf8(name);
      EXPECT_TRUE(SplitName(name, result.selector.parts, kRules).matched) << Utf16ToUtf8(name);
    }
  }
}

// The search step by step as it is described, without remembering steps, to compare with.
struct PlainSearch {
  // A token of a name or candidate; ch is 0 except for literals, so two Numbers align whatever
  // their digits were.
  struct Tok {
    NamePartKind kind;
    char16_t ch;
  };
  using Toks = std::vector<Tok>;

  explicit PlainSearch(const CaseRules& r) : rules(r) {}

  const CaseRules& rules;
  std::vector<Toks> names;
  Toks best{{NamePartKind::Wild, 0}};
  int bestScore = 0;

  static int Score(const Toks& t) {
    int n = 0;
    for (const Tok& x : t) n += x.kind != NamePartKind::Wild;
    return n;
  }
  bool Aligns(const Tok& a, const Tok& b) const {
    return a.kind == b.kind && (a.kind != NamePartKind::Literal || rules.ToUpper(a.ch) == rules.ToUpper(b.ch));
  }
  bool Isolated(const Toks& t) const {
    for (size_t i = 0; i + 2 < t.size(); ++i) {
      if (t[i].kind == NamePartKind::Wild && t[i + 1].kind == NamePartKind::Literal &&
          (rules.IsAlpha(t[i + 1].ch) || (t[i + 1].ch >= u'0' && t[i + 1].ch <= u'9')) &&
          t[i + 2].kind == NamePartKind::Wild)
        return true;
    }
    return false;
  }
  // Fits c to the names from start on; earlier names already fit, since a candidate passed on is a
  // widened form of one that fitted them. A false from Align drops c, because wider forms have
  // been tried inside that call.
  void Try(Toks& c, size_t start) {
    for (size_t i = start; i < names.size(); ++i) {
      if (!Align(names[i], c, i, 0, 0)) return;
    }
    best = c;
    bestScore = Score(c);
  }
  bool Align(const Toks& n, Toks& c, size_t name, size_t s, size_t p) {
    const Tok wild{NamePartKind::Wild, 0};
    while (s < n.size() && p < c.size() && c[p].kind != NamePartKind::Wild && Aligns(n[s], c[p])) {
      // Letters that differ only in case turn lower-case in the candidate. c is the caller's own,
      // so this stays even if the rest of the alignment fails.
      if (c[p].ch != n[s].ch) c[p].ch = rules.ToLower(c[p].ch);
      ++s, ++p;
    }
    // The name goes on past the candidate: "ab" against "abc" becomes "ab*". The wider form is
    // tried from the next name, as its last wild already takes in this one.
    if (p == c.size()) {
      if (s == n.size()) return true;
      Toks w = c;
      w.push_back(wild);
      if (!Isolated(w)) Try(w, name + 1);
      return false;
    }
    // The name ended first: a lone last wild matches nothing, otherwise the rest is cut, "abc"
    // against "ab" giving "ab*". Cutting can lose tokens, so the score must still beat the best.
    if (s == n.size()) {
      if (c[p].kind == NamePartKind::Wild && p + 1 == c.size()) return true;
      Toks w(c.begin(), c.begin() + static_cast<long>(p));
      w.push_back(wild);
      if (!Isolated(w) && Score(w) > bestScore) Try(w, name + 1);
      return false;
    }
    if (c[p].kind == NamePartKind::Wild) {
      if (p + 1 == c.size()) return true;
      // Tries the shortest wild first and moves on to later places when the rest fails. A failed
      // try can still raise best through the wider candidates it tests.
      for (size_t x = s; x < n.size(); ++x) {
        if (Aligns(n[x], c[p + 1]) && Align(n, c, name, x, p + 1)) return true;
      }
      return false;
    }
    // A mismatch puts a wild before the token that failed. For the name "b#" and candidate "a#"
    // this gives "*a#", whose "a" is nowhere in the name; the loop below then drops it, and "*#"
    // fits.
    Toks w(c.begin(), c.begin() + static_cast<long>(p));
    w.push_back(wild);
    w.insert(w.end(), c.begin() + static_cast<long>(p), c.end());
    const size_t e = p + 1;
    for (;;) {
      if (!Isolated(w)) {
        for (size_t x = s; x < n.size(); ++x) {
          if (Aligns(n[x], w[e]) && Align(n, w, name, x, e)) Try(w, name + 1);
        }
      }
      // Drops the token after the wild together with the wilds behind it, so that the wild does
      // not meet another: "*x*y" becomes "*y".
      size_t end = e + 1;
      while (end < w.size() && w[end].kind == NamePartKind::Wild) ++end;
      w.erase(w.begin() + static_cast<long>(e), w.begin() + static_cast<long>(end));
      if (Score(w) <= bestScore || e >= w.size()) break;
    }
    // Reached with a better score only when the whole tail is gone; the last wild then covers the
    // rest of the name.
    if (Score(w) > bestScore && !Isolated(w)) Try(w, name + 1);
    return false;
  }

  std::u16string Run(const std::vector<std::u16string>& texts) {
    size_t seed = 0;
    for (const std::u16string& text : texts) {
      Toks t;
      for (size_t i = 0; i < text.size();) {
        if (text[i] >= u'0' && text[i] <= u'9') {
          while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
          t.push_back({NamePartKind::Number, 0});
        } else {
          t.push_back({NamePartKind::Literal, text[i++]});
        }
      }
      // Runs before push_back, when names.size() is this text's index; the strict comparison keeps
      // the first of equally short names.
      if (text.size() < texts[seed].size()) seed = names.size();
      names.push_back(t);
    }
    if (!names.empty()) {
      Toks c = names[seed];
      Try(c, 0);
    }
    std::u16string out;
    // No escaping is needed: the alphabets of the test below contain neither "#" nor "*".
    for (const Tok& t : best) out += t.kind == NamePartKind::Wild ? u'*' : t.kind == NamePartKind::Number ? u'#' : t.ch;
    return out;
  }
};

// Remembering repeated steps must not change which pattern is found, nor its letter case.
TEST(AutoSelect, SameResultsAsThePlainSearch) {
  std::mt19937 random(11);
  // Small alphabets make names share many pieces, which gives the search repeated steps to
  // remember. Each alphabet serves 500 rounds.
  const std::u16string alphabets[] = {u"aAbB-1", u"ab", u"aB_ 12", u"0123456789abcdef"};
  for (int round = 0; round < 2000; ++round) {
    const std::u16string& alphabet = alphabets[round % 4];
    std::vector<std::u16string> names(2 + random() % 9);
    for (std::u16string& name : names) {
      name.resize(4 + random() % 14);
      for (char16_t& c : name) c = alphabet[random() % alphabet.size()];
    }
    NeverStop poll;
    std::u16string found;
    for (const PatternToken& t : InferPattern(names, kRules, poll).tokens) {
      found += t.kind == NamePartKind::Wild ? u'*' : t.kind == NamePartKind::Number ? u'#' : t.text[0];
    }
    EXPECT_EQ(Utf16ToUtf8(found), Utf16ToUtf8(PlainSearch(kRules).Run(names))) << "round " << round;
  }
}

}  // namespace
}  // namespace velorin

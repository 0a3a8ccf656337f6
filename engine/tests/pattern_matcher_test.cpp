/*
 * Checks the path from a pattern to the pieces of a name. PatternMatcher and WildMatch decide
 * whether a name fits, TokenizePattern, PartsFromTokens and NormaliseParts turn a pattern into
 * parts, RebuildParts carries changes over to a new pattern, and SplitName cuts a name along the
 * parts. Matching and splitting are also run on inputs that would take plain backtracking far too
 * long.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/pattern_matcher.h"

namespace velorin {
namespace {

const CaseRules kRules = CaseRules::ForLocale("C.UTF-8");

struct MatchCase {
  const char* label;
  const char16_t* pattern;
  bool allowExtensionChanges;
  const char16_t* name;
  bool matches;
};

// Without extension changes, a pattern that has no dot is compared with the name cut at its last
// dot, and a pattern with a dot is compared with the whole name. So *# matches track12.mp3, while
// *#.mp3 does not match track12.wav. With extension changes allowed the whole name counts.
TEST(PatternMatches, Table) {
  // A hash takes the complete digit run and gives nothing back: for #1 and the name 12 no digit is
  // left for the 1. A slash takes no character, so x/y matches xy. The base of .profile is empty,
  // which an empty pattern matches and ?* does not.
  const MatchCase cases[] = {
      {"star matches all", u"*", false, u"anything.txt", true},
      {"empty matches all", u"", false, u"anything.txt", true},
      {"hash takes digits, case ignored", u"IMG#.JPG", false, u"img0042.jpg", true},
      {"hash never gives back digits", u"#1", true, u"12", false},
      {"extension cut before matching", u"*#", false, u"track12.mp3", true},
      {"dotted pattern compares whole name", u"*#.mp3", false, u"track12.wav", false},
      {"dotted pattern matches whole name", u"*#.mp3", false, u"track12.MP3", true},
      {"escaped hash is literal", u"a\\#b", true, u"A#B", true},
      {"hash needs a digit", u"a#b", true, u"a#b", false},
      {"slash separates only", u"x/y", true, u"xy", true},
      {"star slash star", u"*/*", true, u"whatever", true},
      {"trailing slash", u"*/", true, u"whatever", true},
      {"question mark is one char", u"??", true, u"abc", false},
      {"question marks", u"???", true, u"abc", true},
      {"extension cut at last dot", u"*4", false, u"REPORT.2024.TXT", true},
      {"dot file cut to nothing", u"", false, u".profile", true},
      {"dot file base is empty", u"?*", false, u".profile", false},
      {"no dot, whole name", u"*e", false, u"readme", true},
      {"extension allowed compares whole", u"*e", true, u"readme.txt", false},
      {"accented letters fold", u"\u00E9T\u00C9*", true, u"\u00C9t\u00E9 2024", true},
      {"trailing backslash never matches", u"abc\\", true, u"abc", false},
      {"trailing backslash never matches star", u"*\\", true, u"abc\\", false},
      {"escaped star is literal", u"a\\*", true, u"a*", true},
      {"escaped star needs star", u"a\\*", true, u"ab", false},
      {"pattern longer than name", u"abc", true, u"ab", false},
      {"name longer than pattern", u"ab", true, u"abc", false},
  };
  for (const MatchCase& c : cases) {
    PatternMatcher matcher(kRules);
    matcher.allowExtensionChanges = c.allowExtensionChanges;
    matcher.SetPattern(c.pattern);
    EXPECT_EQ(matcher.PatternMatches(c.name), c.matches) << c.label;
  }
}

// An escaped dot counts like a plain one. Setting an empty pattern must also reset what the one
// before left behind.
TEST(PatternMatches, PatternHasDotIsSetWhenAnyDotStands) {
  PatternMatcher matcher(kRules);
  matcher.SetPattern(u"a\\.b");
  EXPECT_TRUE(matcher.patternHasDot());
  matcher.SetPattern(u"");
  EXPECT_FALSE(matcher.patternHasDot());
  EXPECT_EQ(matcher.upperPattern(), u"");
}

TEST(PatternMatches, ClassicRulesKeepAccentsApart) {
  PatternMatcher matcher(CaseRules::Classic());
  matcher.allowExtensionChanges = true;
  matcher.SetPattern(u"\u00E9*");
  EXPECT_FALSE(matcher.PatternMatches(u"\u00C9t\u00E9"));
  EXPECT_TRUE(matcher.PatternMatches(u"\u00E9t\u00E9"));
}

// Plain shortest-first backtracking without remembered states, to compare with.
bool PlainWildMatch(std::u16string_view p, std::u16string_view n) {
  size_t pi = 0, ni = 0;
  while (ni < n.size()) {
    if (pi >= p.size()) return false;
    const char16_t c = p[pi];
    if (c == u'#') {
      // The digit run is taken whole and never shortened later, which is the rule the real matcher
      // has to follow.
      if (n[ni] < u'0' || n[ni] > u'9') return false;
      while (ni < n.size() && n[ni] >= u'0' && n[ni] <= u'9') ++ni;
      ++pi;
    } else if (c == u'*') {
      if (pi + 1 == p.size()) return true;
      // The end of the name is included, so the star may take everything and leave an empty rest
      // for the remaining pattern.
      for (size_t k = ni; k <= n.size(); ++k)
        if (PlainWildMatch(p.substr(pi + 1), n.substr(k))) return true;
      // The calls above have tried each possible rest, so there is nothing left to try after the
      // loop.
      return false;
    } else if (c == u'\\') {
      // A backslash with nothing behind it never matches. Otherwise the next character is compared
      // as it stands and both are passed over.
      if (pi + 1 >= p.size() || n[ni] != p[pi + 1]) return false;
      ++ni, pi += 2;
    } else if (c == u'?') {
      ++ni, ++pi;
    } else if (c == u'/') {
      ++pi;
    } else {
      if (n[ni] != c) return false;
      ++ni, ++pi;
    }
  }
  while (pi < p.size() && (p[pi] == u'*' || p[pi] == u'/')) ++pi;
  return pi == p.size();
}

TEST(WildMatch, AgreesWithPlainBacktrackingOnRandomInput) {
  // A fixed seed repeats the same inputs on each run, so the round number in a failure message
  // leads back to its case.
  std::mt19937 random(7);
  // Few characters and short lengths make matches frequent. The names also hold a backslash and a
  // star, so that escapes have something to match.
  const std::u16string patternChars = u"ab1#*?/\\";
  const std::u16string nameChars = u"ab12\\*";
  for (int round = 0; round < 20000; ++round) {
    std::u16string p(random() % 8, u' '), n(random() % 9, u' ');
    for (auto& c : p) c = patternChars[random() % patternChars.size()];
    for (auto& c : n) c = nameChars[random() % nameChars.size()];
    ASSERT_EQ(WildMatch(p, n), PlainWildMatch(p, n)) << round;
  }
}

// Nine stars over 250 equal characters can be split in a vast number of ways, and the failing case
// would have to try them. The matcher has to remember which states have already failed to finish
// in reasonable time.
TEST(WildMatch, PathologicalPatternFinishes) {
  EXPECT_FALSE(WildMatch(u"*A*A*A*A*A*A*A*A*B", std::u16string(250, u'A')));
  EXPECT_TRUE(WildMatch(u"*A*A*A*A*A*A*A*A*B", std::u16string(250, u'A') + u"B"));
}

NamePart LiteralToken(const char16_t* text) { return NamePart::Literal(text); }

// The star and the question mark next to each other become one Wild of at least one character. The
// slash makes no token but keeps the two hashes apart as separate Numbers.
TEST(TokenizePattern, AdvancedPatternTokens) {
  const auto tokens = TokenizePattern(u"ab*?\\*#/#", true, false);
  const std::vector<PatternToken> expected = {
      {NamePartKind::Literal, u"a", 0, false}, {NamePartKind::Literal, u"b", 0, false},
      {NamePartKind::Wild, u"", 1, false},     {NamePartKind::Literal, u"*", 0, false},
      {NamePartKind::Number, u"#", 0, false},  {NamePartKind::Number, u"#", 0, false},
  };
  EXPECT_EQ(tokens, expected);

  // PartsFromTokens joins a and b into one Literal. NormaliseParts then adds an empty Literal
  // between the two Numbers and one at the end.
  NameParts parts = PartsFromTokens(tokens);
  NormaliseParts(parts);
  const NameParts normalised = {LiteralToken(u"ab"), NamePart::Wild(1, false), LiteralToken(u"*"), NamePart::Number(),
                                LiteralToken(u""),   NamePart::Number(),       LiteralToken(u"")};
  EXPECT_EQ(parts, normalised);
}

// With wildcards off and digit runs on, 0042 becomes one Number and the hash is an ordinary
// character. A run is cut after 259 digits, so 300 digits give 259 and 41.
TEST(TokenizePattern, NamesWithDigitRuns) {
  const auto tokens = TokenizePattern(u"IMG_0042#", false, true);
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(tokens[4].kind, NamePartKind::Number);
  EXPECT_EQ(tokens[4].text, u"0042");
  EXPECT_EQ(tokens[5].kind, NamePartKind::Literal);
  EXPECT_EQ(tokens[5].text, u"#");

  const auto longRun = TokenizePattern(std::u16string(300, u'7'), false, true);
  ASSERT_EQ(longRun.size(), 2u);
  EXPECT_EQ(longRun[0].text.size(), 259u);
  EXPECT_EQ(longRun[1].text.size(), 41u);
}

// A backslash at the end has nothing to escape and is dropped, while two of them make one literal
// backslash.
TEST(TokenizePattern, TrailingBackslashMakesNoToken) {
  EXPECT_EQ(TokenizePattern(u"a\\", true, false).size(), 1u);
  EXPECT_TRUE(TokenizePattern(u"\\", true, false).empty());
  EXPECT_EQ(TokenizePattern(u"\\\\", true, false),
            (std::vector<PatternToken>{{NamePartKind::Literal, u"\\", 0, false}}));
}

// An empty list gets one empty Literal, so there is at least one part afterwards. Literals side by
// side are not joined here.
TEST(NormaliseParts, Cases) {
  NameParts empty;
  NormaliseParts(empty);
  EXPECT_EQ(empty, (NameParts{LiteralToken(u"")}));

  NameParts twoLiterals = {LiteralToken(u"a"), LiteralToken(u"b")};
  NormaliseParts(twoLiterals);
  EXPECT_EQ(twoLiterals.size(), 2u);

  NameParts wilds = {NamePart::Wild(), NamePart::Number(), NamePart::Wild()};
  NormaliseParts(wilds);
  ASSERT_EQ(wilds.size(), 7u);
  for (size_t i = 0; i < wilds.size(); i += 2) EXPECT_EQ(wilds[i], LiteralToken(u""));
}

// The new pattern *#*x has seven parts like the old one, but its last Literal holds x instead of
// nothing, so the changes are dropped. When forced, they are carried over by position, and the
// Literal text still comes from the new pattern.
TEST(RebuildParts, KeepsChangesOnlyWhileTheShapeFits) {
  NameParts old = RebuildParts(u"*#*", true, false, {}, kRules);
  ASSERT_EQ(old.size(), 7u);
  old[3].offset = 3;  // the Number
  old[1].caseChange = CaseChange::Upper;

  const NameParts same = RebuildParts(u"*#*", true, false, old, kRules);
  EXPECT_EQ(same, old);

  const NameParts reshaped = RebuildParts(u"*#*x", true, false, old, kRules);
  ASSERT_EQ(reshaped.size(), 7u);
  EXPECT_EQ(reshaped[3].offset, 0);
  EXPECT_EQ(reshaped[1].caseChange, CaseChange::None);

  const NameParts forced = RebuildParts(u"*#*x", true, true, old, kRules);
  EXPECT_EQ(forced[3].offset, 3);
  EXPECT_EQ(forced[1].caseChange, CaseChange::Upper);
  EXPECT_EQ(forced[6].text, u"x");
}

// The uncut pattern keeps the extension as part of its last Literal.
TEST(RebuildParts, ExtensionIsCutUnlessAllowed) {
  const NameParts cut = RebuildParts(u"IMG_#.jpg", false, false, {}, kRules);
  EXPECT_EQ(PatternFromParts(cut), u"IMG_#");
  const NameParts whole = RebuildParts(u"IMG_#.jpg", true, false, {}, kRules);
  EXPECT_EQ(PatternFromParts(whole), u"IMG_#.jpg");
}

std::vector<std::u16string> Texts(const SplitResult& result) {
  std::vector<std::u16string> texts;
  for (const auto& c : result.captures) texts.push_back(c.text);
  return texts;
}

// The first Wild stops at the first underscore. The second is followed by an empty Literal at the
// end of the parts, so it has to take the rest, b_c, including an underscore.
TEST(SplitName, WildTakesShortestStretch) {
  const NameParts parts = {LiteralToken(u""), NamePart::Wild(), LiteralToken(u"_"), NamePart::Wild(),
                           LiteralToken(u"")};
  const SplitResult result = SplitName(u"a_b_c", parts, kRules);
  EXPECT_TRUE(result.matched);
  EXPECT_EQ(Texts(result), (std::vector<std::u16string>{u"", u"a", u"_", u"b_c", u""}));
  // A capture points into the caller's list of parts, so that list must outlive the result and
  // must not be resized meanwhile.
  EXPECT_EQ(result.captures[1].part, &parts[1]);
}

// Comparing ignores case, but the capture takes its characters from the name and not from the
// part.
TEST(SplitName, LiteralComparesWithoutCaseButCapturesAsWritten) {
  const NameParts parts = {LiteralToken(u"img_"), NamePart::Number(), LiteralToken(u"")};
  const SplitResult result = SplitName(u"IMG_0042", parts, kRules);
  EXPECT_TRUE(result.matched);
  EXPECT_EQ(Texts(result), (std::vector<std::u16string>{u"IMG_", u"0042", u""}));
}

TEST(SplitName, Failures) {
  // A Wild of fixed length two cannot take the single character that is there.
  const NameParts fixedTwo = {LiteralToken(u""), NamePart::Wild(2, true), LiteralToken(u"")};
  EXPECT_FALSE(SplitName(u"a", fixedTwo, kRules).matched);

  // The Literal «x» fails after «a» and «1» matched: their captures stay.
  const NameParts parts = {LiteralToken(u"a"), NamePart::Number(), LiteralToken(u"x")};
  const SplitResult result = SplitName(u"a1y", parts, kRules);
  EXPECT_FALSE(result.matched);
  EXPECT_EQ(Texts(result), (std::vector<std::u16string>{u"a", u"1"}));

  // Captures made while a Wild was tried do not survive its failure.
  const NameParts wild = {LiteralToken(u"a"), NamePart::Wild(), LiteralToken(u"z")};
  const SplitResult failed = SplitName(u"abc", wild, kRules);
  EXPECT_FALSE(failed.matched);
  EXPECT_EQ(Texts(failed), (std::vector<std::u16string>{u"a"}));

  const NameParts number = {LiteralToken(u""), NamePart::Number(), LiteralToken(u"")};
  // A Number takes at most 260 digits, so a run one digit longer leaves a digit that no part can
  // take.
  EXPECT_FALSE(SplitName(std::u16string(261, u'1'), number, kRules).matched);
  EXPECT_TRUE(SplitName(std::u16string(260, u'1'), number, kRules).matched);
}

// The same kind of input as for WildMatch, here for the splitting, which has to avoid repeated
// work in its own search. The nine Wilds stand between Literals, so the first of them is at index
// 1.
TEST(SplitName, PathologicalWildsFinish) {
  NameParts parts = PartsFromTokens(TokenizePattern(u"*a*a*a*a*a*a*a*a*b", true, false));
  NormaliseParts(parts);
  EXPECT_FALSE(SplitName(std::u16string(250, u'a'), parts, kRules).matched);
  const SplitResult ok = SplitName(std::u16string(250, u'a') + u"b", parts, kRules);
  EXPECT_TRUE(ok.matched);
  EXPECT_EQ(ok.captures[1].text, u"");  // the first Wild stays shortest
}

}  // namespace
}  // namespace velorin

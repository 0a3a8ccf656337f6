/*
 * Checks case mapping, comparison and letter tests under two sets of rules: those of a locale,
 * which fold accented letters, and the classic ones, which stop at ASCII. Both are tried on the
 * same letters, so a mix-up between them shows.
 */
#include <gtest/gtest.h>

#include "platform/case_rules.h"

namespace velorin {
namespace {

TEST(CaseRules, UserRulesFoldAccentedLetters) {
  const CaseRules user = CaseRules::ForLocale("C.UTF-8");
  EXPECT_EQ(user.Upper(u"caf\u00E9"), u"CAF\u00C9");
  EXPECT_EQ(user.Lower(u"\u00C9T\u00C9"), u"\u00E9t\u00E9");
  EXPECT_TRUE(user.Equal(u"\u00E9cole", u"\u00C9COLE"));
  EXPECT_TRUE(user.IsAlpha(u'\u00E9'));
  EXPECT_TRUE(user.IsUpper(u'\u00C9'));
}

TEST(CaseRules, ClassicRulesFoldAsciiOnly) {
  const CaseRules classic = CaseRules::Classic();
  EXPECT_EQ(classic.Upper(u"caf\u00E9"), u"CAF\u00E9");
  EXPECT_FALSE(classic.Equal(u"\u00E9", u"\u00C9"));
  EXPECT_TRUE(classic.Equal(u"Readme.TXT", u"README.txt"));
  EXPECT_FALSE(classic.IsAlpha(u'\u00E9'));
}

TEST(CaseRules, CompareAgreesWithUpperCasedKeys) {
  const CaseRules user = CaseRules::ForLocale("C.UTF-8");
  // "_" lies between the upper and lower case letters: "_x" comes after "B" in upper case, but
  // would come before "b" if Compare folded to lower case.
  const std::u16string words[] = {u"a", u"B", u"_x", u"\u00E9", u"\u00C9a", u"ab", u"AB", u"", u"z9"};
  for (const auto& a : words) {
    for (const auto& b : words) {
      const std::u16string ka = user.Upper(a);
      const std::u16string kb = user.Upper(b);
      const int expected = ka == kb ? 0 : (ka < kb ? -1 : 1);
      EXPECT_EQ(user.Compare(a, b), expected);
    }
  }
}

TEST(CaseRules, SurrogatesAndEscapedBytesStayAsTheyAre) {
  const CaseRules user = CaseRules::ForLocale("C.UTF-8");
  // A lone low surrogate, then a surrogate pair; the final x shows that mapping goes on after
  // them.
  const std::u16string text = u"\xDCE9\xD83D\xDCF7x";
  EXPECT_EQ(user.Upper(text), u"\xDCE9\xD83D\xDCF7X");
}

TEST(CaseRules, UnknownLocaleFallsBackToUtf8Rules) {
  // Classic rules would leave this letter unchanged, so the result tells the two fallbacks apart.
  const CaseRules rules = CaseRules::ForLocale("xx_NOWHERE.ISO-8859-1");
  EXPECT_EQ(rules.Upper(u"\u00E9"), u"\u00C9");
}

}  // namespace
}  // namespace velorin

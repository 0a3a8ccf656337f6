/*
 * Checks the conversions between numbers and their text. ParseNumber and ParseOffset take what
 * they can from the front of a text and fall back to 0, while ReadWholeOffset refuses a text that
 * does not read completely. FormatNumber and DecimalText go the other way.
 */
#include <gtest/gtest.h>

#include "engine/number_text.h"

namespace velorin {
namespace {

// Leading blanks are skipped and reading stops at the first character that is no digit, so "
// -12x" gives -12. A plus sign is not accepted here. Values out of range stop at the largest
// 64-bit number or its negative, which is one above the lowest possible value.
TEST(ParseNumber, ReadsLikeTheOffsetBoxes) {
  struct Case {
    const char16_t* text;
    std::int64_t value;
  };
  const Case cases[] = {
      {u"42", 42},
      {u"  -12x", -12},
      {u"+5", 0},
      {u"", 0},
      {u"abc", 0},
      {u"007", 7},
      {u"\t9", 9},
      {u"9223372036854775807", 9223372036854775807LL},
      {u"99999999999999999999999", 9223372036854775807LL},
      {u"-99999999999999999999999", -9223372036854775807LL},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << std::u16string(c.text).size();
}

// The Change Number panel and its dialog read an offset alike: "+5" is 5 in both.
TEST(ParseOffset, TakesASignOfEitherKind) {
  struct Case {
    const char16_t* text;
    std::int64_t value;
  };
  // One sign of either kind may lead. A second one ends the reading before a digit is seen, so ++3
  // gives 0.
  const Case cases[] = {
      {u"+5", 5},  {u" +12x", 12}, {u"-3", -3},
      {u"5", 5},   {u"", 0},       {u"+", 0},
      {u"++3", 0}, {u"abc", 0},    {u"+99999999999999999999999", 9223372036854775807LL},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseOffset(c.text), c.value) << std::u16string(c.text).size();
}

// The command line takes an offset only when all of it reads, and to the value the
// boxes read.
TEST(ReadWholeOffset, TakesOnlyAWholeOffsetInRange) {
  struct Case {
    const char16_t* text;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {u"+5", 5},
      {u"-3", -3},
      {u"007", 7},
      {u"9223372036854775807", 9223372036854775807LL},
      {u"-9223372036854775807", -9223372036854775807LL},
      {u"00009223372036854775807", 9223372036854775807LL},
      {u"9223372036854775808", std::nullopt},
      {u"99999999999999999999", std::nullopt},
      {u"", std::nullopt},
      {u"+", std::nullopt},
      {u"++3", std::nullopt},
      {u" 5", std::nullopt},
      {u"5x", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadWholeOffset(c.text), c.value) << std::u16string(c.text).size();
    // The two readers need to agree just where this one accepts the text.
    if (c.value) {
      EXPECT_EQ(ParseOffset(c.text), *c.value);
    }
  }
}

// A width of zero or less still gives one digit, and a width of 1000 is cut to 259. The largest
// unsigned 64-bit value passes without a sign.
TEST(FormatNumber, PadsButNeverShortens) {
  EXPECT_EQ(FormatNumber(7, 4), u"0007");
  EXPECT_EQ(FormatNumber(12345, 4), u"12345");
  EXPECT_EQ(FormatNumber(0, 0), u"0");
  EXPECT_EQ(FormatNumber(5, -3), u"5");
  EXPECT_EQ(FormatNumber(1, 1000).size(), 259u);
  EXPECT_EQ(FormatNumber(18446744073709551615ULL, 1), u"18446744073709551615");
  EXPECT_EQ(DecimalText(-12), u"-12");
}

}  // namespace
}  // namespace velorin

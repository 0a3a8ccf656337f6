/*
 * Checks the two formatters, one with numbered inserts and one with printf conversions, by
 * comparing whole results. Most rows hold an edge case, such as a missing argument or a format
 * that ends early.
 */
#include <gtest/gtest.h>

#include "platform/text_format.h"

namespace velorin {
namespace {

TEST(TextFormat, MessageInserts) {
  EXPECT_EQ(FormatMessageText(u"Failed to copy current command: %1", {u"No memory"}),
            u"Failed to copy current command: No memory");
  EXPECT_EQ(FormatMessageText(u"%2 then %1%n%%", {u"a", u"b"}), u"b then a\n%");
  EXPECT_EQ(FormatMessageText(u"%1!d! files", {std::int64_t{12}}), u"12 files");
  // There is no third argument, so the insert becomes empty text and the brackets close up.
  EXPECT_EQ(FormatMessageText(u"[%3]", {u"a"}), u"[]");
  EXPECT_EQ(FormatMessageText(u"100%", {}), u"100%");
}

TEST(TextFormat, PrintfConversions) {
  struct Case {
    const char16_t* format;
    FormatArg arg;
    const char16_t* expected;
  };
  // The smallest 64-bit number is written as -9223372036854775807 - 1, because its magnitude does
  // not fit the signed type as a literal.
  const Case cases[] = {
      {u"cmd%04d", std::int64_t{7}, u"cmd0007"},
      {u"cmd%04d", std::int64_t{12345}, u"cmd12345"},
      {u"+%I64d", std::int64_t{5}, u"+5"},
      {u"%I64d", std::int64_t{-9223372036854775807LL - 1}, u"-9223372036854775808"},
      {u"%+d", std::int64_t{3}, u"+3"},
      {u"[%5s]", std::u16string(u"ab"), u"[   ab]"},
      {u"[%-5s]", std::u16string(u"ab"), u"[ab   ]"},
      {u"%s", std::int64_t{42}, u"42"},
      {u"100%%", std::int64_t{0}, u"100%"},
      {u"%x", std::int64_t{255}, u"ff"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatPrintf(c.format, {c.arg}), c.expected) << std::u16string(c.format).size();
  }
  EXPECT_EQ(FormatPrintf(u"[%s %s]", {u"#", u"+1"}), u"[# +1]");
  // Arguments that run out leave their conversions empty and do not end the text.
  EXPECT_EQ(FormatPrintf(u"%s and %s", {u"one"}), u"one and ");
  EXPECT_EQ(FormatPrintf(u"dangling %", {}), u"dangling ");
}

}  // namespace
}  // namespace velorin

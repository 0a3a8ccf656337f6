/*
 * Checks that auto number commands survive reading into an item and writing back in one normal
 * form, and that odd item values still give a readable command. Both tests are tables run through
 * ReadAutoNumberItem and WriteAutoNumberItem.
 */
#include "engine/auto_number_item.h"

#include <gtest/gtest.h>

#include "platform/utf.h"

namespace velorin {
namespace {

TEST(AutoNumberItem, ReadsWhatRenamingReadsAndWritesItBack) {
  struct Case {
    const char16_t* text;
    std::optional<AutoNumberItem> item;
    const char16_t* written;  // nullptr: no item
  };
  // Start and step stay digit strings, so values beyond 64 bits come through intact. A missing
  // step reads as "1" and is left out again, leading zeros go, and a missing width stays distinct
  // from width 0.
  const Case cases[] = {
      {u"<7>", AutoNumberItem{u"7", u"1", {}, false}, u"<7>"},
      {u"<7,5:3f>", AutoNumberItem{u"7", u"5", 3, true}, u"<7,5:3f>"},
      {u"<7:0>", AutoNumberItem{u"7", u"1", 0, false}, u"<7:0>"},
      {u"<007,01>", AutoNumberItem{u"7", u"1", {}, false}, u"<7>"},
      {u"<1F>", AutoNumberItem{u"1", u"1", {}, true}, u"<1f>"},
      {u"<100000000000000000000,30000000000000000000>",
       AutoNumberItem{u"100000000000000000000", u"30000000000000000000", {}, false},
       u"<100000000000000000000,30000000000000000000>"},
      {u"<5", AutoNumberItem{u"5", u"1", {}, false}, u"<5>"},  // still being typed
      {u"<>", std::nullopt, nullptr},
      // Orders and forms renaming refuses are no item: the wizard does not pretend.
      {u"<7f:3,5>", std::nullopt, nullptr},
      {u"<7,>", std::nullopt, nullptr},
      {u"<d:yyyy>", std::nullopt, nullptr},
      {u"<7>x", std::nullopt, nullptr},
      {u"7", std::nullopt, nullptr},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(Utf16ToUtf8(test.text));
    const std::optional<AutoNumberItem> item = ReadAutoNumberItem(test.text);
    ASSERT_EQ(item.has_value(), test.item.has_value());
    // Refused texts stop here, as their written field is null and must not be compared.
    if (!item) continue;
    EXPECT_EQ(*item, *test.item);
    EXPECT_EQ(WriteAutoNumberItem(*item), test.written);
  }
}

TEST(AutoNumberItem, WritesWhatTheBoxesHoldInTheOneForm) {
  struct Case {
    AutoNumberItem item;
    const char16_t* written;
  };
  // Empty or non-digit starts become 0, steps that are empty, zero or not a number are left out,
  // and widths are held between 0 and 255.
  const Case cases[] = {
      {{u"", u"", {}, false}, u"<0>"},
      {{u"000", u"0", {}, false}, u"<0>"},
      {{u"12", u"2", 999, false}, u"<12,2:255>"},  // the widest zeros renaming pads to
      {{u"12", u"2", -4, true}, u"<12,2:0f>"},
      {{u"1x", u"2y", {}, false}, u"<0>"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(WriteAutoNumberItem(test.item), test.written);
    // What is written reads back as the same command.
    const std::optional<AutoNumberItem> back = ReadAutoNumberItem(WriteAutoNumberItem(test.item));
    ASSERT_TRUE(back);
    // Compares texts, not items: "000" is written as "<0>" and reads back as "0".
    EXPECT_EQ(WriteAutoNumberItem(*back), test.written);
  }
}

}  // namespace
}  // namespace velorin

/*
 * Formats one fixed local time with strftime-like patterns and compares the whole text, first with
 * the classic locale and then with named and user locales. The "#" flag drops leading zeros from
 * numbers and selects the long form of %x and %c. The German test is skipped on systems without
 * that locale.
 */
#include <gtest/gtest.h>

#include "platform/time_format.h"

namespace velorin {
namespace {

// Sunday 17 March 2024, 09:05:03.
LocalTime March17() {
  LocalTime t;
  t.year = 2024;
  t.month = 3;
  t.day = 17;
  t.hour = 9;
  t.minute = 5;
  t.second = 3;
  // Days of the week count from 0 for Sunday.
  t.dayOfWeek = 0;
  // Days of the year count from 0 too: 31 + 29 + 17 makes this the 77th day, stored as 76, and %j
  // prints it as 077.
  t.dayOfYear = 76;
  return t;
}

TEST(FormatLocalTime, ClassicLocaleConversions) {
  const TimeLocale classic = TimeLocale::Classic();
  struct Row {
    const char* label;
    std::u16string format;
    std::u16string expected;
  };
  // The row with \xDCE9 holds a lone surrogate, the form that an undecodable byte E9 takes in this
  // text. It has to pass through unchanged, as has the surrogate pair of the emoji.
  const Row rows[] = {
      {"default yyyymmdd", u"%Y%m%d", u"20240317"},
      {"date and time", u"%Y-%m-%d %H.%M", u"2024-03-17 09.05"},
      {"no padding flags", u"%#d.%#m.%y", u"17.3.24"},
      {"no padding hour, minute, second", u"%#H:%#M:%#S", u"9:5:3"},
      {"year without padding", u"%#Y", u"2024"},
      {"names", u"%A %a %B %b", u"Sunday Sun March Mar"},
      {"flag on a name does nothing", u"%#A %#B", u"Sunday March"},
      {"day of year", u"%j %#j", u"077 77"},
      {"long date", u"%#x", u"Sunday, March 17, 2024"},
      {"long date and time", u"%#c", u"Sunday, March 17, 2024, 09:05:03"},
      {"percent sign", u"100%% %#%", u"100% %"},
      {"plain text and escaped bytes", u"caf\u00E9 \xDCE9 \U0001F4F7", u"caf\u00E9 \xDCE9 \U0001F4F7"},
      {"lone percent at the end", u"%Y%", u"2024"},
      {"lone flag at the end", u"%Y%#", u"2024"},
      {"empty", u"", u""},
      {"morning marker", u"%p", u"AM"},
  };
  for (const Row& row : rows) EXPECT_EQ(FormatLocalTime(row.format, March17(), classic), row.expected) << row.label;
}

TEST(FormatLocalTime, LongResultsAreComplete) {
  std::u16string format;
  std::u16string expected;
  // 60 repeats of "March " make 360 characters, so a short fixed buffer would cut the result.
  for (int i = 0; i < 60; ++i) {
    format += u"%B ";
    expected += u"March ";
  }
  EXPECT_EQ(FormatLocalTime(format, March17(), TimeLocale::Classic()), expected);
}

TEST(FormatLocalTime, NamedLocaleGivesLocalNames) {
  const auto german = TimeLocale::Named("de_DE.UTF-8");
  if (!german) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(FormatLocalTime(u"%A %#d. %B", March17(), *german), u"Sonntag 17. M\u00E4rz");
  // The classic names are untouched by the other locale's existence.
  EXPECT_EQ(FormatLocalTime(u"%B", March17(), TimeLocale::Classic()), u"March");
}

TEST(FormatLocalTime, UnknownLocaleIsNone) { EXPECT_FALSE(TimeLocale::Named("xx_NOWHERE.UTF-8")); }

TEST(FormatLocalTime, UserLocaleFormatsNumbersTheSame) {
  // The format has digits only and no names, so the result may not depend on the locale of the
  // machine.
  EXPECT_EQ(FormatLocalTime(u"%Y%m%d", March17(), TimeLocale::User()), u"20240317");
}

}  // namespace
}  // namespace velorin

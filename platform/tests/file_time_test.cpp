/*
 * Checks the conversions between Unix time, file ticks of 100 nanoseconds counted from 1601, and
 * local calendar fields. The local tests first set a zone through ZoneScope, written as a POSIX
 * rule string, and then convert in one direction or there and back. Most of the chosen instants
 * sit on an edge: a clock change, a turn of the year, a leap day, or the start of 1601 or 1970.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ctime>
#include <string>
#include <sys/stat.h>

#include "platform/file_time.h"
#include "testsupport/utc_time.h"
#include "testsupport/zone_scope.h"

namespace velorin {
namespace {

using testing::Utc;
using testing::ZoneScope;

// Central European rules written out, so the tests need no time-zone database.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Sets the six clock fields and leaves weekday, day of year and milliseconds alone. Nothing is
// checked, so it can also build the impossible times that the rejection test needs.
LocalTime Local(int year, int month, int day, int hour, int minute, int second) {
  LocalTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

TEST(FileTicks, CountFrom1601) {
  // 1601 to 1970 is 11,644,473,600 seconds, at 10,000,000 ticks each.
  EXPECT_EQ(FileTicksFromUnix(0, 0), 116'444'736'000'000'000);
  // One second gives 10,000,000 ticks and 999,999,999 ns gives 9,999,999, the remainder of 99 ns
  // being dropped.
  EXPECT_EQ(FileTicksFromUnix(1, 999'999'999), 116'444'736'000'000'000 + 19'999'999);
  timespec ts{};
  ts.tv_sec = -kSecondsFrom1601To1970;
  EXPECT_EQ(FileTicksFromTimespec(ts), 0);
  statx_timestamp sx{};
  sx.tv_sec = 10;
  sx.tv_nsec = 500;
  EXPECT_EQ(FileTicksFromStatx(sx), FileTicksFromUnix(10, 0) + 5);
  // Seconds this large would overflow when multiplied into ticks, so the result stops at the
  // highest value.
  EXPECT_EQ(FileTicksFromUnix(INT64_MAX, 0), INT64_MAX);
}

TEST(LocalTimeConversion, FollowsTheRulesOfEachInstant) {
  ZoneScope zone(kBerlin);
  struct Row {
    const char* label;
    FileTicks utc;
    LocalTime expected;
  };
  // The spring change falls at 01:00 UTC: 00:59:59 UTC reads 01:59:59, and one second later the
  // clock reads 03:00:00.
  const Row rows[] = {
      {"winter is UTC+1", Utc(2024, 1, 15, 12, 0, 0), Local(2024, 1, 15, 13, 0, 0)},
      {"summer is UTC+2", Utc(2024, 7, 15, 12, 0, 0), Local(2024, 7, 15, 14, 0, 0)},
      {"just before spring change", Utc(2024, 3, 31, 0, 59, 59), Local(2024, 3, 31, 1, 59, 59)},
      {"just after spring change", Utc(2024, 3, 31, 1, 0, 0), Local(2024, 3, 31, 3, 0, 0)},
      {"new year crosses the date", Utc(2023, 12, 31, 23, 30, 0), Local(2024, 1, 1, 0, 30, 0)},
  };
  for (const Row& row : rows) {
    const auto local = ToLocalTime(row.utc);
    ASSERT_TRUE(local) << row.label;
    EXPECT_EQ(local->year, row.expected.year) << row.label;
    EXPECT_EQ(local->month, row.expected.month) << row.label;
    EXPECT_EQ(local->day, row.expected.day) << row.label;
    EXPECT_EQ(local->hour, row.expected.hour) << row.label;
    EXPECT_EQ(local->minute, row.expected.minute) << row.label;
    EXPECT_EQ(local->second, row.expected.second) << row.label;
  }
}

TEST(LocalTimeConversion, FillsWeekdayDayOfYearAndMilliseconds) {
  ZoneScope zone("UTC0");
  // The added ticks are 1.2345678 seconds, which give second 1 and 234 milliseconds, with the rest
  // cut off.
  const auto local = ToLocalTime(Utc(2024, 3, 17, 9, 5, 0) + 12'345'678);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->dayOfWeek, 0);   // a Sunday
  EXPECT_EQ(local->dayOfYear, 76);  // 31 + 29 + 16
  EXPECT_EQ(local->second, 1);
  EXPECT_EQ(local->milliseconds, 234);
  // Half a second before 1970. The division into seconds must round down, to 23:59:59 plus 500 ms;
  // rounding towards zero would land in 1970.
  const auto before1970 = ToLocalTime(FileTicksFromUnix(-1, 0) + 5'000'000);
  ASSERT_TRUE(before1970);
  EXPECT_EQ(before1970->year, 1969);
  EXPECT_EQ(before1970->second, 59);
  EXPECT_EQ(before1970->milliseconds, 500);
}

TEST(LocalTimeConversion, CameraDigitsComeBackUnchanged) {
  ZoneScope zone(kBerlin);
  // These readings each occur exactly once: they touch both clock changes but avoid the skipped
  // and the repeated hour. Midnight at the start of 1601 is 23:00 UTC the day before, so its tick
  // count is negative and must still convert back.
  const LocalTime digits[] = {Local(2024, 1, 15, 13, 0, 0),   Local(2024, 7, 15, 14, 0, 0),
                              Local(2024, 3, 31, 1, 59, 59),  Local(2024, 3, 31, 3, 0, 0),
                              Local(2024, 10, 27, 1, 59, 59), Local(2024, 10, 27, 3, 0, 0),
                              Local(1601, 1, 1, 0, 0, 0),     Local(2024, 2, 29, 23, 59, 59)};
  for (const LocalTime& camera : digits) {
    const auto ticks = FromLocalTime(camera);
    ASSERT_TRUE(ticks) << camera.year << "-" << camera.month << "-" << camera.day;
    const auto back = ToLocalTime(*ticks);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->year, camera.year);
    EXPECT_EQ(back->month, camera.month);
    EXPECT_EQ(back->day, camera.day);
    EXPECT_EQ(back->hour, camera.hour);
    EXPECT_EQ(back->minute, camera.minute);
    EXPECT_EQ(back->second, camera.second);
  }
  // The round trip would also pass if both directions were wrong by the same amount, so one
  // reading is held against a known instant.
  EXPECT_EQ(FromLocalTime(Local(2024, 7, 15, 14, 0, 0)), Utc(2024, 7, 15, 12, 0, 0));
}

TEST(LocalTimeConversion, RepeatedHourGivesTheEarlierInstantAndGapUsesTheOldOffset) {
  ZoneScope zone(kBerlin);
  // 02:30 on 27 October 2024 happens twice: first in summer time (00:30 UTC).
  EXPECT_EQ(FromLocalTime(Local(2024, 10, 27, 2, 30, 0)), Utc(2024, 10, 27, 0, 30, 0));
  // 02:30 on 31 March 2024 never happens; read with winter time it is 01:30 UTC (03:30 local).
  EXPECT_EQ(FromLocalTime(Local(2024, 3, 31, 2, 30, 0)), Utc(2024, 3, 31, 1, 30, 0));
}

TEST(LocalTimeConversion, RejectsFieldsOutOfRange) {
  ZoneScope zone("UTC0");
  struct Row {
    const char* label;
    LocalTime time;
  };
  // mktime accepts such fields and shifts them, turning 30 February 2024 into 1 March, so they
  // have to be caught separately.
  const Row rows[] = {
      {"all zero", Local(0, 0, 0, 0, 0, 0)},        {"month 13", Local(2024, 13, 1, 0, 0, 0)},
      {"30 February", Local(2024, 2, 30, 0, 0, 0)}, {"29 February in 2023", Local(2023, 2, 29, 0, 0, 0)},
      {"hour 24", Local(2024, 1, 1, 24, 0, 0)},     {"minute 60", Local(2024, 1, 1, 0, 60, 0)},
      {"second 60", Local(2024, 1, 1, 0, 0, 60)},   {"before 1601", Local(1600, 12, 31, 23, 59, 59)},
  };
  for (const Row& row : rows) EXPECT_FALSE(FromLocalTime(row.time)) << row.label;
  LocalTime withMs = Local(2024, 1, 1, 0, 0, 0);
  withMs.milliseconds = 250;
  // 250 milliseconds are 2,500,000 ticks.
  EXPECT_EQ(FromLocalTime(withMs), Utc(2024, 1, 1, 0, 0, 0) + 2'500'000);
}

}  // namespace
}  // namespace velorin

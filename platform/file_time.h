#pragma once
// File times as 64-bit ticks of 100 ns since 1601-01-01 UTC (the unit file times have
// throughout Velorin), and their conversion to and from local calendar time under the
// time-zone rules in force at each instant.
#include <cstdint>
#include <optional>

struct statx_timestamp;
struct timespec;

namespace velorin {

using FileTicks = std::int64_t;

inline constexpr FileTicks kTicksPerSecond = 10'000'000;
// Seconds from 1601-01-01 to 1970-01-01.
inline constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

// Saturates at the ends of the tick range instead of overflowing.
FileTicks FileTicksFromUnix(std::int64_t seconds, std::uint32_t nanoseconds);
FileTicks FileTicksFromTimespec(const timespec& time);
FileTicks FileTicksFromStatx(const statx_timestamp& time);
// The time now.
FileTicks CurrentFileTicks();

struct LocalTime {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int milliseconds = 0;
  int dayOfWeek = 0;  // 0 = Sunday
  int dayOfYear = 0;  // 0-365
};

bool operator==(const LocalTime& a, const LocalTime& b);

// Local time of an instant; none when the C library cannot represent it.
std::optional<LocalTime> ToLocalTime(FileTicks ticks);

// The instant whose local time has the given calendar fields (dayOfWeek and dayOfYear are
// ignored). None when a field is out of range (month 0, 30 February, hour 24, year before
// 1601...). A time that occurs twice (clocks set back) gives the earlier instant; a time
// that never occurs (clocks set forward) is read with the offset in force before the
// change, so 02:30 in a one-hour gap comes back as 03:30.
std::optional<FileTicks> FromLocalTime(const LocalTime& local);

}  // namespace velorin

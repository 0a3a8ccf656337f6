#include "platform/file_time.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <sys/stat.h>

namespace velorin {
namespace {

constexpr std::int64_t kMaxSeconds = std::numeric_limits<FileTicks>::max() / kTicksPerSecond - kSecondsFrom1601To1970;
constexpr std::int64_t kMinSeconds = std::numeric_limits<FileTicks>::min() / kTicksPerSecond - kSecondsFrom1601To1970;
constexpr std::int64_t kSecondsPerDay = 86'400;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::optional<std::tm> LocalTm(std::int64_t seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return std::nullopt;
  return tm;
}

bool SameDigits(const std::tm& tm, const LocalTime& local) {
  return tm.tm_year + 1900 == local.year && tm.tm_mon + 1 == local.month && tm.tm_mday == local.day &&
         tm.tm_hour == local.hour && tm.tm_min == local.minute && tm.tm_sec == local.second;
}

}  // namespace

FileTicks FileTicksFromUnix(std::int64_t seconds, std::uint32_t nanoseconds) {
  if (seconds >= kMaxSeconds) return std::numeric_limits<FileTicks>::max();
  if (seconds <= kMinSeconds) return std::numeric_limits<FileTicks>::min();
  return (seconds + kSecondsFrom1601To1970) * kTicksPerSecond + nanoseconds / 100;
}

FileTicks FileTicksFromTimespec(const timespec& time) {
  return FileTicksFromUnix(time.tv_sec, static_cast<std::uint32_t>(time.tv_nsec));
}

FileTicks FileTicksFromStatx(const statx_timestamp& time) { return FileTicksFromUnix(time.tv_sec, time.tv_nsec); }

bool operator==(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
         a.second == b.second && a.milliseconds == b.milliseconds && a.dayOfWeek == b.dayOfWeek &&
         a.dayOfYear == b.dayOfYear;
}

namespace {

// Re-reads the time-zone rules only when TZ changed since the last call: glibc's
// localtime_r does not notice a changed TZ by itself, and tzset() re-reads the zone file
// every time, which costs microseconds per date.
void RefreshTimeZone() {
  static thread_local std::string lastTz = "\x01unset";
  const char* tz = std::getenv("TZ");
  const std::string current = tz ? tz : "\x01none";
  if (current == lastTz) return;
  lastTz = current;
  tzset();
}

}  // namespace

std::optional<LocalTime> ToLocalTime(FileTicks ticks) {
  // Floor division, so instants before 1970 keep a non-negative fraction of a second.
  std::int64_t seconds = ticks / kTicksPerSecond;
  std::int64_t fraction = ticks % kTicksPerSecond;
  if (fraction < 0) {
    fraction += kTicksPerSecond;
    --seconds;
  }
  RefreshTimeZone();
  const auto tm = LocalTm(seconds - kSecondsFrom1601To1970);
  if (!tm) return std::nullopt;
  LocalTime local;
  local.year = tm->tm_year + 1900;
  local.month = tm->tm_mon + 1;
  local.day = tm->tm_mday;
  local.hour = tm->tm_hour;
  local.minute = tm->tm_min;
  local.second = tm->tm_sec;
  local.milliseconds = static_cast<int>(fraction / 10'000);
  local.dayOfWeek = tm->tm_wday;
  local.dayOfYear = tm->tm_yday;
  return local;
}

std::optional<FileTicks> FromLocalTime(const LocalTime& local) {
  if (local.year < 1601 || local.year > 30827 || local.month < 1 || local.month > 12 || local.day < 1 ||
      local.day > DaysInMonth(local.year, local.month) || local.hour < 0 || local.hour > 23 || local.minute < 0 ||
      local.minute > 59 || local.second < 0 || local.second > 59 || local.milliseconds < 0 ||
      local.milliseconds > 999) {
    return std::nullopt;
  }
  RefreshTimeZone();
  // The fields read as if they were UTC; the true instant is that minus the UTC offset.
  // The offsets in force a day either side cover every transition near the time.
  const std::int64_t naive = DaysFromCivil(local.year, local.month, local.day) * kSecondsPerDay +
                             std::int64_t{local.hour} * 3600 + std::int64_t{local.minute} * 60 + local.second;
  std::array<long, 3> offsets{};
  const std::array<std::int64_t, 3> probes = {naive - kSecondsPerDay, naive, naive + kSecondsPerDay};
  for (size_t i = 0; i < probes.size(); ++i) {
    const auto tm = LocalTm(probes[i]);
    if (!tm) return std::nullopt;
    offsets[i] = tm->tm_gmtoff;
  }
  std::optional<std::int64_t> best;
  for (long offset : offsets) {
    const std::int64_t candidate = naive - offset;
    const auto tm = LocalTm(candidate);
    if (tm && SameDigits(*tm, local) && (!best || candidate < *best)) best = candidate;
  }
  // In a gap no instant has these digits: use the offset from before the change.
  const std::int64_t seconds = best ? *best : naive - offsets[0];
  return FileTicksFromUnix(seconds, 0) + static_cast<FileTicks>(local.milliseconds) * 10'000;
}

FileTicks CurrentFileTicks() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return FileTicksFromTimespec(now);
}

}  // namespace velorin

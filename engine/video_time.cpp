/*
 * Turns the dates that the container readers have extracted, as text or as seconds since 1970,
 * into FileTicks. Times already in UTC, including texts ending in "Z", pass through one range
 * check before conversion. Texts in camera local time fill a LocalTime for FromLocalTime instead,
 * and colon-separated AVI dates go to the photo date parser. Both text parsers first strip
 * trailing padding, and they check lengths before indexing into the view.
 */
#include "engine/video_time.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/photo_time.h"

namespace velorin {
namespace {

// 1601-01-01 and 9999-12-31T23:59:59 as seconds from 1970.
constexpr std::int64_t kFirstUnixSecond = -kSecondsFrom1601To1970;
constexpr std::int64_t kLastUnixSecond = 253'402'300'799;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of `count` digits at `at`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  // Checked before the loop, so a field running past the end gives -1 instead of an out-of-range
  // read.
  if (at + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!IsDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool OneOf(char c, std::string_view allowed) { return allowed.find(c) != std::string_view::npos; }

}  // namespace

std::optional<FileTicks> UtcVideoTime(std::int64_t unixSeconds, std::uint32_t nanoseconds) {
  // The 64-bit second counts of a QuickTime header can lie far outside this range, so the check
  // has to come before the conversion to ticks.
  if (unixSeconds < kFirstUnixSecond || unixSeconds > kLastUnixSecond || nanoseconds >= 1'000'000'000) {
    return std::nullopt;
  }
  return FileTicksFromUnix(unixSeconds, nanoseconds);
}

std::optional<FileTicks> VideoTimeFromText(std::string_view text) {
  while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
  // The date and time fill 19 characters and a zone needs at least one more, so every fixed index
  // below, up to text[19], exists.
  if (text.size() < 20 || text.size() > kMaxVideoDateBytes) return std::nullopt;
  if (!OneOf(text[4], "-:") || text[7] != text[4] || !OneOf(text[10], "T ") || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  LocalTime camera;
  camera.year = Digits(text, 0, 4);
  camera.month = Digits(text, 5, 2);
  camera.day = Digits(text, 8, 2);
  camera.hour = Digits(text, 11, 2);
  camera.minute = Digits(text, 14, 2);
  camera.second = Digits(text, 17, 2);
  std::size_t at = 19;
  if (text[at] == '.') {
    // The fraction is stepped over to find the zone; its digits don't reach the result.
    const std::size_t fraction = ++at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == fraction) return std::nullopt;
  }
  const std::string_view zone = text.substr(at);
  if (zone == "Z") {
    using namespace std::chrono;
    const year_month_day date{year(camera.year), month(static_cast<unsigned>(camera.month)),
                              day(static_cast<unsigned>(camera.day))};
    // The negative checks are needed beside ok(): year -1 is a valid chrono year, and -1 cast to
    // unsigned is outside what month and day can hold.
    if (camera.year < 0 || camera.month < 0 || camera.day < 0 || !date.ok() || camera.hour < 0 || camera.hour > 23 ||
        camera.minute < 0 || camera.minute > 59 || camera.second < 0 || camera.second > 59) {
      return std::nullopt;
    }
    // For "2021-06-01T10:20:30Z": 18779 days * 86400 + 37230 = 1622542830.
    const std::int64_t seconds = std::int64_t{sys_days(date).time_since_epoch().count()} * 86400 +
                                 std::int64_t{camera.hour} * 3600 + std::int64_t{camera.minute} * 60 + camera.second;
    return UtcVideoTime(seconds);
  }
  // The offset only says which zone the digits were in; they are kept as they stand.
  const bool colon = zone.size() == 6 && zone[3] == ':';
  // Five characters for "+0200", six for "+02:00"; testing the length first keeps zone[0] valid
  // when nothing follows the fraction.
  if ((zone.size() != 5 && !colon) || !OneOf(zone[0], "+-")) return std::nullopt;
  const int offsetHours = Digits(zone, 1, 2);
  const int offsetMinutes = Digits(zone, colon ? 4 : 3, 2);
  if (offsetHours < 0 || offsetHours > 23 || offsetMinutes < 0 || offsetMinutes > 59) return std::nullopt;
  return FromLocalTime(camera);
}

// The padding set is given an explicit length of 5 because it starts with a zero character, which
// would otherwise end it at once.
std::optional<FileTicks> AviTimeFromText(std::string_view text) {
  while (!text.empty() && OneOf(text.back(), std::string_view("\0\n\r \t", 5))) text.remove_suffix(1);
  if (text.size() > kMaxVideoDateBytes) return std::nullopt;
  if (text.size() >= 19 && IsDigit(text[0]) && text[4] == ':') return PhotoTimeFromDate(text);
  static constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const std::string copy(text);
  std::array<char, 4> weekday{};
  std::array<char, 4> month{};
  LocalTime camera;
  char end = 0;
  // The final %c catches trailing text: a clean date converts 7 fields, while "2009x" at the end
  // makes it 8 and is refused. The weekday is read but not checked.
  if (std::sscanf(copy.c_str(), "%3s %3s %d %d:%d:%d %d%c", weekday.data(), month.data(), &camera.day, &camera.hour,
                  &camera.minute, &camera.second, &camera.year, &end) != 7) {
    return std::nullopt;
  }
  for (char& c : month) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (std::string_view(month.data()) == kMonths[i]) camera.month = static_cast<int>(i) + 1;
  }
  if (camera.month == 0) return std::nullopt;
  return FromLocalTime(camera).value_or(0);
}

}  // namespace velorin

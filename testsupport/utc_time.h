#pragma once
// The file time of a moment given as a UTC calendar date, whatever TZ says.
#include <ctime>

#include "platform/file_time.h"

namespace velorin::testing {

inline FileTicks Utc(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return FileTicksFromUnix(timegm(&tm), 0);
}

}  // namespace velorin::testing

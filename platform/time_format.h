#pragma once
// Date and time formatting with an explicit locale, so library code never switches the
// process locale: `User` names months and days in the user's LC_TIME, `Classic` in the
// "C" locale (English names).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_time.h"

namespace velorin {

class TimeLocale {
 public:
  enum class Kind { User, Classic };

  static TimeLocale User();
  static TimeLocale Classic();
  // A named locale (tests, explicit choices); none when it is not installed.
  static std::optional<TimeLocale> Named(const char* name);

  Kind kind() const { return kind_; }

 private:
  struct Handle;
  TimeLocale(Kind kind, std::shared_ptr<const Handle> handle);
  friend std::u16string FormatLocalTime(std::u16string_view, const LocalTime&, const TimeLocale&);

  Kind kind_;
  std::shared_ptr<const Handle> handle_;
};

// Formats with wcsftime conversions. The "%#" flag forms are understood: on a number
// ("%#d", "%#m", "%#Y", "%#H"...) it drops leading zeros, on a name it does nothing,
// "%#x" is the long date ("Sunday, March 17, 2024") and "%#c" the long date and the
// time. The fields are used as they are (no daylight-saving flag, no time zone).
// The whole text is returned, however long; a lone "%" at the end is dropped.
std::u16string FormatLocalTime(std::u16string_view wcsftimeFormat, const LocalTime& time, const TimeLocale& locale);

}  // namespace velorin

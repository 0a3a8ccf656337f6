#pragma once
// The date formats the file time page offers: written with strftime conversions
// ("%Y-%m-%d"), shown in words ("YYYY-MM-DD") and put into the item in auto-text tokens
// ("yyyy-mm-dd"). The day, month and year come in the order of the user's locale.
#include <QLocale>
#include <QString>
#include <vector>

namespace velorin {

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct DateConventions {
  DateOrder order = DateOrder::MonthDayYear;
  bool dayLeadingZero = true;
};

// The order of day, month and year in the locale's short date, and whether it writes
// days with a leading zero.
DateConventions ConventionsOf(const QLocale& locale);

// "%Y%m%d", "%y%m%d", the locale-ordered date joined with "-" with the month
// abbreviated or in full and the year of four or two digits, then the one with the full
// month and four-digit year followed by " %H.%M", and by " %H.%M.%S".
std::vector<QString> StandardDateFormats(const DateConventions& conventions);

// A format in words: each conversion replaced by its display text.
QString DateFormatInWords(const QString& format);
// A format in the auto-text tokens of the item ("%B" becomes "month").
QString DateFormatInTokens(const QString& format);
// An item's format, in auto-text tokens, in strftime conversions.
QString DateFormatFromTokens(const QString& tokens);

}  // namespace velorin

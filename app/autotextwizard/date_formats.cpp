/*
 * Converts date formats between strftime conversions, display words and auto-text tokens, and
 * builds the list of formats on offer. One table ties the three spellings together, and one
 * scanner uses it for both words and tokens; the way back from tokens goes through the engine's
 * ConvertDateFormat instead. A locale's short date is first reduced to an order and a leading-zero
 * choice, and the standard formats are put together from those.
 */
#include "app/autotextwizard/date_formats.h"

#include <array>

#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "engine/auto_text_command.h"

namespace velorin {
namespace {

struct Conversion {
  const char* conversion;
  int words;  // string number of its display text
  // Must be lower case: the file time page lowers an item's tokens before comparing them with
  // these.
  const char* token;
};

// "%#d" comes first, so that it is not read as "%#" and "d".
constexpr std::array kConversions = {
    Conversion{"%#d", str::kFormatHour + 9, "d"},  Conversion{"%H", str::kFormatHour, "hour"},
    Conversion{"%M", str::kFormatHour + 1, "min"}, Conversion{"%S", str::kFormatHour + 2, "sec"},
    Conversion{"%b", str::kFormatHour + 3, "mmm"}, Conversion{"%B", str::kFormatHour + 4, "month"},
    Conversion{"%m", str::kFormatHour + 5, "mm"},  Conversion{"%Y", str::kFormatHour + 6, "yyyy"},
    Conversion{"%y", str::kFormatHour + 7, "yy"},  Conversion{"%d", str::kFormatHour + 8, "dd"},
};

// Tries the table at each position and copies the character when nothing matches, so separators
// and unlisted conversions pass through. Replacements go straight to `out` and are not scanned
// again. In tokens, "%#d-%B" gives "d-month".
template <typename Replacement>
QString ReplaceConversions(const QString& format, Replacement replacement) {
  QString out;
  qsizetype i = 0;
  while (i < format.size()) {
    bool replaced = false;
    for (const Conversion& conversion : kConversions) {
      const QLatin1String code(conversion.conversion);
      // Near the end `mid` returns fewer characters, which then fail to match, so no length check
      // is needed.
      if (format.mid(i, code.size()) == code) {
        out += replacement(conversion);
        i += code.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += format[i++];
  }
  return out;
}

QString Ordered(const DateConventions& conventions, const QString& month, const QString& year) {
  const QString day = conventions.dayLeadingZero ? QStringLiteral("%d") : QStringLiteral("%#d");
  const QChar dash(u'-');
  switch (conventions.order) {
    case DateOrder::DayMonthYear: return day + dash + month + dash + year;
    case DateOrder::YearMonthDay: return year + dash + month + dash + day;
    case DateOrder::MonthDayYear: break;
  }
  return month + dash + day + dash + year;
}

}  // namespace

DateConventions ConventionsOf(const QLocale& locale) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  const qsizetype day = format.indexOf(QLatin1Char('d'));
  const qsizetype month = format.indexOf(QLatin1Char('M'));
  const qsizetype year = format.indexOf(QLatin1Char('y'));
  DateConventions conventions;
  // A missing letter has index -1, which must not count as coming first. "dd/MM/yyyy" has the day
  // at 0 and the month at 3, so day first; "M/d/yy" has them at 2 and 0, passes neither test and
  // keeps the default order.
  if (year >= 0 && year < month && year < day) {
    conventions.order = DateOrder::YearMonthDay;
  } else if (day >= 0 && day < month) {
    conventions.order = DateOrder::DayMonthYear;
  }
  // "dd" is a day with a leading zero; "ddd" would be a day's name.
  conventions.dayLeadingZero =
      day >= 0 && format.mid(day, 2) == QLatin1String("dd") && format.mid(day, 3) != QLatin1String("ddd");
  return conventions;
}

std::vector<QString> StandardDateFormats(const DateConventions& conventions) {
  const QString fullDate = Ordered(conventions, QStringLiteral("%B"), QStringLiteral("%Y"));
  // The position of the first entry matters: when it is chosen, the file time page writes the item
  // without a format.
  return {
      QStringLiteral("%Y%m%d"),
      QStringLiteral("%y%m%d"),
      Ordered(conventions, QStringLiteral("%b"), QStringLiteral("%Y")),
      fullDate,
      Ordered(conventions, QStringLiteral("%b"), QStringLiteral("%y")),
      Ordered(conventions, QStringLiteral("%B"), QStringLiteral("%y")),
      fullDate + QStringLiteral(" %H.%M"),
      fullDate + QStringLiteral(" %H.%M.%S"),
  };
}

QString DateFormatInWords(const QString& format) {
  return ReplaceConversions(format, [](const Conversion& conversion) { return AppText(conversion.words); });
}

QString DateFormatInTokens(const QString& format) {
  return ReplaceConversions(format, [](const Conversion& conversion) { return QLatin1String(conversion.token); });
}

QString DateFormatFromTokens(const QString& tokens) {
  return QString::fromStdU16String(ConvertDateFormat(tokens.toStdU16String()));
}

}  // namespace velorin

/*
 * Turns a broken-down local time into UTF-16 text through wcsftime_l, with the locale passed
 * explicitly. The format is first rewritten as a wide string in the C library's spelling, then
 * expanded into a growing buffer, and the result is converted back to UTF-16. A TimeLocale holds a
 * shared handle that owns the locale_t, so copies are cheap and the locale is freed with the last
 * of them.
 */
#include "platform/time_format.h"

#include <ctime>
#include <cwchar>
#include <locale.h>
#include <string_view>
#include <vector>

namespace velorin {

struct TimeLocale::Handle {
  // Owned: freed by the destructor. Copying is deleted because two handles with one locale_t would
  // free it twice.
  locale_t locale = nullptr;
  explicit Handle(locale_t l) : locale(l) {}
  ~Handle() {
    if (locale) freelocale(locale);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
};

namespace {

locale_t OpenUserLocale() {
  // newlocale fails when a requested category names a locale that is not installed. The second try
  // keeps the user's date names when just LC_CTYPE is unusable, and "C" is the last resort.
  if (locale_t loc = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", nullptr)) return loc;
  if (locale_t loc = newlocale(LC_TIME_MASK, "", nullptr)) return loc;
  return newlocale(LC_ALL_MASK, "C", nullptr);
}

constexpr std::wstring_view kNumberConversions = L"dHIjmMSUwWyYeCgGuVk";

// Windows' "%#" forms in the C library's spelling.
std::wstring ToCLibraryFormat(std::u16string_view format) {
  std::wstring out;
  out.reserve(format.size() + 8);
  for (size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    if (c != u'%') {
      // A surrogate pair is one wide character; a lone surrogate is kept as it is.
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < format.size() && format[i + 1] >= 0xDC00 && format[i + 1] <= 0xDFFF) {
        // Joins the halves: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        out.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (format[i + 1] - 0xDC00)));
        ++i;
      } else {
        out.push_back(static_cast<wchar_t>(c));
      }
      continue;
    }
    if (i + 1 >= format.size()) break;
    if (format[i + 1] != u'#') {
      out.push_back(L'%');
      // The character after "%" is consumed with it, so in "%%#d" the second "%" cannot start a
      // "%#" form and "#d" stays literal text.
      out.push_back(static_cast<wchar_t>(format[++i]));
      continue;
    }
    if (i + 2 >= format.size()) break;
    const auto conversion = static_cast<wchar_t>(format[i + 2]);
    i += 2;
    if (conversion == L'x') {
      out += L"%A, %B %-d, %Y";
    } else if (conversion == L'c') {
      out += L"%A, %B %-d, %Y, %X";
    } else if (kNumberConversions.find(conversion) != std::wstring_view::npos) {
      // The "-" flag suppresses padding: "%#d" becomes "%-d", and day 7 prints as "7" instead of
      // "07".
      out += L"%-";
      out.push_back(conversion);
    } else {
      out.push_back(L'%');
      out.push_back(conversion);
    }
  }
  return out;
}

void AppendUtf16(std::u16string& out, wchar_t c) {
  const auto cp = static_cast<char32_t>(c);
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else if (cp <= 0x10FFFF) {
    out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
  }
}

}  // namespace

TimeLocale::TimeLocale(Kind kind, std::shared_ptr<const Handle> handle) : kind_(kind), handle_(std::move(handle)) {}

TimeLocale TimeLocale::User() {
  // Built on the first call and shared from then on, so later changes to the environment's locale
  // variables have no effect here.
  static const auto user = std::make_shared<const Handle>(OpenUserLocale());
  return TimeLocale(Kind::User, user);
}

TimeLocale TimeLocale::Classic() {
  static const auto classic = std::make_shared<const Handle>(newlocale(LC_ALL_MASK, "C", nullptr));
  return TimeLocale(Kind::Classic, classic);
}

std::optional<TimeLocale> TimeLocale::Named(const char* name) {
  locale_t loc = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, name, nullptr);
  if (!loc) return std::nullopt;
  return TimeLocale(Kind::User, std::make_shared<const Handle>(loc));
}

std::u16string FormatLocalTime(std::u16string_view wcsftimeFormat, const LocalTime& time, const TimeLocale& locale) {
  std::wstring format = ToCLibraryFormat(wcsftimeFormat);
  if (format.empty()) return {};
  // wcsftime returns 0 both for an empty result and for a buffer too small; a marker
  // character at the end tells the two apart.
  format.push_back(L'|');

  std::tm tm{};
  // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
  tm.tm_year = time.year - 1900;
  tm.tm_mon = time.month - 1;
  tm.tm_mday = time.day;
  tm.tm_hour = time.hour;
  tm.tm_min = time.minute;
  tm.tm_sec = time.second;
  tm.tm_wday = time.dayOfWeek;
  tm.tm_yday = time.dayOfYear;
  tm.tm_isdst = 0;

  std::vector<wchar_t> buffer(128);
  size_t length = 0;
  // A return of 0 means the buffer was too small, since the marker makes the text non-empty. Sizes
  // go 128, 512, 2048 and so on; after a failed try at 131072 the result is empty.
  while ((length = wcsftime_l(buffer.data(), buffer.size(), format.c_str(), &tm, locale.handle_->locale)) == 0) {
    if (buffer.size() >= 65536) return {};
    buffer.resize(buffer.size() * 4);
  }
  std::u16string out;
  out.reserve(length);
  // Stops one short of length to leave the marker out.
  for (size_t i = 0; i + 1 < length; ++i) AppendUtf16(out, buffer[i]);
  return out;
}

}  // namespace velorin

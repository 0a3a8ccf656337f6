#pragma once
// The two text formats of Velorin's string tables, on UTF-16 text:
//  - message style: "%1".."%99" inserts, "%1!d!" inserts with a printf conversion,
//    "%n" a line break, "%%" a percent sign;
//  - printf style: "%s", "%d", "%i", "%u", "%x" with flags "-+0 ", a width and the
//    length prefixes "I64", "ll", "l", "h" (accepted and ignored), "%%".
// A missing argument inserts nothing; a string given to a number conversion is
// inserted as it is and a number given to "%s" is written in decimal.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace velorin {

using FormatArg = std::variant<std::u16string, std::int64_t>;

std::u16string FormatMessageText(std::u16string_view format, std::span<const FormatArg> args);
std::u16string FormatPrintf(std::u16string_view format, std::span<const FormatArg> args);

inline std::u16string FormatMessageText(std::u16string_view format, std::initializer_list<FormatArg> args) {
  return FormatMessageText(format, std::span<const FormatArg>(args.begin(), args.size()));
}
inline std::u16string FormatPrintf(std::u16string_view format, std::initializer_list<FormatArg> args) {
  return FormatPrintf(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace velorin

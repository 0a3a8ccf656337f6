#pragma once
// The numbers of the extension's texts (translations/VeloShExt*.ts).
#include <cstdint>

#include "platform/string_table.h"

namespace velorin::shellext::text {

inline constexpr std::int32_t kModuleName = 100;
inline constexpr std::int32_t kOpen = 117;
inline constexpr std::int32_t kTextChange = 118;
inline constexpr std::int32_t kProductName = 119;
inline constexpr std::int32_t kOpenHelp = 120;
inline constexpr std::int32_t kTextChangeHelp = 121;
inline constexpr std::int32_t kStoredCommandHelp = 122;  // followed by the command's name
inline constexpr std::int32_t kInvalidCharacters = 123;
inline constexpr std::int32_t kReinstall = 125;
inline constexpr std::int32_t kLanguageCode = 126;  // "en", "de": picks the names of the default commands

}  // namespace velorin::shellext::text

// The extension's own (English) texts, made by the build from translations/VeloShExt.ts.
const velorin::StringTable& VeloShExtTexts();

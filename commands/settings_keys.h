#pragma once
// Where Velorin keeps its settings in the user store, and the value names used there.
#include <string_view>

namespace velorin::settings_keys {

inline constexpr std::u16string_view kBase = u"Software\\Morvane Software\\Velorin";
inline constexpr std::u16string_view kOptions = u"Software\\Morvane Software\\Velorin\\Options";
inline constexpr std::u16string_view kSettings = u"Software\\Morvane Software\\Velorin\\Settings";
inline constexpr std::u16string_view kCommands = u"Software\\Morvane Software\\Velorin\\Commands";
inline constexpr std::u16string_view kRecentCommands = u"Software\\Morvane Software\\Velorin\\RecentCommands";
// Values under "Options" that the context-menu extension reads as well.
inline constexpr std::u16string_view kShellContextMenu = u"Shell Context Menu";
inline constexpr std::u16string_view kShellContextMenuIcon = u"Shell Context Menu Icon";

inline constexpr std::u16string_view kRevision = u"Revision";
inline constexpr std::u16string_view kRecentCommandCount = u"N Recent Commands";
inline constexpr int kDefaultRecentCommandCount = 10;

}  // namespace velorin::settings_keys

// Names of the values under "Options" where each rename type of the command panel keeps
// its last settings.
namespace velorin::saved_settings {

inline constexpr std::u16string_view kRenameType = u"Rename Type";
inline constexpr std::u16string_view kChangeTextFind = u"CT Find";
inline constexpr std::u16string_view kChangeTextReplace = u"CT Replace";
inline constexpr std::u16string_view kChangeNumberOffset = u"CN Offset";
inline constexpr std::u16string_view kChangeNumberZerosRadio = u"CN Zeros Radio";
inline constexpr std::u16string_view kChangeNumberZerosDigits = u"CN Zeros NDIGITS";
inline constexpr std::u16string_view kAutoTextText = u"At Text";
inline constexpr std::u16string_view kAutoTextPosition = u"At Pos";
inline constexpr std::u16string_view kAdvancedCommand = u"AS Cmd";

}  // namespace velorin::saved_settings

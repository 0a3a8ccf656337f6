#pragma once
// The names of the desktop program's settings. The "Options" values are read and
// written one at a time when they are used; the "Settings" values live in ViewSettings.
// The rename types' own "Options" values are named in engine/rename_command.h.
#include <cstdint>
#include <string_view>

#include "commands/settings_keys.h"

namespace velorin::names {

// "Options".
inline constexpr std::u16string_view kRecentFolderCount = u"N Folders";
inline constexpr std::int32_t kDefaultRecentFolderCount = 4;
inline constexpr std::int32_t kMaxListCount = 16;  // both recent lists hold 0 to 16 entries
inline constexpr std::u16string_view kShellContextMenu = settings_keys::kShellContextMenu;
inline constexpr std::int32_t kDefaultShellContextMenu = 2;
inline constexpr std::u16string_view kShellContextMenuIcon = settings_keys::kShellContextMenuIcon;
inline constexpr std::int32_t kDefaultShellContextMenuIcon = 1;
inline constexpr std::u16string_view kCommandsType = u"Commands Type";

// "Settings".
inline constexpr std::u16string_view kWindowLeft = u"AppWin left";
inline constexpr std::u16string_view kWindowTop = u"AppWin top";
inline constexpr std::u16string_view kWindowRight = u"AppWin right";
inline constexpr std::u16string_view kWindowBottom = u"AppWin bottom";
inline constexpr std::u16string_view kWindowMaximised = u"AppWin Maximised";
inline constexpr std::u16string_view kBrowserWidth = u"Browser width";
inline constexpr std::int32_t kDefaultBrowserWidth = 360;
inline constexpr std::u16string_view kScreenWidth = u"Screen width";
inline constexpr std::u16string_view kScreenHeight = u"Screen height";
inline constexpr std::u16string_view kLastFolder = u"Last folder";
// The rename list's columns: "RenameList col 3", "RenameList col-shown 3", ...
inline constexpr std::u16string_view kListPrefix = u"RenameList";

// The recent folders list, a key of its own below the program's key.
inline constexpr std::u16string_view kRecentFolderKey = u"Software\\Morvane Software\\Velorin\\Recent Folder List";
inline constexpr std::u16string_view kRecentFolderValue = u"Folder";  // Folder1, Folder2, ...

}  // namespace velorin::names

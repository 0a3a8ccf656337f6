#pragma once
// The stored commands of the user store as the programs use them: loaded at start
// (from the "Commands" key, or from default.cmds until the first save), saved after
// every change, and found by name for the command line's stored-command option.
#include <optional>
#include <string>
#include <string_view>

#include "commands/command_store.h"
#include "platform/settings_store.h"

namespace velorin {

// Fills `store` from the "Commands" key when that key exists, even when it holds no
// commands; otherwise from the file at `defaultCommandsPath`, returning its error (5044)
// when it cannot be read. Nothing is written.
std::optional<CommandFileError> LoadStoredCommands(const SettingsStore& settings, CommandStore& store,
                                                   const std::string& defaultCommandsPath);

// Saves `store` to the "Commands" key, creating it; false when the change did not commit.
bool SaveStoredCommands(const SettingsStore& settings, CommandStore& store);

// The first stored command whose name equals `name` without regard to case.
std::optional<RenameCommand> FindStoredCommand(const CommandStore& store, std::u16string_view name);

}  // namespace velorin

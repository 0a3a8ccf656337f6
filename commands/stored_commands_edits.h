#pragma once
// Changes of the stored commands that a window makes after it has shown them: each one
// is read, changed and written in one change of the store, on what the store holds
// then, so a command another program saved in the meantime is kept.
#include <optional>
#include <string>
#include <vector>

#include "commands/stored_commands.h"

namespace velorin {

// Puts `command` under its name (replacing a command of the same name) in the stored
// commands as the store holds them now. `now` gets the commands as saved; on a problem
// the store is left as it was and `now` is untouched.
std::optional<StoredCommandsProblem> StoreCommandUnderName(const SettingsStore& settings,
                                                           const std::string& defaultCommandsPath,
                                                           RenameCommand command, CommandStore& now);

// The commands after a window turned `base` (what it loaded) into `edited`, while the
// store went from `base` to `current` through other programs. Commands are matched by
// name without regard to case. The window's edits win: its order, its deletions, its
// renamed and imported commands. A command it left as loaded takes the store's current
// version, or goes when another program deleted it; a command another program added
// (a name `base` did not have) is appended unless the window holds that name too.
std::vector<RenameCommand> MergeEditedCommands(const std::vector<RenameCommand>& base,
                                               const std::vector<RenameCommand>& edited,
                                               const std::vector<RenameCommand>& current, const CaseRules& rules);

// Saves a window's edit of the stored commands (see MergeEditedCommands) in one change
// of the store. `now` gets the commands as saved; on a problem the store is left as it
// was and `now` is untouched.
std::optional<StoredCommandsProblem> SaveEditedCommands(const SettingsStore& settings,
                                                        const std::string& defaultCommandsPath,
                                                        const std::vector<RenameCommand>& base,
                                                        const std::vector<RenameCommand>& edited, CommandStore& now);

}  // namespace velorin

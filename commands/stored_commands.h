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

// Why the stored commands could not be loaded or changed: a commands file (5044, 5045)
// or the settings store.
struct StoredCommandsProblem {
  std::optional<CommandFileError> file;
  StoreError store;  // failed when the store was the reason

  std::u16string Message() const;
};

// Fills `store` from the "Commands" key when that key exists, even when it holds no
// commands; otherwise from the file at `defaultCommandsPath`. A store that cannot be
// read is a problem, never a missing key: falling back to default.cmds then would have
// the next save write the defaults over the user's commands. Nothing is written.
std::optional<StoredCommandsProblem> LoadStoredCommands(const SettingsStore& settings, CommandStore& store,
                                                        const std::string& defaultCommandsPath);

// Saves `store` to the "Commands" key, creating it; false when the change did not commit
// (nothing of it is kept then).
bool SaveStoredCommands(const SettingsStore& settings, CommandStore& store);

// A change of the stored commands in one step of the store, with no other process
// saving in between: the store is taken for writing, the commands are loaded as at start
// (LoadStoredCommands), the caller changes them, and Save writes them to the "Commands"
// key. A store that cannot be read is never saved over, and a failed save keeps nothing
// of the change; a change not saved leaves the store as it was.
class StoredCommandsChange {
 public:
  StoredCommandsChange(const SettingsStore& settings, const std::string& defaultCommandsPath);
  StoredCommandsChange(const StoredCommandsChange&) = delete;
  StoredCommandsChange& operator=(const StoredCommandsChange&) = delete;

  // Why the store could not be taken for writing; nothing when it was.
  const std::optional<StoreError>& writeError() const { return writeError_; }
  // What loading reported: a store that could not be read (`store.failed`; nothing may
  // be changed then), or a default.cmds that could not be read (the commands are then
  // empty, and the change may go on).
  const std::optional<StoredCommandsProblem>& loadProblem() const { return loadProblem_; }
  // The commands may be changed and saved.
  bool ready() const { return !writeError_ && !(loadProblem_ && loadProblem_->store.failed); }

  CommandStore& commands() { return commands_; }

  // Writes the commands and commits the step; false with the store's reason when that
  // did not happen (nothing of the change is kept then).
  bool Save(StoreError& error);

 private:
  const SettingsStore& settings_;
  std::optional<SettingsKey> session_;  // holds the store's write session open
  std::optional<StoreError> writeError_;
  std::optional<StoredCommandsProblem> loadProblem_;
  CommandStore commands_;
};

// Replaces the stored commands by those of a ".cmds" file in one change of the store.
// The file is checked first (CommandsFileSummary::Refusal: no header line, or no command
// that reads), and refused with the store left as it was; then its commands go to the
// store one by one as they are read, so a file of a million commands needs memory for
// the file, not for a million commands.
std::optional<StoredCommandsProblem> ImportStoredCommands(const SettingsStore& settings, const std::string& path);

// The first stored command whose name equals `name` without regard to case.
std::optional<RenameCommand> FindStoredCommand(const CommandStore& store, std::u16string_view name);

}  // namespace velorin

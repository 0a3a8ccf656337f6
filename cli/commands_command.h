#pragma once
// velorin-cli commands list|show NAME|add NAME COMMAND_TEXT|remove NAME|import FILE|export FILE:
// the stored commands of the user store, worked on exactly as the desktop program does.
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/rename_command.h"

namespace CLI {
class App;
}

namespace velorin::cli {

// Where the commands live: the user store and the default.cmds read until the first save.
struct CommandsPaths {
  std::string store;
  std::string defaults;

  // The user's store and the default.cmds beside the program.
  static CommandsPaths ForUser();
};

void AddCommandsCommand(CLI::App& app, int& exitCode);

// One display name per line, in store order.
int RunCommandsList(const CommandsPaths& paths, std::ostream& out, std::ostream& err);
// The command text of the named command.
int RunCommandsShow(const CommandsPaths& paths, const std::string& name, std::ostream& out, std::ostream& err);
// Stores the command text under the name, replacing a command of that name (any case).
int RunCommandsAdd(const CommandsPaths& paths, const std::string& name, const std::string& commandText,
                   std::ostream& out, std::ostream& err);
// Removes every command of that name (any case).
int RunCommandsRemove(const CommandsPaths& paths, const std::string& name, std::ostream& out, std::ostream& err);
// Replaces the stored commands by those of a ".cmds" file.
int RunCommandsImport(const CommandsPaths& paths, const std::string& file, std::ostream& out, std::ostream& err);
// Writes the stored commands to a ".cmds" file.
int RunCommandsExport(const CommandsPaths& paths, const std::string& file, std::ostream& out, std::ostream& err);

// For -s/--stored NAME: the stored command of that name (any case) as the desktop program
// finds it at start; nothing, with a message on `err`, when there is none.
std::optional<RenameCommand> FindUserStoredCommand(const CommandsPaths& paths, const std::string& name,
                                                   std::ostream& err);

}  // namespace velorin::cli

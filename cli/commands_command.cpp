/*
 * Runs the operations on stored commands from the command line and turns each outcome into an exit
 * status, with messages on the error stream. Each operation opens the store through OpenStore
 * before it touches a command. Listing, showing and exporting then load the commands into a
 * CommandStore of their own, while adding and removing go through UpdateCommands, which loads,
 * changes and saves within one StoredCommandsChange. Import replaces the stored commands without
 * loading them here. AddCommandsCommand connects the parsed arguments to these functions, which
 * take the store's paths as a parameter and so do not depend on the user's own store.
 */
#include "cli/commands_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/exit_codes.h"
#include "cli/terminal_text.h"
#include "commands/stored_commands.h"
#include "engine/command_text.h"
#include "platform/settings_paths.h"

namespace velorin::cli {
namespace {

// The command line shows names as the English texts do.
constexpr std::u16string_view kLanguageCode = u"en";

// The user store; one that cannot be used is reported and left as it is, and the
// command then fails (nothing can be read or saved there).
std::optional<SettingsStore> OpenStore(const CommandsPaths& paths, std::ostream& err) {
  // Damage and usability are two separate questions: a store can be reported as damaged and still
  // be usable, and then the run goes on after the message.
  SettingsStore settings = SettingsStore::Open(paths.store);
  if (settings.damage()) err << DescribeDamage(*settings.damage()) << '\n';
  if (!settings.usable()) return std::nullopt;
  return settings;
}

// Loads the stored commands as the desktop program does at start. A store that cannot
// be read is a failure; a default.cmds that cannot be read is reported and leaves the
// commands empty.
std::optional<CommandStore> LoadCommands(const SettingsStore& settings, const CommandsPaths& paths, std::ostream& err) {
  CommandStore store;
  if (auto problem = LoadStoredCommands(settings, store, paths.defaults)) {
    PrintLine(err, problem->Message());
    // Any other problem has only been printed by now, and the caller gets the store as it was
    // loaded. With an unreadable default.cmds, `show` therefore prints that problem and then,
    // finding nothing in the empty list, the message of NoSuchCommand.
    if (problem->store.failed) return std::nullopt;
  }
  return store;
}

void NoSuchCommand(const std::string& name, std::ostream& err) {
  err << "No stored command is named \"" << name << "\".\n";
}

// Takes the store's own error text when there is one; with an empty text the parentheses are left
// out too.
void CannotSave(const SettingsStore& settings, const StoreError& error, std::ostream& err) {
  err << "The stored commands could not be saved in \"" << settings.path() << "\""
      << (error.text.empty() ? std::string() : " (" + error.text + ")") << "; they were left as they were.\n";
}

// Changes the stored commands in one step of the store (StoredCommandsChange) and says
// what went wrong: any status of `change` but kExitOk leaves the store as it was.
template <typename Change>
int UpdateCommands(const CommandsPaths& paths, std::ostream& err, Change change) {
  const std::optional<SettingsStore> settings = OpenStore(paths, err);
  if (!settings) return kExitProblem;
  StoredCommandsChange update(*settings, paths.defaults);
  // The change can fail to write as soon as it is constructed, so this is checked before the
  // loaded commands are looked at.
  if (update.writeError()) {
    CannotSave(*settings, *update.writeError(), err);
    return kExitProblem;
  }
  // A load problem is printed but does not end the run by itself; ready() decides whether the
  // commands may be changed.
  if (const auto& problem = update.loadProblem()) PrintLine(err, problem->Message());
  if (!update.ready()) return kExitProblem;
  // `change` edits the loaded commands in place. Any other status returns before Save, which is
  // how removing an unknown name leaves the store alone.
  if (const int status = change(update.commands()); status != kExitOk) return status;
  StoreError error;
  if (update.Save(error)) return kExitOk;
  CannotSave(*settings, error, err);
  return kExitProblem;
}

}  // namespace

CommandsPaths CommandsPaths::ForUser() { return CommandsPaths{UserStorePath(), CommandStore::DefaultCommandsPath()}; }

// Stricter than LoadCommands: any load problem, also one with default.cmds alone, ends the list
// with kExitProblem and no name printed.
int RunCommandsList(const CommandsPaths& paths, std::ostream& out, std::ostream& err) {
  const std::optional<SettingsStore> settings = OpenStore(paths, err);
  if (!settings) return kExitProblem;
  CommandStore store;
  if (auto problem = LoadStoredCommands(*settings, store, paths.defaults)) {
    PrintLine(err, problem->Message());
    return kExitProblem;
  }
  for (const RenameCommand& command : store.commands()) {
    PrintLine(out, CommandStore::DisplayName(command.name, kLanguageCode));
  }
  return kExitOk;
}

// An unusable store, an unreadable one and an unknown name all give an empty result, so a caller
// cannot tell them apart; RunCommandsShow answers each with kExitProblem.
std::optional<RenameCommand> FindUserStoredCommand(const CommandsPaths& paths, const std::string& name,
                                                   std::ostream& err) {
  const std::optional<SettingsStore> settings = OpenStore(paths, err);
  if (!settings) return std::nullopt;
  const std::optional<CommandStore> store = LoadCommands(*settings, paths, err);
  if (!store) return std::nullopt;
  auto command = FindStoredCommand(*store, FromArgument(name));
  if (!command) NoSuchCommand(name, err);
  return command;
}

int RunCommandsShow(const CommandsPaths& paths, const std::string& name, std::ostream& out, std::ostream& err) {
  const auto command = FindUserStoredCommand(paths, name, err);
  if (!command) return kExitProblem;
  // The text is written anew from the loaded command's fields.
  PrintLine(out, WriteCommandText(*command));
  return kExitOk;
}

// Checks the command text and the name before the store is opened, so bad arguments end with
// kExitUsage and the store is not touched.
int RunCommandsAdd(const CommandsPaths& paths, const std::string& name, const std::string& commandText, std::ostream&,
                   std::ostream& err) {
  RenameCommand command;
  const std::u16string text = ExtractCommandText(FromArgument(commandText), false);
  if (text.empty() || !ReadCommandText(text, command)) {
    err << "Failed to paste command: invalid format.\n";
    return kExitUsage;
  }
  // Set after ReadCommandText, so the NAME argument replaces whatever name the command text itself
  // carried.
  command.name = FromArgument(name);
  if (command.name.empty()) {
    PrintLine(err, kNoCommandNameText);
    return kExitUsage;
  }
  // A line break would split the command's line in an exported ".cmds" file.
  if (command.name.find_first_of(u"\r\n") != std::u16string::npos) {
    err << "A command name cannot hold a line break.\n";
    return kExitUsage;
  }
  // The lambda may capture the local command by reference because UpdateCommands calls it before
  // it returns.
  return UpdateCommands(paths, err, [&](CommandStore& store) {
    store.PutUnderName(command);
    return kExitOk;
  });
}

int RunCommandsRemove(const CommandsPaths& paths, const std::string& name, std::ostream&, std::ostream& err) {
  const std::u16string wanted = FromArgument(name);
  return UpdateCommands(paths, err, [&](CommandStore& store) {
    // Names are compared by the store's own rules, not byte by byte, and every match goes: with
    // "Resize" and "resize" both stored, one call removes two commands.
    const auto removed = std::erase_if(store.commands(),
                                       [&](const RenameCommand& old) { return store.rules().Equal(old.name, wanted); });
    // Reported as a problem so that UpdateCommands returns before Save instead of writing the same
    // commands again.
    if (removed == 0) {
      NoSuchCommand(name, err);
      return kExitProblem;
    }
    return kExitOk;
  });
}

int RunCommandsImport(const CommandsPaths& paths, const std::string& file, std::ostream&, std::ostream& err) {
  const std::optional<SettingsStore> settings = OpenStore(paths, err);
  if (!settings) return kExitProblem;
  // Unlike an import followed by OK in the dialog, a file that cannot be imported does
  // not empty the store.
  if (auto problem = ImportStoredCommands(*settings, file)) {
    // The problem lies either with the file, which has its own message, or with the store, which
    // is reported like any other failed save.
    if (problem->file) {
      PrintLine(err, problem->Message());
    } else {
      CannotSave(*settings, problem->store, err);
    }
    return kExitProblem;
  }
  return kExitOk;
}

int RunCommandsExport(const CommandsPaths& paths, const std::string& file, std::ostream&, std::ostream& err) {
  const std::optional<SettingsStore> settings = OpenStore(paths, err);
  if (!settings) return kExitProblem;
  // Loaded the same way as for `show`, so before the first save the commands of default.cmds are
  // what gets exported.
  const std::optional<CommandStore> store = LoadCommands(*settings, paths, err);
  if (!store) return kExitProblem;
  if (auto error = store->ExportFile(file)) {
    PrintLine(err, error->Message());
    return kExitProblem;
  }
  return kExitOk;
}

// `exitCode` is captured by reference and written when a callback runs, so it must outlive the
// parsing of `app`.
void AddCommandsCommand(CLI::App& app, int& exitCode) {
  CLI::App* commands = app.add_subcommand("commands", "List, show, add, remove, import and export stored commands");
  // Exactly one subcommand must follow; `commands` alone is a usage error of the parser.
  commands->require_subcommand(1);
  // Shared pointers, because the callbacks run after this function has returned. All the
  // subcommands can use the same two strings since only one of them is accepted per run.
  auto first = std::make_shared<std::string>();
  auto second = std::make_shared<std::string>();

  CLI::App* list = commands->add_subcommand("list", "Print the stored commands' names, one per line");
  // ForUser is called inside the callback, so the paths are worked out only when the subcommand
  // really runs.
  list->callback([&exitCode] { exitCode = RunCommandsList(CommandsPaths::ForUser(), std::cout, std::cerr); });

  CLI::App* show = commands->add_subcommand("show", "Print a stored command's command text");
  show->add_option("NAME", *first, "The stored command's name (any case)")->required();
  show->callback(
      [&exitCode, first] { exitCode = RunCommandsShow(CommandsPaths::ForUser(), *first, std::cout, std::cerr); });

  CLI::App* add = commands->add_subcommand("add", "Store a command text under a name, replacing one of that name");
  add->add_option("NAME", *first, "The name to store it under")->required();
  add->add_option("COMMAND_TEXT", *second, "A command text, with or without the <<< >>> wrapper")->required();
  add->callback([&exitCode, first, second] {
    exitCode = RunCommandsAdd(CommandsPaths::ForUser(), *first, *second, std::cout, std::cerr);
  });

  CLI::App* remove = commands->add_subcommand("remove", "Remove the stored command of that name");
  remove->add_option("NAME", *first, "The stored command's name (any case)")->required();
  remove->callback(
      [&exitCode, first] { exitCode = RunCommandsRemove(CommandsPaths::ForUser(), *first, std::cout, std::cerr); });

  CLI::App* importFile = commands->add_subcommand("import", "Replace the stored commands by those of a .cmds file");
  importFile->add_option("FILE", *first, "A commands file")->required();
  importFile->callback(
      [&exitCode, first] { exitCode = RunCommandsImport(CommandsPaths::ForUser(), *first, std::cout, std::cerr); });

  CLI::App* exportFile = commands->add_subcommand("export", "Write the stored commands to a .cmds file");
  exportFile->add_option("FILE", *first, "The commands file to write")->required();
  exportFile->callback(
      [&exitCode, first] { exitCode = RunCommandsExport(CommandsPaths::ForUser(), *first, std::cout, std::cerr); });
}

}  // namespace velorin::cli

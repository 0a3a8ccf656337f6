#include "cli/commands_command.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/exit_codes.h"
#include "cli/terminal_text.h"
#include "commands/settings_keys.h"
#include "commands/stored_commands.h"
#include "engine/command_text.h"
#include "platform/settings_paths.h"

namespace velorin::cli {
namespace {

// The command line shows names as the English texts do.
constexpr std::u16string_view kLanguageCode = u"en";

SettingsStore OpenStore(const CommandsPaths& paths, std::ostream& err) {
  SettingsStore settings = SettingsStore::Open(paths.store);
  if (settings.damage()) err << DescribeDamage(*settings.damage()) << '\n';
  return settings;
}

// Loads the stored commands as the desktop program does at start; a default.cmds that
// cannot be read is reported and leaves the store empty.
CommandStore LoadCommands(const SettingsStore& settings, const CommandsPaths& paths, std::ostream& err) {
  CommandStore store;
  if (auto error = LoadStoredCommands(settings, store, paths.defaults)) PrintLine(err, error->Message());
  return store;
}

void NoSuchCommand(const std::string& name, std::ostream& err) {
  err << "No stored command is named \"" << name << "\".\n";
}

// Changes the stored commands in one step of the store, with no other process saving
// in between: loaded as at start, checked and changed by `change` (any status but
// kExitOk leaves the store as it was), then written to the "Commands" key by `save`.
template <typename Change, typename Save>
int UpdateCommands(const CommandsPaths& paths, std::ostream& err, Change change, Save save) {
  const SettingsStore settings = OpenStore(paths, err);
  auto session = settings.OpenKey(u"", KeyAccess::Write);
  std::optional<SettingsKey> key;
  if (session) {
    CommandStore store = LoadCommands(settings, paths, err);
    if (const int status = change(store); status != kExitOk) return status;
    key = settings.CreateKey(settings_keys::kCommands);
    if (key) {
      save(store, *key);
      key->Close();
      if (session->Close()) return kExitOk;
    }
  }
  err << "The stored commands could not be saved in \"" << settings.path() << "\".\n";
  return kExitProblem;
}

void Save(CommandStore& store, SettingsKey& key) { store.SaveToRegistry(key); }

}  // namespace

CommandsPaths CommandsPaths::ForUser() { return CommandsPaths{UserStorePath(), CommandStore::DefaultCommandsPath()}; }

int RunCommandsList(const CommandsPaths& paths, std::ostream& out, std::ostream& err) {
  const SettingsStore settings = OpenStore(paths, err);
  CommandStore store;
  if (auto error = LoadStoredCommands(settings, store, paths.defaults)) {
    PrintLine(err, error->Message());
    return kExitProblem;
  }
  for (const RenameCommand& command : store.commands()) {
    PrintLine(out, CommandStore::DisplayName(command.name, kLanguageCode));
  }
  return kExitOk;
}

std::optional<RenameCommand> FindUserStoredCommand(const CommandsPaths& paths, const std::string& name,
                                                   std::ostream& err) {
  const SettingsStore settings = OpenStore(paths, err);
  const CommandStore store = LoadCommands(settings, paths, err);
  auto command = FindStoredCommand(store, FromArgument(name));
  if (!command) NoSuchCommand(name, err);
  return command;
}

int RunCommandsShow(const CommandsPaths& paths, const std::string& name, std::ostream& out, std::ostream& err) {
  const auto command = FindUserStoredCommand(paths, name, err);
  if (!command) return kExitProblem;
  PrintLine(out, WriteCommandText(*command));
  return kExitOk;
}

int RunCommandsAdd(const CommandsPaths& paths, const std::string& name, const std::string& commandText,
                   std::ostream&, std::ostream& err) {
  RenameCommand command;
  const std::u16string text = ExtractCommandText(FromArgument(commandText), false);
  if (text.empty() || !ReadCommandText(text, command)) {
    err << "Failed to paste command: invalid format.\n";
    return kExitUsage;
  }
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
  return UpdateCommands(
      paths, err, [](CommandStore&) { return kExitOk; },
      [&](CommandStore& store, SettingsKey& key) { store.StoreUnderName(command, key); });
}

int RunCommandsRemove(const CommandsPaths& paths, const std::string& name, std::ostream&, std::ostream& err) {
  const std::u16string wanted = FromArgument(name);
  return UpdateCommands(paths, err, [&](CommandStore& store) {
    const auto removed =
        std::erase_if(store.commands(), [&](const RenameCommand& old) { return store.rules().Equal(old.name, wanted); });
    if (removed == 0) {
      NoSuchCommand(name, err);
      return kExitProblem;
    }
    return kExitOk;
  }, Save);
}

int RunCommandsImport(const CommandsPaths& paths, const std::string& file, std::ostream&, std::ostream& err) {
  CommandStore imported;
  if (auto error = imported.ImportFile(file)) {
    // Unlike an import followed by OK in the dialog, an unreadable file does not empty the store.
    PrintLine(err, error->Message());
    return kExitProblem;
  }
  return UpdateCommands(paths, err, [&](CommandStore& store) {
    store.commands() = imported.commands();
    return kExitOk;
  }, Save);
}

int RunCommandsExport(const CommandsPaths& paths, const std::string& file, std::ostream&, std::ostream& err) {
  const SettingsStore settings = OpenStore(paths, err);
  const CommandStore store = LoadCommands(settings, paths, err);
  if (auto error = store.ExportFile(file)) {
    PrintLine(err, error->Message());
    return kExitProblem;
  }
  return kExitOk;
}

void AddCommandsCommand(CLI::App& app, int& exitCode) {
  CLI::App* commands = app.add_subcommand("commands", "List, show, add, remove, import and export stored commands");
  commands->require_subcommand(1);
  auto first = std::make_shared<std::string>();
  auto second = std::make_shared<std::string>();

  CLI::App* list = commands->add_subcommand("list", "Print the stored commands' names, one per line");
  list->callback([&exitCode] { exitCode = RunCommandsList(CommandsPaths::ForUser(), std::cout, std::cerr); });

  CLI::App* show = commands->add_subcommand("show", "Print a stored command's command text");
  show->add_option("NAME", *first, "The stored command's name (any case)")->required();
  show->callback([&exitCode, first] { exitCode = RunCommandsShow(CommandsPaths::ForUser(), *first, std::cout, std::cerr); });

  CLI::App* add = commands->add_subcommand("add", "Store a command text under a name, replacing one of that name");
  add->add_option("NAME", *first, "The name to store it under")->required();
  add->add_option("COMMAND_TEXT", *second, "A command text, with or without the <<< >>> wrapper")->required();
  add->callback([&exitCode, first, second] {
    exitCode = RunCommandsAdd(CommandsPaths::ForUser(), *first, *second, std::cout, std::cerr);
  });

  CLI::App* remove = commands->add_subcommand("remove", "Remove the stored command of that name");
  remove->add_option("NAME", *first, "The stored command's name (any case)")->required();
  remove->callback([&exitCode, first] { exitCode = RunCommandsRemove(CommandsPaths::ForUser(), *first, std::cout, std::cerr); });

  CLI::App* import = commands->add_subcommand("import", "Replace the stored commands by those of a .cmds file");
  import->add_option("FILE", *first, "A commands file")->required();
  import->callback([&exitCode, first] { exitCode = RunCommandsImport(CommandsPaths::ForUser(), *first, std::cout, std::cerr); });

  CLI::App* exportFile = commands->add_subcommand("export", "Write the stored commands to a .cmds file");
  exportFile->add_option("FILE", *first, "The commands file to write")->required();
  exportFile->callback([&exitCode, first] {
    exitCode = RunCommandsExport(CommandsPaths::ForUser(), *first, std::cout, std::cerr);
  });
}

}  // namespace velorin::cli

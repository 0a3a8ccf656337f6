#include "commands/stored_commands.h"

#include "commands/settings_keys.h"

namespace velorin {

std::optional<CommandFileError> LoadStoredCommands(const SettingsStore& settings, CommandStore& store,
                                                   const std::string& defaultCommandsPath) {
  if (auto key = settings.OpenKey(settings_keys::kCommands, KeyAccess::Read)) {
    store.LoadFromRegistry(*key);
    return std::nullopt;
  }
  return store.ImportFile(defaultCommandsPath);
}

bool SaveStoredCommands(const SettingsStore& settings, CommandStore& store) {
  auto key = settings.CreateKey(settings_keys::kCommands);
  if (!key) return false;
  store.SaveToRegistry(*key);
  return key->Close();
}

std::optional<RenameCommand> FindStoredCommand(const CommandStore& store, std::u16string_view name) {
  for (const RenameCommand& command : store.commands()) {
    if (store.rules().Equal(command.name, name)) return command;
  }
  return std::nullopt;
}

}  // namespace velorin

#include "commands/refresh_store.h"

#include "commands/settings_keys.h"

namespace velorin {

void RefreshStore(ExtensionCommands& copy, const SettingsStore& settings, const std::string& defaultCommandsPath) {
  StoreError error;
  bool foundCommands = false;
  if (auto key = settings.OpenKey(settings_keys::kCommands, KeyAccess::Read, &error)) {
    foundCommands = true;
    std::uint32_t revision = 0;
    if (auto value = key->QueryValue(settings_keys::kRevision)) revision = value->Dword().value_or(0);
    if (!key->failed() && (!copy.store || copy.store->revision() != revision)) {
      // A copy that could not be read whole does not replace the one the menu has.
      auto fresh = std::make_unique<CommandStore>(CaseRules::Classic());
      if (fresh->LoadFromRegistry(*key)) copy.store = std::move(fresh);
    }
  }
  // A store that cannot be read is no sign that it holds no commands: default.cmds is
  // only for a store without the key.
  if (!copy.initialised && !foundCommands && !error.failed) {
    // A missing file leaves the copy empty, silently.
    copy.store = std::make_unique<CommandStore>(CaseRules::Classic());
    copy.store->ImportFile(defaultCommandsPath, EightBitText::Bytes);
  }
  if (!error.failed) copy.initialised = true;
}

}  // namespace velorin

#include "commands/refresh_store.h"

#include "commands/settings_keys.h"

namespace velorin {

void RefreshStore(ExtensionCommands& copy, const SettingsStore& settings, const std::string& defaultCommandsPath) {
  bool foundCommands = false;
  if (auto key = settings.OpenKey(settings_keys::kCommands, KeyAccess::Read)) {
    foundCommands = true;
    std::uint32_t revision = 0;
    if (auto value = key->QueryValue(settings_keys::kRevision)) revision = value->Dword().value_or(0);
    if (!copy.store || copy.store->revision() != revision) {
      copy.store = std::make_unique<CommandStore>(CaseRules::Classic());
      copy.store->LoadFromRegistry(*key);
    }
  }
  if (!copy.initialised && !foundCommands) {
    // A missing file leaves the copy empty, silently.
    copy.store = std::make_unique<CommandStore>(CaseRules::Classic());
    copy.store->ImportFile(defaultCommandsPath, EightBitText::Bytes);
  }
  copy.initialised = true;
}

}  // namespace velorin

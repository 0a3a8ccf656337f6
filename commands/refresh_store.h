#pragma once
// The context-menu extension's read-only copy of the stored commands. It reads
// default.cmds at most once, and from then on follows the user store: whenever the
// store's "Revision" differs from the copy's, the copy is loaded again.
#include <memory>
#include <string>

#include "commands/command_store.h"
#include "platform/settings_store.h"

namespace velorin {

struct ExtensionCommands {
  std::unique_ptr<CommandStore> store;  // none until the first refresh finds commands
  bool initialised = false;
};

// Brings the copy up to date before a menu is built. `defaultCommandsPath` is the
// default.cmds beside the extension's own file. Names fold with the classic rules and
// a file without byte-order mark is read byte by byte, as in the extension.
void RefreshStore(ExtensionCommands& copy, const SettingsStore& settings, const std::string& defaultCommandsPath);

}  // namespace velorin

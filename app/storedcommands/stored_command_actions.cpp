#include "app/storedcommands/stored_command_actions.h"

#include <algorithm>

#include "app/messages/message_box.h"
#include "app/storedcommands/command_box_access.h"
#include "app/storedcommands/store_command_dialog.h"
#include "app/storedcommands/stored_commands_dialog.h"
#include "app/strings/string_ids.h"
#include "commands/command_store.h"
#include "commands/stored_commands.h"
#include "engine/rename_command.h"

namespace velorin {
namespace {

// Saves the store; a store that cannot be written is reported, and the commands stay as
// they are for this run.
void Save(QWidget* parent, CommandStore& store, const SettingsStore& settings) {
  if (!SaveStoredCommands(settings, store)) {
    ShowMessage(parent, str::kStoredCommandsNotSaved, MessageIcon::Warning, MessageButtons::Ok,
                {QString::fromStdString(settings.path())});
  }
}

}  // namespace

bool ShowStoredCommandsDialog(QWidget* parent, CommandStore& store, const SettingsStore& settings,
                              CommandBoxAccess& box) {
  StoredCommandsDialog dialog(store.commands(), std::max(0, box.currentIndex()), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  store.commands() = dialog.commands();
  Save(parent, store, settings);
  const QString shown = box.currentText();
  if (box.showsStoredCommands()) {
    box.Refill();
    if (!shown.isEmpty()) box.SelectText(shown);
  }
  return true;
}

bool StoreCurrentCommand(QWidget* parent, const RenameCommand& current, CommandStore& store,
                         const SettingsStore& settings, CommandBoxAccess& box) {
  StoreCommandDialog dialog(QString::fromStdU16String(current.name), store, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  RenameCommand command = current;
  command.name = dialog.name().toStdU16String();
  command.storageKey.clear();
  store.PutUnderName(std::move(command));
  Save(parent, store, settings);
  if (box.showsStoredCommands()) box.Refill();
  box.SelectText(dialog.name());
  return true;
}

}  // namespace velorin

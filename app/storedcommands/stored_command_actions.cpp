#include "app/storedcommands/stored_command_actions.h"

#include <algorithm>

#include "app/messages/message_box.h"
#include "app/storedcommands/command_box_access.h"
#include "app/storedcommands/store_command_dialog.h"
#include "app/storedcommands/stored_commands_dialog.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "commands/command_store.h"
#include "commands/stored_commands.h"
#include "commands/stored_commands_edits.h"
#include "engine/rename_command.h"

namespace velorin {
namespace {

// The stored commands as the store holds them now: another program may have changed
// them since this one loaded them. A store that cannot be read leaves the copy as it is.
void Reload(CommandStore& store, const SettingsStore& settings) {
  CommandStore now(store.rules());
  if (!LoadStoredCommands(settings, now, CommandStore::DefaultCommandsPath())) store = std::move(now);
}

// A change that did not reach the store is reported; the commands stay as changed here
// for this run.
void ReportNotSaved(QWidget* parent, const SettingsStore& settings) {
  ShowMessage(parent, str::kStoredCommandsNotSaved, MessageIcon::Warning, MessageButtons::Ok,
              {QString::fromStdString(settings.path())});
}

}  // namespace

bool ShowStoredCommandsDialog(QWidget* parent, CommandStore& store, const SettingsStore& settings,
                              CommandBoxAccess& box) {
  Reload(store, settings);
  const std::vector<RenameCommand> loaded = store.commands();
  StoredCommandsDialog dialog(loaded, std::max(0, box.currentIndex()), parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (SaveEditedCommands(settings, CommandStore::DefaultCommandsPath(), loaded, dialog.commands(), store)) {
    store.commands() = dialog.commands();
    ReportNotSaved(parent, settings);
  }
  const QString shown = box.currentText();
  if (box.showsStoredCommands()) {
    box.Refill();
    if (!shown.isEmpty()) box.SelectText(shown);
  }
  return true;
}

bool StoreCurrentCommand(QWidget* parent, const RenameCommand& current, CommandStore& store,
                         const SettingsStore& settings, CommandBoxAccess& box) {
  Reload(store, settings);
  StoreCommandDialog dialog(QString::fromStdU16String(current.name), store, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  RenameCommand command = current;
  command.name = dialog.name().toStdU16String();
  command.storageKey.clear();
  if (StoreCommandUnderName(settings, CommandStore::DefaultCommandsPath(), command, store)) {
    store.PutUnderName(std::move(command));
    ReportNotSaved(parent, settings);
  }
  if (box.showsStoredCommands()) box.Refill();
  // The box shows the name as the texts' language does ("Auto-Nummerierung").
  box.SelectText(QString::fromStdU16String(
      CommandStore::DisplayName(dialog.name().toStdU16String(), LanguageCode().toStdU16String())));
  return true;
}

}  // namespace velorin

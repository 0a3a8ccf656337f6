/*
 * Carries the option values from the settings store and the live rename list into the sheet and
 * back. RunOptions takes a snapshot with ReadOptions, opens the dialog on it, and after OK gives
 * ApplyOptions both the snapshot and the edited values, so the two counts are stored only when
 * they differ. Column visibility is read from and set on the list itself, not through the store.
 */
#include "app/options/options_command.h"

#include "app/commandpanel/command_panel.h"
#include "app/listview/rename_list_view.h"
#include "app/options/options_dialog.h"
#include "app/settings/profile_settings.h"
#include "app/settings/recent_folder_list.h"
#include "app/settings/settings_names.h"
#include "commands/settings_keys.h"

namespace velorin {

OptionsValues ReadOptions(const OptionsTargets& targets) {
  OptionsValues values;
  values.recentFolderCount = targets.options.Integer(names::kRecentFolderCount, names::kDefaultRecentFolderCount);
  values.recentCommandCount =
      targets.options.Integer(settings_keys::kRecentCommandCount, settings_keys::kDefaultRecentCommandCount);
  const RenameListView& list = *targets.panel.listView();
  values.showFileSize = list.IsColumnShown(ListColumn::FileSize);
  values.showModified = list.IsColumnShown(ListColumn::Modified);
  values.showReadOnly = list.IsColumnShown(ListColumn::ReadOnly);
  values.showDateTaken = list.IsColumnShown(ListColumn::DateTaken);
  values.shellMenuMode = targets.options.Integer(names::kShellContextMenu, names::kDefaultShellContextMenu);
  // Stored as a number: 0 turns the icon off, and 1 or another non-zero value such as -1 turns it
  // on.
  values.shellMenuIcon =
      targets.options.Integer(names::kShellContextMenuIcon, names::kDefaultShellContextMenuIcon) != 0;
  return values;
}

void ApplyOptions(const OptionsValues& before, const OptionsValues& after, const OptionsTargets& targets) {
  // A count that came from the default stays unstored while it is unchanged: with "N Folders"
  // missing the sheet opens with 4, and OK with 4 still there writes nothing.
  if (after.recentFolderCount != before.recentFolderCount) {
    targets.options.WriteInteger(names::kRecentFolderCount, after.recentFolderCount);
  }
  if (after.recentCommandCount != before.recentCommandCount) {
    targets.options.WriteInteger(settings_keys::kRecentCommandCount, after.recentCommandCount);
  }
  targets.panel.SetRecentCapacity(after.recentCommandCount);
  RenameListView& list = *targets.panel.listView();
  list.SetColumnShown(ListColumn::FileSize, after.showFileSize);
  list.SetColumnShown(ListColumn::Modified, after.showModified);
  list.SetColumnShown(ListColumn::ReadOnly, after.showReadOnly);
  list.SetColumnShown(ListColumn::DateTaken, after.showDateTaken);
  targets.options.WriteInteger(names::kShellContextMenu, after.shellMenuMode);
  targets.options.WriteInteger(names::kShellContextMenuIcon, after.shellMenuIcon ? 1 : 0);
}

bool RunOptions(QWidget* parent, const OptionsTargets& targets) {
  const OptionsValues before = ReadOptions(targets);
  OptionsDialog dialog(before, parent);
  // The signals come while exec runs inside this call, so holding targets by reference is enough;
  // the connections end with the local dialog.
  QObject::connect(&dialog, &OptionsDialog::clearRecentFolders, [&targets] { targets.recentFolders.Clear(); });
  QObject::connect(&dialog, &OptionsDialog::clearRecentCommands, [&targets] { targets.panel.ClearRecentCommands(); });
  if (dialog.exec() != QDialog::Accepted) return false;
  ApplyOptions(before, dialog.values(), targets);
  return true;
}

}  // namespace velorin

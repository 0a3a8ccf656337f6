/*
 * Holds the one list that ties each command number to its menu text and its keys. The list is
 * built on the first call and afterwards handed out as a read-only view, so callers can walk it
 * repeatedly without copying. The window's actions are made from it, and the menu bar and the
 * context menus then look those actions up by number. A new command therefore needs a row here
 * besides its number in CommandId.
 */
#include "app/main/command_table.h"

#include "app/strings/string_ids.h"

namespace velorin {

// The span points into a static vector and stays valid until the program's static objects are
// destroyed. CommandId::RecentFolder has no row, so walking the table does not reach it.
std::span<const CommandEntry> CommandTable() {
  using K = QKeySequence;
  // An empty key list means the command has no shortcut. Where there are two, as for Cut, both run
  // the command but the menu shows Ctrl+X, the first. A key may appear in one row only: Qt treats
  // a shortcut shared by two enabled actions in the same window as ambiguous and triggers neither.
  static const std::vector<CommandEntry> table = {
      {CommandId::AddFiles, str::kMenuAddFiles, {K(Qt::Key_F2)}},
      {CommandId::AddFolders, str::kMenuAddFolders, {K(Qt::Key_F3)}},
      {CommandId::ClearList, str::kMenuClearList, {K(Qt::Key_Escape)}},
      {CommandId::AutoSelect, str::kMenuAutoSelect, {}},
      {CommandId::Exclude, str::kMenuExclude, {}},
      {CommandId::ExcludeMatched, str::kMenuExcludeMatched, {}},
      {CommandId::ExcludeUnmatched, str::kMenuExcludeUnmatched, {}},
      {CommandId::ExcludeUnchanged, str::kMenuExcludeUnchanged, {}},
      {CommandId::RenameSingle, str::kMenuRenameSingle, {}},
      {CommandId::Rename, str::kMenuRename, {K(Qt::Key_F5)}},
      {CommandId::UndoRename, str::kMenuUndoRename, {}},
      {CommandId::RenameHistory, str::kMenuRenameHistory, {K(Qt::CTRL | Qt::Key_H)}},
      {CommandId::Exit, str::kMenuExit, {}},
      {CommandId::EditCut, str::kMenuCut, {K(Qt::CTRL | Qt::Key_X), K(Qt::SHIFT | Qt::Key_Delete)}},
      {CommandId::EditCopy, str::kMenuCopy, {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}},
      {CommandId::EditPaste, str::kMenuPaste, {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)}},
      {CommandId::Options, str::kMenuOptions, {}},
      {CommandId::StoredCommands, str::kMenuStoredCommands, {K(Qt::Key_F10)}},
      {CommandId::Reset, str::kMenuReset, {}},
      {CommandId::AddToStore, str::kMenuAddToStore, {K(Qt::Key_F9)}},
      {CommandId::CopyCommand, str::kMenuCopyCommand, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}},
      {CommandId::PasteCommand, str::kMenuPasteCommand, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_V)}},
      {CommandId::HelpTopics, str::kMenuHelpTopics, {}},
      {CommandId::WhatsThis, str::kMenuWhatsThis, {K(Qt::SHIFT | Qt::Key_F1)}},
      {CommandId::CheckForUpdates, str::kMenuCheckForUpdates, {}},
      {CommandId::About, str::kMenuAbout, {}},
      // Keys without a menu item of their own, and the context menus' commands.
      {CommandId::SelectAll, str::kMenuSelectAll, {K(Qt::CTRL | Qt::Key_A)}},
      {CommandId::NextPane, str::kMenuNextPane, {K(Qt::Key_F6)}},
      {CommandId::PreviousPane, str::kMenuPreviousPane, {K(Qt::SHIFT | Qt::Key_F6)}},
      {CommandId::EditUndo, str::kMenuUndo, {K(Qt::CTRL | Qt::Key_Z)}},
      {CommandId::RenameSelected, str::kContextRenameSelected, {}},
      {CommandId::AutoSelectAll, str::kContextAutoSelectAll, {}},
      {CommandId::Explore, str::kContextExplore, {}},
      {CommandId::ClearPart, str::kContextClearPart, {}},
      {CommandId::ResetPart, str::kContextResetPart, {}},
      {CommandId::ToggleFileSize, str::kContextFileSize, {}},
      {CommandId::ToggleModified, str::kContextModifiedTime, {}},
      {CommandId::ToggleReadOnly, str::kContextReadOnly, {}},
      {CommandId::ToggleDateTaken, str::kContextDateTaken, {}},
  };
  return table;
}

}  // namespace velorin

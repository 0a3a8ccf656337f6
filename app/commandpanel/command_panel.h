#pragma once
// The right pane: the rename command controls above the rename list view. It owns the
// program's working state: the rename list with the current command, the recent
// commands, the undo record, which rename type is shown and which commands the command
// box lists. The controls of the rename types are drawn in the top area once they are
// built; until then that area is empty, and the current command comes from the saved
// values of the current rename type, from a pasted command or from the command line.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/commandpanel/rename_type_values.h"
#include "commands/command_store.h"
#include "commands/recent_commands.h"
#include "commands/stored_commands.h"
#include "engine/rename_command.h"
#include "renamelist/rename_execution.h"
#include "renamelist/rename_list.h"

namespace velorin {

class ContextMenus;
class ProfileSettings;
class RenameListView;
class ViewSettings;
struct StartupArgs;

// Which commands the command box lists ("Commands Type").
enum class CommandsType : std::int32_t { Stored = 1, Recent = 2 };

class CommandPanel : public QWidget {
  Q_OBJECT

 public:
  CommandPanel(const ProfileSettings& options, CommandStore& store, const ViewSettings& view, ContextMenus& menus,
               QWidget* parent = nullptr);
  ~CommandPanel() override;

  // What the pane does when it is created: the rename types' values, "Commands Type"
  // and "Rename Type" are read and that type's command made current, the stored
  // commands are loaded (from "Commands", else default.cmds) and the recent commands
  // with their capacity. Returns why the stored commands could not be loaded: a
  // default.cmds that could not be read, or the store.
  std::optional<StoredCommandsProblem> Create();

  // The command line's command: "-s" names a stored command, which wins over "-e".
  // Then its files go into the list.
  void ApplyStartupArgs(const StartupArgs& args);
  // Makes `command` the current command, shown as Advanced.
  void ApplyCommand(const RenameCommand& command);
  // The command box loses its selection; the current command has no name any more.
  void Deselect();
  RenameCommand CurrentCommand() const;

  // The list's rows are rebuilt after a change of its entries; the Folder column shows
  // when the list holds a folder other than the one selected in the folder tree.
  void RefreshList();
  void SetSelectedFolderSource(std::function<std::u16string()> source) { selectedFolder_ = std::move(source); }
  void ClearList();
  void ExcludeSelected();
  void ExcludeMatched();
  void ExcludeUnmatched();
  void ExcludeUnchanged();
  // Sets the current rename type's values to their defaults and applies them.
  void ResetCurrentType();

  void SetRecentCapacity(std::int32_t capacity);
  void ClearRecentCommands();
  // Saves the recent commands under "RecentCommands"; false when that failed.
  bool SaveRecentCommands(const SettingsStore& store);
  // What the pane writes when the window closes: the current rename type's values.
  void SaveOnClose();

  // Commands carried out by the rename type panels and the dialogs of the list.
  void RenameFiles();
  void UndoRename();
  void AutoSelect(const std::vector<RenameFile*>& from);
  void AddToStore();
  void ShowStoredCommands();
  void RefillCommandBox();
  void ClearCurrentNamePart();
  void ResetCurrentNamePart();

  RenameList& list() { return list_; }
  const RenameList& list() const { return list_; }
  UndoRecord& undoRecord() { return undo_; }
  const UndoRecord& undoRecord() const { return undo_; }
  RecentCommandList& recentCommands() { return recent_; }
  CommandStore& store() { return store_; }
  RenameListView* listView() const { return listView_; }
  QWidget* controlsArea() const { return controls_; }
  RenameType renameType() const { return renameType_; }
  CommandsType commandsType() const { return commandsType_; }
  const std::u16string& currentName() const { return currentName_; }
  const RenameTypeValues& typeValues() const { return values_; }

 Q_SIGNALS:
  // The entries of the list, or what they match, changed.
  void listChanged();
  // The current command changed.
  void commandChanged();

 private:
  void ApplySelector(const Selector& selector);

  const ProfileSettings& options_;
  CommandStore& store_;
  RenameList list_;
  UndoRecord undo_;
  RecentCommandList recent_;
  RenameTypeValues values_;
  RenameType renameType_ = RenameType::ChangeText;
  CommandsType commandsType_ = CommandsType::Stored;
  std::u16string currentName_;
  std::function<std::u16string()> selectedFolder_;
  QWidget* controls_ = nullptr;
  RenameListView* listView_ = nullptr;
};

}  // namespace velorin

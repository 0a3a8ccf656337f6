#pragma once
// The right pane: the rename command controls above the rename list view. It owns the
// program's working state: the rename list with the current command, the recent
// commands, the undo record, which rename type is shown and which commands the command
// box lists; and it carries out what changes them (edits, adding, renaming, undo,
// auto-select).
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autotextwizard/wizard_memory.h"
#include "app/commandpanel/rename_type_values.h"
#include "app/storedcommands/command_box_access.h"
#include "commands/command_store.h"
#include "commands/recent_commands.h"
#include "commands/stored_commands.h"
#include "engine/rename_command.h"
#include "app/document/rename_document.h"
#include "renamelist/rename_execution.h"
#include "renamelist/rename_list.h"
#include "renamelist/run_history.h"

namespace velorin {

class CommandControls;
class ContextMenus;
class NamePartsWindow;
class PreviewMonitor;
class ProfileSettings;
class RenameListView;
class RenameTypePanel;
class UndoWatch;
class ViewSettings;
struct AddFilesChoice;
struct AddFoldersChoice;
struct StartupArgs;

// Which commands the command box lists ("Commands Type").
enum class CommandsType : std::int32_t { Stored = 1, Recent = 2 };

class CommandPanel : public QWidget, private CommandBoxAccess {
  Q_OBJECT

 public:
  // `document` holds the list and its command; it outlives the panel.
  CommandPanel(RenameDocument& document, const ProfileSettings& options, CommandStore& store, const ViewSettings& view,
               ContextMenus& menus, QWidget* parent = nullptr);
  ~CommandPanel() override;

  // What the pane does when it is created: the rename types' values, "Commands Type"
  // and "Rename Type" are read and that type's panel shown and applied, the stored
  // commands are loaded (from "Commands", else default.cmds) and the recent commands
  // with their capacity, and the command box is filled. Returns why the stored commands
  // could not be loaded.
  std::optional<StoredCommandsProblem> Create();

  // The command line's command: "-s" names a stored command, which wins over "-e".
  // Then its files go into the list.
  void ApplyStartupArgs(const StartupArgs& args);
  // Makes `command` the current command, shown as Advanced (whatever type built it).
  void ApplyCommand(const RenameCommand& command);
  // The command box loses its selection; the current command has no name any more.
  void Deselect();
  RenameCommand CurrentCommand() const;
  // Shows the panel of a rename type, as choosing it in the rename-type box does.
  void ChooseRenameType(RenameType type);
  // Shows the stored (1) or recent (2) commands, as clicking the radio button does.
  void ChooseCommandsType(CommandsType type);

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

  // Adding: the files of a folder (and its subfolders), the subfolders of a folder, and
  // files dropped on the list. Long adds show "Adding Files".
  void AddFiles(std::u16string_view folder, const AddFilesChoice& choice);
  void AddFolders(std::u16string_view folder, const AddFoldersChoice& choice);
  void AddDropped(const std::vector<std::u16string>& paths);

  void SetRecentCapacity(std::int32_t capacity);
  void ClearRecentCommands();
  // Saves the recent commands under "RecentCommands"; false when that failed.
  // What the pane writes when the window closes: the current rename type's values.
  void SaveOnClose();

  // "Rename" (F5, "Rename Files"): the whole list, recorded in the undo journal.
  void RenameFiles();
  // "Undo Rename": the last rename recorded in the journal, by this program or by
  // velorin-cli; or run `id` of the history, as `velorin-cli undo RUN` takes it (the
  // Rename History window). Refusals and failures are said in message boxes over
  // `owner` (the main window when none is given), which the progress dialog belongs to.
  void UndoRename(std::optional<std::uint64_t> id = std::nullopt, QWidget* owner = nullptr);
  // Whether "Undo Rename" has anything to undo (a journal exists); kept from a watch on
  // the run history, so it is cheap to ask.
  bool CanUndo() const;
  // "Rename Single File..." and "Rename the selected files".
  void RenameSingleFile();
  void RenameSelectedFiles();
  // Searches the selector of these entries' names and makes it the Advanced command.
  void AutoSelect(const std::vector<RenameFile*>& from);
  // "Auto Select" and "Auto Set": the selected rows, or every listed entry.
  void AutoSelectFromSelection();
  // Commands whose dialogs belong to the stored commands and the name parts window.
  void AddToStore();
  void ShowStoredCommands();
  void RefillCommandBox();
  void ClearCurrentNamePart();
  void ResetCurrentNamePart();
  // "Auto Text Wizard": the wizard starts from the Auto Text panel's text; the text it
  // ends with on OK replaces it (handled as an edit).
  void OpenAutoTextWizard();
  // The seam of the Auto Text wizard: runs it over a text and gives the text it ends
  // with, or none when it was cancelled. Until one is set, a plain text box stands in.
  using AutoTextWizard = std::function<std::optional<QString>(QWidget* parent, const QString& text)>;
  void SetAutoTextWizard(AutoTextWizard wizard) { autoTextWizard_ = std::move(wizard); }

  // Whether a preview is reading files: nothing may change the list or rename then.
  bool Previewing() const { return preview_ != nullptr; }
  RenameDocument& document() { return document_; }
  RenameList& list() { return list_; }
  const RenameList& list() const { return list_; }
  UndoRecord& undoRecord() { return undo_; }
  const UndoRecord& undoRecord() const { return undo_; }
  RecentCommandList& recentCommands() { return recent_; }
  CommandStore& store() { return store_; }
  RenameListView* listView() const { return listView_; }
  CommandControls* controls() const { return controls_; }
  // The Advanced panel's name parts window.
  NamePartsWindow* namePartsWindow() const;
  QWidget* controlsArea() const;
  RenameTypePanel* currentPanel() const;
  RenameType renameType() const { return renameType_; }
  CommandsType commandsType() const { return commandsType_; }
  const std::u16string& currentName() const { return currentName_; }
  const RenameTypeValues& typeValues() const { return values_; }

 Q_SIGNALS:
  // The entries of the list, or what they match, changed.
  void listChanged();
  // The current command changed.
  void commandChanged();
  // Folders of the list were renamed: the folder tree shows them again.
  void foldersRenamed();
  // A run to undo appeared in the history, or the last one went.
  void undoAvailabilityChanged();

 private:
  void ConnectControls();
  // A user's edit in the current panel.
  void PanelEdited(bool rematch);
  // Makes a selector current: matched again and rows rebuilt, or only recomputed. A
  // command that reads tags or photo dates reads them first with the window alive; an
  // edit meanwhile calls that reading off and its command is previewed instead, and only
  // a finished preview reaches the rows.
  void UseSelector(const Selector& selector, bool rematch);
  // Shows `type`'s panel; the panel that was shown saves its values first.
  void SwitchPanel(RenameType type);
  void ApplyCurrentPanel();
  void SaveCurrentPanel();
  // After an exclude: the excluded entries' rows go, the others stay as they are.
  void RemoveExcludedRows();
  void AfterRename(bool foldersRenamed);
  // The command box as the stored commands dialogs use it.
  int currentIndex() const override;
  QString currentText() const override;
  bool showsStoredCommands() const override;
  void Refill() override;
  void SelectText(const QString& text) override;

  const ProfileSettings& options_;
  CommandStore& store_;
  RenameDocument& document_;
  // The document's list, record and command name, under the names the panel works with.
  RenameList& list_;
  UndoRecord& undo_;
  UndoWatch* undoWatch_ = nullptr;
  RecentCommandList recent_;
  RenameTypeValues values_;
  RenameType renameType_ = RenameType::ChangeText;
  CommandsType commandsType_ = CommandsType::Stored;
  std::u16string& currentName_;
  std::function<std::u16string()> selectedFolder_;
  CommandControls* controls_ = nullptr;
  RenameListView* listView_ = nullptr;
  // Null once another window took its place.
  QPointer<NamePartsWindow> nameParts_;
  // The commands the command box lists, by item: copies, so a refill never dangles.
  std::vector<RenameCommand> boxCommands_;
  // The digit count the Auto Text wizard remembers for the rest of the run.
  AutoTextWizardMemory wizardMemory_;
  AutoTextWizard autoTextWizard_;
  // The monitor of the preview reading files, while one does.
  PreviewMonitor* preview_ = nullptr;
};

// The rules of the program's rename list: the user's case and time rules, and the tag
// reader linked into the program, so "<mp3:...>" reads tags.
RenameListRules ProgramListRules();

}  // namespace velorin

/*
 * Turns what the user does in the controls, the list and the dialogs into changes of one rename
 * list and its current selector. A new command, whether from a panel edit, a stored or recent
 * command, another rename type or Auto Select, goes through UseSelector, which sets it on the
 * list, has the needed file contents read and then updates the rows. The constructor builds and
 * connects the widgets; Create() must follow, since it loads the saved values and applies the
 * first command. While UseSelector reads, preview_ is set and the rename and undo methods return
 * at once.
 */
#include "app/commandpanel/command_panel.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <tuple>

#include "app/adding/add_files_dialog.h"
#include "app/adding/add_folders_dialog.h"
#include "app/adding/adding_files_dialog.h"
#include "app/autoselect/auto_selecting_dialog.h"
#include "app/autotextwizard/auto_text_wizard.h"
#include "app/commandpanel/advanced_panel.h"
#include "app/commandpanel/auto_text_panel.h"
#include "app/commandpanel/command_controls.h"
#include "app/commandpanel/rename_type_panel.h"
#include "app/commandpanel/sideways_scroll_area.h"
#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/listview/rename_list_model.h"
#include "app/listview/rename_list_view.h"
#include "app/main/context_menus.h"
#include "app/messages/message_box.h"
#include "app/nameparts/name_parts_area.h"
#include "app/nameparts/name_parts_window.h"
#include "app/progress/preview_monitor.h"
#include "app/progress/wait_cursor.h"
#include "app/renaming/dialog_rename_monitor.h"
#include "app/renaming/run_lock_dialog.h"
#include "app/renaming/undo_watch.h"
#include "app/settings/profile_settings.h"
#include "app/settings/settings_names.h"
#include "app/settings/startup_args.h"
#include "app/storedcommands/stored_command_actions.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "commands/settings_keys.h"
#include "commands/stored_commands.h"
#include "engine/command_description.h"
#include "engine/command_text.h"
#include "engine/mp3_tags.h"
#include "engine/rename_types.h"
#include "platform/system_error_text.h"
#include "renamelist/adding.h"
#include "platform/file_time.h"
#include "renamelist/journaled_rename.h"
#include "renamelist/list_messages.h"
#include "renamelist/rename_run.h"
#include "renamelist/run_history.h"

namespace velorin {
namespace {

// The size is passed along because a view need not end in a null character.
QString FromU16(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
// Reads the path as UTF-8. Bytes that are not valid UTF-8 are replaced, so the result is for
// messages and not for opening the file again.
QString PathText(const std::string& path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

}  // namespace

RenameListRules ProgramListRules() {
  RenameListRules rules;
  rules.autoText.tagReader = LinkedTagReader();
  return rules;
}

// list_, undo_ and currentName_ are references to the document's own objects, so assigning to them
// here changes the document and not a copy.
CommandPanel::CommandPanel(RenameDocument& document, const ProfileSettings& options, CommandStore& store,
                           const ViewSettings& view, ContextMenus& menus, QWidget* parent)
    : QWidget(parent),
      options_(options),
      store_(store),
      document_(document),
      list_(document.list()),
      undo_(document.undoRecord()),
      currentName_(document.commandName()) {
  setObjectName(QStringLiteral("commandPanel"));
  setAccessibleName(AppText(str::kCommandPaneName));
  SetHelpContext(this, help::kCommandPanel);

  controls_ = new CommandControls(list_.rules().caseRules);
  listView_ = new RenameListView(list_, view, menus);
  // Gives the document a way to empty the rows. Rows point to entries in the listings, so they
  // have to go before the listings change.
  document_.ShowRowsWith([this] { listView_->listModel().SetRows({}); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 0, 5, 5);
  layout->setSpacing(5);
  auto* scroller = new SidewaysScrollArea(controls_);
  layout->addWidget(scroller);
  layout->addWidget(listView_, 1);
  // The same wizardMemory_ goes to the name parts area and to the wizard below, so both work with
  // one remembered state.
  nameParts_ = NamePartsArea::Install(*controls_->advanced(), menus.tokenMenu(), wizardMemory_)->partsWindow();
  // The hook runs the wizard modally with the name parts that are current at the time of the call.
  // Cancelling gives no value, which OpenAutoTextWizard takes as "keep the text". The velorin::
  // prefix is needed because inside this class AutoTextWizard names the function type.
  SetAutoTextWizard([this](QWidget* owner, const QString& text) -> std::optional<QString> {
    velorin::AutoTextWizard wizard(text, list_.CurrentSelector().parts, wizardMemory_, owner);
    if (wizard.exec() != QDialog::Accepted) return std::nullopt;
    return wizard.result();
  });
  undoWatch_ = new UndoWatch(RunHistory::OfUser(), this);
  connect(undoWatch_, &UndoWatch::changed, this, &CommandPanel::undoAvailabilityChanged);
  // The two proxies form a chain: focus given to the panel passes to the controls and from there
  // to the rename-type box.
  controls_->setFocusProxy(controls_->typeBox());
  setFocusProxy(controls_);
  ConnectControls();
}

CommandPanel::~CommandPanel() = default;

QWidget* CommandPanel::controlsArea() const { return controls_; }

RenameTypePanel* CommandPanel::currentPanel() const { return controls_->panel(static_cast<int>(renameType_)); }

// The boxes are connected through activated and the buttons through clicked. Qt does not emit
// these for setCurrentIndex() or setChecked(), so the methods here can update the controls without
// starting themselves again.
void CommandPanel::ConnectControls() {
  connect(controls_->commandBox(), &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < boxCommands_.size()) {
      // A copy is applied, because a refill during the call would replace boxCommands_ and leave a
      // reference into it dangling.
      ApplyCommand(RenameCommand(boxCommands_[static_cast<std::size_t>(index)]));
    }
  });
  connect(controls_->storedButton(), &QRadioButton::clicked, this,
          [this] { ChooseCommandsType(CommandsType::Stored); });
  connect(controls_->recentButton(), &QRadioButton::clicked, this,
          [this] { ChooseCommandsType(CommandsType::Recent); });
  // The clamp keeps the cast within the four types: -1 becomes 0 and 5 becomes 3.
  connect(controls_->typeBox(), &QComboBox::activated, this,
          [this](int index) { ChooseRenameType(static_cast<RenameType>(std::clamp(index, 0, 3))); });
  connect(controls_->renameButton(), &QPushButton::clicked, this, [this] { RenameFiles(); });
  connect(controls_->addToStoreButton(), &QPushButton::clicked, this, [this] { AddToStore(); });
  for (int type = 0; type < 4; ++type) {
    connect(controls_->panel(type), &RenameTypePanel::edited, this, [this](bool rematch) { PanelEdited(rematch); });
  }
  connect(controls_->advanced(), &AdvancedPanel::autoSetRequested, this, [this] { AutoSelectFromSelection(); });
  connect(controls_->autoText(), &AutoTextPanel::wizardRequested, this, [this] { OpenAutoTextWizard(); });
  connect(listView_, &RenameListView::excludeRequested, this, [this] { ExcludeSelected(); });
  connect(listView_, &RenameListView::filesDropped, this,
          [this](const std::vector<std::u16string>& paths) { AddDropped(paths); });
}

// The order matters: the values are loaded before the panels show them, and renameType_ is set
// before ApplyCurrentPanel(), which picks the panel by it. The command box is filled last, once
// both the stored and the recent commands are there.
std::optional<StoredCommandsProblem> CommandPanel::Create() {
  values_ = RenameTypeValues::Load(options_);
  for (int type = 0; type < 4; ++type) controls_->panel(type)->Load(values_);
  // A missing setting counts as 1, the stored commands. A number out of range goes to the nearer
  // end: 0 becomes 1 and 7 becomes 2.
  commandsType_ = static_cast<CommandsType>(std::clamp(options_.Integer(names::kCommandsType, 1), 1, 2));
  renameType_ = RenameTypeFromSetting(options_.Integer(saved_settings::kRenameType, 0));
  controls_->typeBox()->setCurrentIndex(static_cast<int>(renameType_));
  controls_->panelArea()->setCurrentIndex(static_cast<int>(renameType_));
  ApplyCurrentPanel();

  // A problem is kept and returned at the end, so that the recent commands are loaded and the box
  // is filled even when the stored commands could not be read.
  auto problem = LoadStoredCommands(options_.store(), store_, CommandStore::DefaultCommandsPath());
  recent_.SetLimit(RecentCommandCapacity(options_.store()));
  if (auto key = options_.store().OpenKey(settings_keys::kRecentCommands, KeyAccess::Read)) {
    recent_.LoadFromRegistry(*key);
  }
  // The saved list may be longer than the capacity set above, so it is cut after loading. Without
  // the registry key the list just stays empty.
  recent_.TrimToLimit();
  RefillCommandBox();
  return problem;
}

// A stored name that is not found leaves the current command as it is, and the command text is not
// tried in its place. Text that cannot be read as a command changes nothing either. The files are
// added in every case.
void CommandPanel::ApplyStartupArgs(const StartupArgs& args) {
  if (!args.storedCommandName.empty()) {
    if (commandsType_ != CommandsType::Stored) {
      commandsType_ = CommandsType::Stored;  // shown, not written
      RefillCommandBox();
    }
    if (const auto command = FindStoredCommand(store_, args.storedCommandName)) ApplyCommand(*command);
  } else if (!args.commandText.empty()) {
    RenameCommand command;
    const std::u16string text = ExtractCommandText(args.commandText, false);
    if (!text.empty() && ReadCommandText(text, command)) ApplyCommand(command);
  }
  // Added after the command was applied, so that RematchAll() matches the new entries against it
  // before the rows are rebuilt.
  AddPaths(list_, args.filePaths);
  list_.RematchAll();
  RefreshList();
}

// Only one call at a time does the work. A call made while another is reading hands its selector
// over and returns; the outer call then previews the newest selector and emits the signals once
// for all of them.
void CommandPanel::UseSelector(const Selector& selector, bool rematch) {
  if (preview_) {
    // An edit while the last command's files are read: that reading stops, and the
    // preview that runs it starts again with this command.
    preview_->Supersede(selector, rematch);
    return;
  }
  const WaitCursor wait;
  bool rematched = false;
  {
    PreviewMonitor monitor(*this, *controls_, *listView_);
    // Points to a local object, so it must be null again before this block ends. Until then
    // Previewing() is true, which holds off renaming and undo.
    preview_ = &monitor;
    Selector current = selector;
    bool match = rematch;
    for (;;) {
      list_.SetSelector(current);
      if (match) list_.RematchAll();
      // Remembers a match made in an earlier pass. If the first pass matched again and the second
      // gets false from TakeNewest(), the entries have still changed, so the rows must be rebuilt
      // and not just repainted.
      rematched = rematched || match;
      // Only the newest command's reading may finish; the rows wait for it.
      if (list_.ReadContents(monitor) || !monitor.superseded()) break;
      // Reached only when reading stopped because a newer command came in. A reading that stops
      // for another reason leaves the loop, and the rows are updated with what is there.
      std::tie(current, match) = monitor.TakeNewest();
    }
    preview_ = nullptr;
  }
  // Every content the command reads is in the entries now: the rest is quick.
  if (rematched) {
    listView_->RebuildAfterRematch();
    Q_EMIT listChanged();
  } else {
    // The matches are unchanged here, so only the new names are computed and the rows stay in
    // place.
    list_.UpdatePreview();
    listView_->PreviewChanged();
  }
  Q_EMIT commandChanged();
}

// Matches again each time, because the panel may belong to another type than the one that built
// the list's present selector.
void CommandPanel::ApplyCurrentPanel() { UseSelector(currentPanel()->BuildSelector(list_.rules().caseRules), true); }

// The values are saved first, so that values_ holds the edit when the panel is switched or the
// window closes. The box is deselected because an edited command is no longer the one chosen
// there.
void CommandPanel::PanelEdited(bool rematch) {
  RenameTypePanel* panel = currentPanel();
  panel->Save(values_);
  UseSelector(panel->BuildSelector(list_.rules().caseRules), rematch);
  Deselect();
}

// Writes under renameType_, so it has to run before that changes; otherwise one type's values
// would be saved as another's.
void CommandPanel::SaveCurrentPanel() {
  currentPanel()->Save(values_);
  values_.Save(renameType_, options_);
}

// Only shows the panel. It does not make the panel's command current, so callers follow it with
// ApplyCurrentPanel() or UseSelector().
void CommandPanel::SwitchPanel(RenameType type) {
  if (type == renameType_) return;
  SaveCurrentPanel();
  renameType_ = type;
  controls_->typeBox()->setCurrentIndex(static_cast<int>(type));
  controls_->panelArea()->setCurrentIndex(static_cast<int>(type));
}

// The setting is written even if the type is already shown, because ApplyCommand() can show
// Advanced without saving it. Say Change Text is saved and a stored command brings up Advanced:
// choosing Advanced in the box then switches nothing, but still has to be remembered.
void CommandPanel::ChooseRenameType(RenameType type) {
  options_.WriteInteger(saved_settings::kRenameType, static_cast<std::int32_t>(type));
  if (type != renameType_) {
    SwitchPanel(type);
    ApplyCurrentPanel();
  }
  Deselect();
}

// Changes only what the command box offers; the current command and its name stay as they are.
void CommandPanel::ChooseCommandsType(CommandsType type) {
  options_.WriteInteger(names::kCommandsType, static_cast<std::int32_t>(type));
  commandsType_ = type;
  RefillCommandBox();
}

// The list gets the selector from the command itself, not from the panel. The name is kept, unlike
// after a panel edit, so that a later rename records the command under it. The panel takes the
// command over before it is shown.
void CommandPanel::ApplyCommand(const RenameCommand& command) {
  currentName_ = command.name;
  controls_->advanced()->TakeOver(command);
  SwitchPanel(RenameType::Advanced);  // "Rename Type" is not written
  UseSelector(command, true);
}

void CommandPanel::Deselect() {
  controls_->commandBox()->setCurrentIndex(-1);
  currentName_.clear();
}

// RenameCommand derives from Selector, so assigning through the base reference copies the selector
// part and leaves the name to be set on its own.
RenameCommand CommandPanel::CurrentCommand() const {
  RenameCommand command;
  static_cast<Selector&>(command) = list_.CurrentSelector();
  command.name = currentName_;
  return command;
}

// Rebuilds the radio buttons, the copied commands and the box items together. Item n must stand
// for boxCommands_[n], because the activated handler looks the command up by that index. A command
// without a name is listed by its description.
void CommandPanel::RefillCommandBox() {
  controls_->storedButton()->setChecked(commandsType_ == CommandsType::Stored);
  controls_->recentButton()->setChecked(commandsType_ == CommandsType::Recent);
  const CommandStore& shown = commandsType_ == CommandsType::Stored ? store_ : recent_.commands();
  boxCommands_ = shown.commands();
  QComboBox* box = controls_->commandBox();
  // Keeps clear() and addItem() from announcing each change of the current item while the box is
  // only half filled.
  const QSignalBlocker blocker(box);
  box->clear();
  const std::u16string language = LanguageCode().toStdU16String();
  for (const RenameCommand& command : boxCommands_) {
    box->addItem(command.name.empty() ? FromU16(DescribeCommand(command))
                                      : FromU16(CommandStore::DisplayName(command.name, language)));
  }
  // Qt makes the first item added to an empty box the current one, so the selection has to be
  // taken away again.
  box->setCurrentIndex(-1);
}

// Until a source for the selected folder is set, an empty folder name is passed.
void CommandPanel::RefreshList() {
  listView_->ApplyFolderColumnRule(selectedFolder_ ? selectedFolder_() : std::u16string());
  Q_EMIT listChanged();
}

void CommandPanel::ClearList() {
  document_.ChangeListings().ClearList();
  RefreshList();
}

// With nothing selected it returns before listChanged() is emitted; the other excludes emit it
// even if they removed nothing.
void CommandPanel::ExcludeSelected() {
  const std::vector<RenameFile*> selected = listView_->SelectedEntries();
  if (selected.empty()) return;
  list_.ExcludeSelected(selected);
  RemoveExcludedRows();
}

void CommandPanel::ExcludeMatched() {
  list_.ExcludeMatched();
  RemoveExcludedRows();
}

void CommandPanel::ExcludeUnmatched() {
  list_.ExcludeUnmatched();
  RemoveExcludedRows();
}

void CommandPanel::ExcludeUnchanged() {
  list_.ExcludeUnchanged();
  RemoveExcludedRows();
}

// Runs after the list has done the excluding. It saves a full rebuild through RefreshList().
void CommandPanel::RemoveExcludedRows() {
  listView_->RemoveExcludedRows(selectedFolder_ ? selectedFolder_() : std::u16string());
  Q_EMIT listChanged();
}

// The defaults go into the panel first, since ApplyCurrentPanel() builds the selector from what
// the panel shows. They reach the saved settings only with the next SaveCurrentPanel().
void CommandPanel::ResetCurrentType() {
  values_.Reset(renameType_);
  currentPanel()->Load(values_);
  Deselect();
  ApplyCurrentPanel();
}

// Depth 0 shows a wait cursor and passes no progress object; any other depth starts the dialog.
// The entries are matched before the rows are rebuilt, so the rows show the current command's
// result.
void CommandPanel::AddFiles(std::u16string_view folder, const AddFilesChoice& choice) {
  AddingFilesDialog progress(window());
  std::optional<WaitCursor> wait;  // the progress dialog tells of a long add itself
  if (choice.depth != 0) {
    progress.Start();
  } else {
    wait.emplace();
  }
  AddFolderContents(document_.ChangeListings(), folder, choice.depth, choice.include, choice.exclude,
                    choice.depth != 0 ? &progress : nullptr);
  list_.RematchAll();
  RefreshList();
}

void CommandPanel::AddFolders(std::u16string_view folder, const AddFoldersChoice& choice) {
  const WaitCursor wait;
  AddSubfolders(document_.ChangeListings(), folder, choice.include, choice.exclude);
  list_.RematchAll();
  RefreshList();
}

// 999 paths give a wait cursor, 1000 start the dialog. Unlike in AddFiles(), the dialog object is
// passed in both cases, together with the limit.
void CommandPanel::AddDropped(const std::vector<std::u16string>& paths) {
  constexpr std::size_t kProgressFrom = 1000;
  AddingFilesDialog progress(window());
  std::optional<WaitCursor> wait;
  if (paths.size() >= kProgressFrom) {
    progress.Start();
  } else {
    wait.emplace();
  }
  AddDroppedFiles(document_.ChangeListings(), paths, &progress, kProgressFrom);
  list_.RematchAll();
  RefreshList();
}

void CommandPanel::SetRecentCapacity(std::int32_t capacity) {
  recent_.SetLimit(capacity);
  // The stored list is trimmed to the stored capacity; without a store, the copy here.
  if (!ChangeRecentCommands(
          options_.store(), [](RecentCommandList&) {}, &recent_))
    recent_.TrimToLimit();
  // The box works on copies, so without a refill it would go on offering commands that were just
  // trimmed.
  if (commandsType_ == CommandsType::Recent) RefillCommandBox();
}

void CommandPanel::ClearRecentCommands() {
  // If the saved list could not be changed, the copy in memory is cleared instead, so the user
  // sees an empty list either way.
  if (!ChangeRecentCommands(
          options_.store(), [](RecentCommandList& recent) { recent.Clear(); }, &recent_)) {
    recent_.Clear();
  }
  if (commandsType_ == CommandsType::Recent) RefillCommandBox();
}

void CommandPanel::SaveOnClose() { SaveCurrentPanel(); }

// The common end of renames and undo. The folder signal comes last, so its receivers find the rows
// already rebuilt.
void CommandPanel::AfterRename(bool folderEntriesRenamed) {
  undoWatch_->Recompute();
  RefreshList();
  if (folderEntriesRenamed) Q_EMIT foldersRenamed();
}

void CommandPanel::RenameFiles() {
  if (Previewing()) return;  // never on names still being made
  // Stays in scope to the end of the method, so it also covers the messages after the run.
  const std::optional<FileLock> lock = TakeRunLock(window());
  // A copy, so that the recent commands and the text written for the history describe the same
  // command even if the list's selector changes later.
  const Selector selector = list_.CurrentSelector();
  // The command goes to the recent commands first, whatever follows: into the store at
  // once, merged with what other programs recorded.
  const auto record = [this, &selector] {
    const bool stored = AddToRecentCommands(options_.store(), selector, currentName_, &recent_);
    if (!stored) recent_.AddRecent(selector.pattern, selector.allowExtensionChanges, selector.parts, currentName_);
    if (commandsType_ == CommandsType::Recent) RefillCommandBox();
    return stored;
  };
  // Without the lock nothing is renamed, but the command is still remembered.
  if (!lock) {
    record();
    return;
  }
  DialogRenameMonitor monitor(window());
  bool began = false;
  // The rows point into listings that the rename reads again folder by folder.
  monitor.SetBeginHook([this, &began] {
    began = true;
    document_.ChangeListings();
  });
  RenameCommand command;
  static_cast<Selector&>(command) = selector;
  command.name = currentName_;
  const RenameRunResult run =
      RunRename(list_, undo_, monitor, RunHistory::OfUser(),
                {RunInfo{std::u16string(kDesktopFrontEnd), WriteCommandText(command), CurrentFileTicks()},
                 {.showFolder = listView_->IsColumnShown(ListColumn::Folder)},
                 record});
  // The progress display ends before any message box opens.
  monitor.End();
  const RenameOutcome& outcome = run.outcome;
  switch (run.notice) {
    case RunNotice::Problem:
      ShowMessageText(window(), outcome.messageNumber, FromU16(outcome.message), MessageIcon::Warning);
      break;
    case RunNotice::Information: ShowMessage(window(), outcome.messageNumber, MessageIcon::Information); break;
    case RunNotice::None: break;  // renamed, or the user chose not to rename read-only files
  }
  if (outcome.refused) {
    ShowMessage(window(), str::kJournalNotStarted, MessageIcon::Error, MessageButtons::Ok,
                {PathText(run.journalPath), FromU16(SystemErrorText(run.journalStartError))});
  }
  // Checked apart from the notice above: a run can rename its files and still have a journal
  // error, and the user is then told of both.
  if (run.journalError != 0) {
    ShowMessage(window(), str::kJournalIncomplete, MessageIcon::Warning, MessageButtons::Ok,
                {PathText(run.journalPath), FromU16(SystemErrorText(run.journalError))});
  }
  // Once the begin hook has run the rows are gone, so they are rebuilt even if no file was
  // renamed. A run that never began leaves them alone.
  if (began) AfterRename(list_.holdsFolders() && outcome.renamed > 0);
}

bool CommandPanel::CanUndo() const { return undoWatch_->canUndo(); }

// Results are checked in three stages: the history as a whole, then whether this run may be
// undone, then how the moves went. Leaving in the first two stages keeps undo_ as it was and
// refreshes nothing.
void CommandPanel::UndoRename(std::optional<std::uint64_t> id, QWidget* owner) {
  if (Previewing()) return;
  QWidget* const over = owner ? owner : window();
  const std::optional<FileLock> lock = TakeRunLock(over);
  if (!lock) return;
  const RunHistory history = RunHistory::OfUser();
  DialogRenameMonitor monitor(over);
  // The run asked for, or the newest run not undone, as `velorin-cli undo` takes it; the
  // list is emptied before anything moves back.
  const UndoRunResult run = RunUndo(history, {.id = id}, monitor, &list_, [this] { document_.ChangeListings(); });
  monitor.End();
  if (run.adoptError != 0) {
    ShowMessage(over, str::kJournalUnreadable, MessageIcon::Error, MessageButtons::Ok,
                {PathText(history.folder()), FromU16(SystemErrorText(run.adoptError))});
    return;
  }
  switch (run.refusal) {
    case UndoRefusal::None: break;
    case UndoRefusal::Unreadable:
      // If there is no system error to name, the text for a damaged journal is shown instead.
      ShowMessage(over, str::kJournalUnreadable, MessageIcon::Error, MessageButtons::Ok,
                  {PathText(run.entry->path), run.entry->readError != 0 ? FromU16(SystemErrorText(run.entry->readError))
                                                                        : AppText(str::kDamaged)});
      return;
    case UndoRefusal::Blocked: {
      QStringList later;
      // Names the runs that stand in the way, so the user knows what to undo first: 7 and 9 are
      // shown as "7, 9".
      for (const std::uint64_t laterId : run.entry->blockedBy) later << QString::number(laterId);
      ShowMessage(over, str::kUndoBlocked, MessageIcon::Warning, MessageButtons::Ok,
                  {QString::number(run.entry->id), later.join(QStringLiteral(", "))});
      return;
    }
    case UndoRefusal::AlreadyUndone:
      ShowMessage(over, str::kRunUndoneAlready, MessageIcon::Information, MessageButtons::Ok,
                  {QString::number(run.entry->id)});
      return;
    case UndoRefusal::NoSuchRun:
      // The number shown is the one asked for, since no entry was found to take it from.
      ShowMessage(over, str::kRunNotInHistory, MessageIcon::Information, MessageButtons::Ok,
                  {QString::number(id.value_or(0))});
      return;
    case UndoRefusal::NothingToUndo: return;  // the commands are not enabled then
  }
  // Past the refusals the undo was attempted, so the record in memory is dropped even if some of
  // the moves failed.
  undo_.Clear();
  const std::string& path = run.entry->path;
  const JournalUndoResult& journal = run.journal;
  switch (journal.status) {
    case JournalUndoStatus::Unreadable:
      ShowMessage(
          over, str::kJournalUnreadable, MessageIcon::Error, MessageButtons::Ok,
          {PathText(path), journal.error != 0 ? FromU16(SystemErrorText(journal.error)) : AppText(str::kDamaged)});
      break;
    case JournalUndoStatus::Unwritable:
    case JournalUndoStatus::NothingToUndo:
    case JournalUndoStatus::Undone:
      // These three statuses share their checks, and each check stands alone: a journal that could
      // not be written and two failed moves give two messages in turn.
      if (journal.journalError != 0) {
        ShowMessage(
            over, str::kUndoRecordUnwritable, MessageIcon::Error, MessageButtons::Ok,
            {PathText(path), FromU16(SystemErrorText(journal.journalError)), QString::number(journal.moves.renamed)});
      }
      if (!journal.unsure.empty()) {
        ShowMessage(over, str::kUndoUnsure, MessageIcon::Warning, MessageButtons::Ok,
                    {QString::number(journal.unsure.size()), QString::number(run.entry->id)});
      }
      if (journal.moves.failed > 0) {
        ShowMessage(over, str::kUndoFailures, MessageIcon::Warning, MessageButtons::Ok,
                    {QString::number(journal.moves.failed)});
      }
      break;
  }
  // Reached whatever the journal's status was, so the rows come back after a failed undo too. The
  // folder tree is told only if something was restored and the list holds folders.
  AfterRename(list_.holdsFolders() && !run.restored.empty());
}

void CommandPanel::RenameSingleFile() {
  if (Previewing()) return;
  const std::vector<RenameFile*> selected = listView_->SelectedEntries();
  if (selected.size() != 1) return;
  RenameFile& entry = *selected.front();
  // Read before the rename, so that the answer does not depend on the state of the entry
  // afterwards.
  const bool isFolder = entry.isFolder;
  DialogRenameMonitor monitor(window());
  const RenameOutcome outcome = RenameSingle(list_, entry, monitor);
  if (outcome.messageNumber == list_message::kNoNameEntered) {
    ShowMessage(window(), list_message::kNoNameEntered, MessageIcon::Information);
  }
  if (outcome.messageNumber == list_message::kOneRenameFailed) {
    ShowMessageText(window(), list_message::kOneRenameFailed, FromU16(outcome.message), MessageIcon::Warning);
  }
  if (outcome.renamed > 0) AfterRename(isFolder);
}

void CommandPanel::RenameSelectedFiles() {
  if (Previewing()) return;
  const std::vector<RenameFile*> selected = listView_->SelectedEntries();
  if (selected.empty()) return;
  // Worked out before the rename, while the selected entries are still as the user chose them.
  const bool anyFolder = std::any_of(selected.begin(), selected.end(), [](const RenameFile* e) { return e->isFolder; });
  DialogRenameMonitor monitor(window());
  bool began = false;
  monitor.SetBeginHook([&began] { began = true; });
  const RenameOutcome outcome = RenameSelected(list_, selected, monitor);
  monitor.End();
  // Renamed entries took their new names, so their listings were sorted again.
  if (began) AfterRename(anyFolder && outcome.renamed > 0);
}

void CommandPanel::AutoSelect(const std::vector<RenameFile*>& from) {
  // The search gets its own copies of the names and does not refer to the entries while its dialog
  // is open.
  std::vector<std::u16string> names;
  names.reserve(from.size());
  for (const RenameFile* entry : from) names.emplace_back(entry->name);
  AutoSelectResult result;
  {
    AutoSelectingDialog dialog(window());
    // The prefix is needed because the member function of the same name hides the free one. The
    // enclosing block closes the dialog before the command changes.
    result = velorin::AutoSelect(names, list_.rules().caseRules, dialog);
  }
  // The parts keep the Advanced panel's changes when they have the same shape.
  Selector form = controls_->advanced()->form();
  form.allowExtensionChanges = true;
  // Changes the form in place; the panel and the list then both get this form, so what is shown
  // and what is applied agree.
  EditAdvancedPattern(form, result.selector.pattern, list_.rules().caseRules);
  controls_->advanced()->TakeOver(form);
  // Shows Advanced without writing the rename type setting, as ApplyCommand() does. The name is
  // cleared below because the pattern found belongs to no stored command.
  SwitchPanel(RenameType::Advanced);
  UseSelector(form, true);
  Deselect();
}

void CommandPanel::AutoSelectFromSelection() {
  std::vector<RenameFile*> from = listView_->SelectedEntries();
  if (from.empty()) from = list_.ListedEntries();
  AutoSelect(from);
}

void CommandPanel::OpenAutoTextWizard() {
  QLineEdit* edit = controls_->autoText()->textEdit();
  // No value means cancelled. An empty text confirmed with OK is a value and clears the edit.
  std::optional<QString> text;
  if (autoTextWizard_) {
    text = autoTextWizard_(window(), edit->text());
  } else {
    bool ok = false;
    const QString typed = QInputDialog::getText(window(), AppText(str::kAutoTextWizardButton),
                                                AppText(str::kAutoTextLabel), QLineEdit::Normal, edit->text(), &ok);
    if (ok) text = typed;
  }
  if (text) edit->setText(*text);  // handled as an edit of the text
}

// The panel passes itself as CommandBoxAccess. That base is private, so the conversion works only
// inside the class, and other code cannot reach the box this way.
void CommandPanel::AddToStore() { StoreCurrentCommand(window(), CurrentCommand(), store_, options_.store(), *this); }

void CommandPanel::ShowStoredCommands() { ShowStoredCommandsDialog(window(), store_, options_.store(), *this); }

NamePartsWindow* CommandPanel::namePartsWindow() const { return nameParts_; }

void CommandPanel::ClearCurrentNamePart() {
  // The pointer becomes null when the window is destroyed, so the command then does nothing.
  if (nameParts_) nameParts_->ClearCurrentPart();
}
void CommandPanel::ResetCurrentNamePart() {
  if (nameParts_) nameParts_->ResetCurrentPart();
}

int CommandPanel::currentIndex() const { return controls_->commandBox()->currentIndex(); }
QString CommandPanel::currentText() const {
  return currentIndex() >= 0 ? controls_->commandBox()->currentText() : QString();
}
bool CommandPanel::showsStoredCommands() const { return commandsType_ == CommandsType::Stored; }
void CommandPanel::Refill() { RefillCommandBox(); }

void CommandPanel::SelectText(const QString& text) {
  QComboBox* box = controls_->commandBox();
  const int index = box->findText(text, Qt::MatchFixedString);  // exact, without regard to case
  // A text that is not found keeps the present selection. When it is found only the box changes;
  // the current command and its name stay.
  if (index < 0) return;
  const QSignalBlocker blocker(box);
  box->setCurrentIndex(index);
}

}  // namespace velorin

#include "app/commandpanel/command_panel.h"

#include <QVBoxLayout>
#include <algorithm>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/listview/rename_list_view.h"
#include "app/settings/profile_settings.h"
#include "app/settings/settings_names.h"
#include "app/settings/startup_args.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "commands/settings_keys.h"
#include "commands/stored_commands.h"
#include "engine/command_text.h"
#include "renamelist/adding.h"

namespace velorin {
namespace {

// The command controls take the pane's top; the list starts 232 pixels down.
constexpr int kControlsHeight = 227;

}  // namespace

CommandPanel::CommandPanel(const ProfileSettings& options, CommandStore& store, const ViewSettings& view,
                           ContextMenus& menus, QWidget* parent)
    : QWidget(parent), options_(options), store_(store) {
  setObjectName(QStringLiteral("commandPanel"));
  setAccessibleName(AppText(str::kCommandPaneName));
  SetHelpContext(this, help::kCommandPanel);

  controls_ = new QWidget;
  controls_->setObjectName(QStringLiteral("commandControls"));
  controls_->setAccessibleName(AppText(str::kCommandControlsName));
  controls_->setFocusPolicy(Qt::StrongFocus);
  controls_->setFixedHeight(kControlsHeight);
  listView_ = new RenameListView(list_, view, menus);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 0, 5, 5);
  layout->setSpacing(5);
  layout->addWidget(controls_);
  layout->addWidget(listView_, 1);
  setFocusProxy(controls_);
}

CommandPanel::~CommandPanel() = default;

std::optional<StoredCommandsProblem> CommandPanel::Create() {
  values_ = RenameTypeValues::Load(options_);
  commandsType_ = static_cast<CommandsType>(std::clamp(options_.Integer(names::kCommandsType, 1), 1, 2));
  renameType_ = RenameTypeFromSetting(options_.Integer(saved_settings::kRenameType, 0));
  ApplySelector(values_.SelectorFor(renameType_, list_.rules().caseRules));

  auto problem = LoadStoredCommands(options_.store(), store_, CommandStore::DefaultCommandsPath());
  recent_.SetLimit(RecentCommandCapacity(options_.store()));
  if (auto key = options_.store().OpenKey(settings_keys::kRecentCommands, KeyAccess::Read)) {
    recent_.LoadFromRegistry(*key);
  }
  recent_.TrimToLimit();
  RefillCommandBox();
  return problem;
}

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
  AddPaths(list_, args.filePaths);
  list_.RematchAll();
  RefreshList();
}

void CommandPanel::ApplyCommand(const RenameCommand& command) {
  currentName_ = command.name;
  if (renameType_ != RenameType::Advanced) {
    values_.Save(renameType_, options_);
    renameType_ = RenameType::Advanced;
  }
  RenameCommand selectorOnly;
  static_cast<Selector&>(selectorOnly) = command;
  values_.advancedCommand = WriteCommandText(selectorOnly);
  ApplySelector(command);
}

void CommandPanel::ApplySelector(const Selector& selector) {
  list_.SetSelector(selector);
  list_.RematchAll();
  RefreshList();
  Q_EMIT commandChanged();
}

void CommandPanel::Deselect() { currentName_.clear(); }

RenameCommand CommandPanel::CurrentCommand() const {
  RenameCommand command;
  static_cast<Selector&>(command) = list_.CurrentSelector();
  command.name = currentName_;
  return command;
}

void CommandPanel::RefreshList() {
  listView_->ApplyFolderColumnRule(selectedFolder_ ? selectedFolder_() : std::u16string());
  Q_EMIT listChanged();
}

void CommandPanel::ClearList() {
  list_.ClearList();
  RefreshList();
}

void CommandPanel::ExcludeSelected() {
  const std::vector<RenameFile*> selected = listView_->SelectedEntries();
  if (selected.empty()) return;
  list_.ExcludeSelected(selected);
  RefreshList();
}

void CommandPanel::ExcludeMatched() {
  list_.ExcludeMatched();
  RefreshList();
}

void CommandPanel::ExcludeUnmatched() {
  list_.ExcludeUnmatched();
  RefreshList();
}

void CommandPanel::ExcludeUnchanged() {
  list_.ExcludeUnchanged();
  RefreshList();
}

void CommandPanel::ResetCurrentType() {
  values_.Reset(renameType_);
  Deselect();
  ApplySelector(values_.SelectorFor(renameType_, list_.rules().caseRules));
}

void CommandPanel::SetRecentCapacity(std::int32_t capacity) {
  recent_.SetLimit(capacity);
  recent_.TrimToLimit();
  if (commandsType_ == CommandsType::Recent) RefillCommandBox();
}

void CommandPanel::ClearRecentCommands() {
  recent_.Clear();
  if (commandsType_ == CommandsType::Recent) RefillCommandBox();
}

bool CommandPanel::SaveRecentCommands(const SettingsStore& store) {
  auto key = store.CreateKey(settings_keys::kRecentCommands);
  if (!key) return false;
  recent_.SaveToRegistry(*key);
  return key->Close();
}

void CommandPanel::SaveOnClose() { values_.Save(renameType_, options_); }

// The rename type panels and the list's dialogs carry these out; the pane offers them
// to the menus already, so every command has one place to go.
void CommandPanel::RenameFiles() {}
void CommandPanel::UndoRename() {}
void CommandPanel::AutoSelect(const std::vector<RenameFile*>& /*from*/) {}
void CommandPanel::AddToStore() {}
void CommandPanel::ShowStoredCommands() {}
void CommandPanel::RefillCommandBox() {}
void CommandPanel::ClearCurrentNamePart() {}
void CommandPanel::ResetCurrentNamePart() {}

}  // namespace velorin

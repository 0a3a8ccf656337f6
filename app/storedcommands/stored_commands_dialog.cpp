/*
 * Keeps the commands twice, as the vector commands_ and as the rows of list_: row i shows
 * commands_[i], so moving, deleting, renaming and importing change both before they return. The
 * constructor builds the widgets, connects the buttons to those edits and lets Fill make the first
 * rows. Renaming hands the dialog itself to the name check, which is why ContainsName answers from
 * the list as edited so far and not from the store. Nothing here saves the commands; the caller
 * reads commands() once exec() has returned Accepted.
 */
#include "app/storedcommands/stored_commands_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/messages/dialog_buttons.h"
#include "app/messages/message_box.h"
#include "app/storedcommands/change_command_name_dialog.h"
#include "app/storedcommands/command_button_pictures.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"
#include "app/style/app_icon.h"
#include "engine/command_description.h"

namespace velorin {
namespace {

// The smallest size of the dialog, in device-independent pixels.
constexpr QSize kMinimumSize(300, 200);

QString FileFilter() { return AppText(str::kCommandsFileFilter); }

// The message's inserts go in a fixed order, the path first and the system's text second, and the
// texts behind error.messageId have to number them that way.
void ReportFileError(QWidget* parent, const CommandFileError& error) {
  ShowMessage(parent, error.messageId, MessageIcon::Warning, MessageButtons::Ok,
              {QString::fromStdU16String(error.path), QString::fromStdU16String(error.systemText)});
}

}  // namespace

StoredCommandsDialog::StoredCommandsDialog(std::vector<RenameCommand> commands, int selectIndex, QWidget* parent)
    : QDialog(parent), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("storedCommandsDialog"));
  setWindowTitle(AppText(str::kStoredCommandsCaption));
  setWindowIcon(AppIcon());
  SetHelpContext(this, help::kStoredCommandsDialog);
  setSizeGripEnabled(true);
  setMinimumSize(kMinimumSize);

  // These pictures, the names below, the tips counted from kImportTip and the Button enum share
  // one order, and buttons_ has room for exactly these six. Index 4, for example, is the delete
  // picture, "deleteButton", text 5068 and Button::Delete.
  const CommandButtonPicture pictures[] = {CommandButtonPicture::Import, CommandButtonPicture::Export,
                                           CommandButtonPicture::MoveUp, CommandButtonPicture::MoveDown,
                                           CommandButtonPicture::Delete, CommandButtonPicture::ChangeName};
  const char* names[] = {"importButton",   "exportButton", "moveUpButton",
                         "moveDownButton", "deleteButton", "changeNameButton"};
  auto* tools = new QHBoxLayout;
  for (int index = 0; index < 6; ++index) {
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(names[index]));
    button->setIcon(CommandButtonIcon(pictures[index]));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(false);
    button->setToolTip(AppText(str::kImportTip + index));
    button->setAccessibleName(AppText(str::kImportTip + index));
    buttons_[index] = button;
    tools->addWidget(button);
    // Import and export stand apart from the buttons that change the list.
    if (index == Export) tools->addSpacing(12);
  }
  tools->addStretch(1);

  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("commandList"));
  list_->setAccessibleName(AppText(str::kStoredCommandsListName));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);

  auto* separator = new QFrame;
  separator->setObjectName(QStringLiteral("separatorLine"));
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);

  auto* dialogButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  dialogButtons->setObjectName(QStringLiteral("storedCommandsButtons"));
  UseTableTexts(*dialogButtons);
  connect(dialogButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(dialogButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // The tool buttons, list, line and button box were made without a parent; adding them to this
  // layout makes the dialog their parent, which then deletes them.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(list_, 1);
  layout->addWidget(separator);
  layout->addWidget(dialogButtons);

  connect(buttons_[Import], &QToolButton::clicked, this, [this] { ChooseImportFile(); });
  connect(buttons_[Export], &QToolButton::clicked, this, [this] { ChooseExportFile(); });
  connect(buttons_[MoveUp], &QToolButton::clicked, this, [this] { MoveSelected(-1); });
  connect(buttons_[MoveDown], &QToolButton::clicked, this, [this] { MoveSelected(1); });
  connect(buttons_[Delete], &QToolButton::clicked, this, [this] { DeleteSelected(); });
  connect(buttons_[ChangeName], &QToolButton::clicked, this, [this] { RenameSelected(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { RenameSelected(); });

  Fill(selectIndex);
  // Width and height are raised separately: a size hint of 400 by 250 opens the dialog at 400 by
  // 320.
  resize(sizeHint().expandedTo(QSize(360, 320)));
}

QString StoredCommandsDialog::ItemText(const RenameCommand& command) const {
  if (command.name.empty()) return QString::fromStdU16String(DescribeCommand(command));
  return QString::fromStdU16String(CommandStore::DisplayName(command.name, LanguageCode().toStdU16String()));
}

// An index past the end selects the last row: 7 with three commands gives row 2. The empty list
// has to be left out, because std::clamp is undefined when its upper bound (-1) lies below its
// lower one (0).
void StoredCommandsDialog::Fill(int selectIndex) {
  list_->clear();
  for (const RenameCommand& command : commands_) list_->addItem(ItemText(command));
  if (!commands_.empty()) list_->setCurrentRow(std::clamp(selectIndex, 0, list_->count() - 1));
}

QString StoredCommandsDialog::NameAt(int row) const {
  // The list may show a German name for a stored English one: names are compared and
  // edited as stored. A command without a name goes by the text it is shown with.
  const RenameCommand& command = commands_[static_cast<std::size_t>(row)];
  return command.name.empty() ? list_->item(row)->text() : QString::fromStdU16String(command.name);
}

// The row being renamed is compared as well, so a new name that differs from the old one only in
// case is found here and has to be confirmed.
bool StoredCommandsDialog::ContainsName(std::u16string_view name) const {
  const QString wanted = QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
  for (int row = 0; row < list_->count(); ++row) {
    if (NameAt(row).compare(wanted, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// The step has to be -1 or 1: the vector swaps two commands while the list takes a row out and
// puts it back, and the two agree only for neighbours. Moving A in A, B, C by 2 would give C, B, A
// in one and B, C, A in the other. With no selection row is -1 and a step of 1 gives target 0,
// hence the separate test of row.
void StoredCommandsDialog::MoveSelected(int step) {
  const int row = list_->currentRow();
  const int target = row + step;
  if (row < 0 || target < 0 || target >= list_->count()) return;
  std::swap(commands_[static_cast<std::size_t>(row)], commands_[static_cast<std::size_t>(target)]);
  QListWidgetItem* item = list_->takeItem(row);
  list_->insertItem(target, item);
  list_->setCurrentRow(target);
}

void StoredCommandsDialog::DeleteSelected() {
  const int row = list_->currentRow();
  if (row < 0) return;
  commands_.erase(commands_.begin() + row);
  // takeItem hands the item over to the caller, so it must be deleted here.
  delete list_->takeItem(row);
  if (list_->count() > 0) list_->setCurrentRow(std::min(row, list_->count() - 1));
}

void StoredCommandsDialog::RenameSelected() {
  const int row = list_->currentRow();
  if (row < 0) return;
  // The first *this is the name checker, through the private base that members can convert to; the
  // second is the parent window.
  ChangeCommandNameDialog dialog(NameAt(row), *this, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString name = dialog.name();
  // Another command of that name is replaced by this one.
  RenameCommand renamed = commands_[static_cast<std::size_t>(row)];
  // The copy keeps its other fields, storageKey among them; the name alone changes.
  renamed.name = name.toStdU16String();
  // Follows the renamed command while rows before it disappear. With row 3 and namesakes in rows 5
  // and 1, removing 5 leaves keep at 3 and removing 1 makes it 2.
  int keep = row;
  // Going from the end down, a removal shifts just the rows already visited, so both `other` and
  // the comparison with `row` stay right.
  for (int other = list_->count() - 1; other >= 0; --other) {
    if (other == row || NameAt(other).compare(name, Qt::CaseInsensitive) != 0) continue;
    commands_.erase(commands_.begin() + other);
    delete list_->takeItem(other);
    if (other < keep) --keep;
  }
  list_->item(keep)->setText(ItemText(renamed));
  commands_[static_cast<std::size_t>(keep)] = std::move(renamed);
  list_->setCurrentRow(keep);
}

void StoredCommandsDialog::ImportFrom(const QString& path) {
  CommandStore imported;
  // A file that could not be read changes nothing: emptying the list would delete every
  // stored command with the next OK.
  if (const auto error = imported.ImportFile(QFile::encodeName(path).toStdString())) {
    ReportFileError(this, *error);
    return;
  }
  commands_ = imported.commands();
  Fill(0);
}

bool StoredCommandsDialog::ExportTo(const QString& path) {
  CommandStore exported;
  exported.commands() = commands_;
  if (const auto error = exported.ExportFile(QFile::encodeName(path).toStdString())) {
    ReportFileError(this, *error);
    return false;
  }
  return true;
}

void StoredCommandsDialog::ChooseImportFile() {
  QFileDialog dialog(this, AppText(str::kImportTip), QString(), FileFilter());
  dialog.setObjectName(QStringLiteral("importFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("cmds"));
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    ImportFrom(dialog.selectedFiles().front());
  }
}

void StoredCommandsDialog::ChooseExportFile() {
  // The file dialog asks before a file is overwritten.
  QFileDialog dialog(this, AppText(str::kImportTip + 1), QString(), FileFilter());
  dialog.setObjectName(QStringLiteral("exportFileDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Added when the typed name has no suffix: "backup" becomes "backup.cmds".
  dialog.setDefaultSuffix(QStringLiteral("cmds"));
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    // The result can be dropped, since ExportTo has already reported a failure.
    ExportTo(dialog.selectedFiles().front());
  }
}

}  // namespace velorin

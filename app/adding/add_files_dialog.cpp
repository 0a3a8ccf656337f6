/*
 * Asks how deep to search below a folder and which name patterns to apply, and turns the answers
 * into an AddFilesChoice. The constructor fills a grid of five rows, with the folder line and
 * filter rows coming from the shared helpers. Two check boxes govern the depth controls through
 * UpdateEnabling, and choice() reads the widgets afresh at each call.
 */
#include "app/adding/add_files_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/adding/filter_rows.h"
#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/messages/dialog_buttons.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

AddFilesDialog::AddFilesDialog(const QString& folder, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("addFilesDialog"));
  setWindowTitle(AppText(str::kAddFilesCaption));
  SetHelpContext(this, help::kAddFilesDialog);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  AddFolderLine(*grid, 0, str::kAddFilesFrom, folder);
  subfolders_ = new QCheckBox(AppText(str::kAddSubfolders));
  subfolders_->setObjectName(QStringLiteral("subfoldersBox"));
  subfolders_->setChecked(true);
  grid->addWidget(subfolders_, 1, 0, 1, 3);
  limit_ = new QCheckBox(AppText(str::kLimitDepth));
  limit_->setObjectName(QStringLiteral("limitDepthBox"));
  depth_ = new QSpinBox;
  depth_->setObjectName(QStringLiteral("depthBox"));
  depth_->setAccessibleName(AppText(str::kDepthName));
  // The least depth is 1, since "no subfolders" is said by unchecking the subfolders box.
  depth_->setRange(1, 32767);
  depth_->setValue(1);
  auto* depthRow = new QHBoxLayout;
  depthRow->setContentsMargins(20, 0, 0, 0);  // under "Add files from subfolders"
  depthRow->setSpacing(8);
  depthRow->addWidget(limit_);
  depthRow->addWidget(depth_);
  depthRow->addWidget(new QLabel(AppText(str::kLevels)));
  depthRow->addStretch(1);
  grid->addLayout(depthRow, 2, 0, 1, 3);
  const FilterRow include = AddFilterRow(*grid, 3, str::kIncludeFiles, str::kIncludePatternName,
                                         QStringLiteral("include"), true, QStringLiteral("*"));
  // An untouched dialog therefore includes "*" and excludes nothing.
  const FilterRow exclude =
      AddFilterRow(*grid, 4, str::kExcludeFiles, str::kExcludePatternName, QStringLiteral("exclude"), false, QString());
  includeBox_ = include.box;
  include_ = include.edit;
  excludeBox_ = exclude.box;
  exclude_ = exclude.edit;
  grid->setColumnStretch(1, 1);

  QDialogButtonBox* buttons = NewOkCancelHelp(*this, [this] { return HelpContextOf(this); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);

  connect(subfolders_, &QCheckBox::toggled, this, &AddFilesDialog::UpdateEnabling);
  connect(limit_, &QCheckBox::toggled, this, &AddFilesDialog::UpdateEnabling);
  // The boxes got their first states before the signals were connected, so the depth box has to be
  // greyed out by hand here.
  UpdateEnabling();
}

void AddFilesDialog::UpdateEnabling() {
  limit_->setEnabled(subfolders_->isChecked());
  // Both boxes are tested because a disabled limit box keeps its check mark, and the depth would
  // otherwise stay usable with subfolders off.
  depth_->setEnabled(subfolders_->isChecked() && limit_->isChecked());
}

AddFilesChoice AddFilesDialog::choice() const {
  AddFilesChoice choice;
  // Subfolders are tested first, so a greyed limit does not count. With a depth of 3 shown, the
  // result is 0 with subfolders off, 3 with both boxes checked, and -1 with only subfolders
  // checked.
  choice.depth = !subfolders_->isChecked() ? 0 : limit_->isChecked() ? depth_->value() : -1;
  choice.include = PatternOf({includeBox_, include_});
  choice.exclude = PatternOf({excludeBox_, exclude_});
  return choice;
}

}  // namespace velorin

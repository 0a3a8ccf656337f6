/*
 * Asks for an include and an exclude pattern for the subfolders of a folder. The folder line and
 * both filter rows come from the shared helpers, which also tie each edit to its box, so the
 * dialog needs no enabling code of its own. The patterns are read from the widgets when choice()
 * is called.
 */
#include "app/adding/add_folders_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/adding/filter_rows.h"
#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/messages/dialog_buttons.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

AddFoldersDialog::AddFoldersDialog(const QString& folder, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("addFoldersDialog"));
  setWindowTitle(AppText(str::kAddFoldersCaption));
  SetHelpContext(this, help::kAddFoldersDialog);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  AddFolderLine(*grid, 0, str::kAddFoldersFrom, folder);
  // Include starts checked with "*" and exclude starts unchecked, so an untouched dialog filters
  // nothing out by exclusion.
  const FilterRow include = AddFilterRow(*grid, 1, str::kIncludeFolders, str::kIncludePatternName,
                                         QStringLiteral("include"), true, QStringLiteral("*"));
  const FilterRow exclude = AddFilterRow(*grid, 2, str::kExcludeFolders, str::kExcludePatternName,
                                         QStringLiteral("exclude"), false, QString());
  includeBox_ = include.box;
  include_ = include.edit;
  excludeBox_ = exclude.box;
  exclude_ = exclude.edit;
  grid->setColumnStretch(1, 1);

  QDialogButtonBox* buttons = NewOkCancelHelp(*this, [this] { return HelpContextOf(this); });
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(buttons);
}

AddFoldersChoice AddFoldersDialog::choice() const {
  // The order must follow the fields of AddFoldersChoice: both are strings, so a swap would still
  // compile.
  return {PatternOf({includeBox_, include_}), PatternOf({excludeBox_, exclude_})};
}

}  // namespace velorin

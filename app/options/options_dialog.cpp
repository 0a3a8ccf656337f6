/*
 * Puts the three option pages into tabs, fills them from the values given, and gathers them into a
 * new OptionsValues on request. The dialog stores nothing itself: the caller runs it and then asks
 * for values(). Both the help context and the Help button follow the page in front, and the
 * General page's two clear signals are passed on as the dialog's own.
 */
#include "app/options/options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/messages/dialog_buttons.h"
#include "app/options/column_options_page.h"
#include "app/options/explorer_options_page.h"
#include "app/options/general_options_page.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

OptionsDialog::OptionsDialog(const OptionsValues& values, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("optionsDialog"));
  setWindowTitle(AppText(str::kOptionsCaption));
  setWindowModality(Qt::WindowModal);
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);

  general_ = new GeneralOptionsPage;
  columns_ = new ColumnOptionsPage;
  explorer_ = new ExplorerOptionsPage;
  pages_ = new QTabWidget;
  pages_->setObjectName(QStringLiteral("optionPages"));
  pages_->setAccessibleName(AppText(str::kOptionsPagesName));
  pages_->addTab(general_, AppText(str::kGeneralPage));
  pages_->addTab(columns_, AppText(str::kColumnsPage));
  pages_->addTab(explorer_, AppText(str::kExplorerPage));

  // F1 on the tabs or the buttons explains the page shown.
  SetHelpContext(this, HelpContextOf(general_));
  // Adding the first tab already made it current, before this connection exists, so the context
  // for General is set by hand above and only later page changes arrive here.
  connect(pages_, &QTabWidget::currentChanged, this,
          [this] { SetHelpContext(this, HelpContextOf(pages_->currentWidget())); });

  general_->SetCounts(values.recentFolderCount, values.recentCommandCount);
  columns_->fileSizeBox()->setChecked(values.showFileSize);
  columns_->modifiedBox()->setChecked(values.showModified);
  columns_->readOnlyBox()->setChecked(values.showReadOnly);
  columns_->dateTakenBox()->setChecked(values.showDateTaken);
  explorer_->SetValues(values.shellMenuMode, values.shellMenuIcon);

  buttons_ = NewOkCancelHelp(*this, [this] { return HelpContextOf(pages_->currentWidget()); });
  buttons_->setObjectName(QStringLiteral("optionsButtons"));
  connect(general_, &GeneralOptionsPage::clearRecentFolders, this, &OptionsDialog::clearRecentFolders);
  connect(general_, &GeneralOptionsPage::clearRecentCommands, this, &OptionsDialog::clearRecentCommands);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  layout->addWidget(buttons_);
}

OptionsValues OptionsDialog::values() const {
  OptionsValues values;
  // toInt gives 0 for text that is not a number, so an empty field looks the same as a typed 0.
  // The counts can be relied on only once accept() has let the dialog close.
  values.recentFolderCount = general_->folderCountEdit()->text().toInt();
  values.recentCommandCount = general_->commandCountEdit()->text().toInt();
  values.showFileSize = columns_->fileSizeBox()->isChecked();
  values.showModified = columns_->modifiedBox()->isChecked();
  values.showReadOnly = columns_->readOnlyBox()->isChecked();
  values.showDateTaken = columns_->dateTakenBox()->isChecked();
  values.shellMenuMode = explorer_->mode();
  values.shellMenuIcon = explorer_->icon();
  return values;
}

void OptionsDialog::accept() {
  if (!general_->CountsValid()) {
    // The page comes to the front first, so that the field CheckedCounts puts the focus into is
    // visible. Its result is not needed, as the counts are known to be invalid; with 17 typed, for
    // example, the early return keeps the sheet open.
    pages_->setCurrentWidget(general_);
    general_->CheckedCounts();
    return;
  }
  QDialog::accept();
}

}  // namespace velorin

/*
 * Puts a read-only field and an editable one above OK and Cancel, which go straight to QDialog's
 * accept and reject. The text is not checked here: typedName() returns it as it stands, even empty
 * or unchanged, so judging it is up to the caller.
 */
#include "app/renaming/single_rename_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/messages/dialog_buttons.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

SingleRenameDialog::SingleRenameDialog(const QString& name, const QString& newName, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("renameFileDialog"));
  setWindowTitle(AppText(str::kRenameFileCaption));
  SetHelpContext(this, help::kRenameFileDialog);
  from_ = new QLineEdit(name);
  from_->setObjectName(QStringLiteral("renameFromEdit"));
  // Read-only rather than disabled, so the old name can still be selected and copied.
  from_->setReadOnly(true);
  from_->setMinimumWidth(380);
  to_ = new QLineEdit(newName);
  to_->setObjectName(QStringLiteral("renameToEdit"));
  auto* form = new QFormLayout;
  form->addRow(AppText(str::kRenameFrom), from_);
  form->addRow(AppText(str::kRenameTo), to_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  UseTableTexts(*buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // With all of it selected, the first key typed replaces the proposed name. The focus is set by
  // hand because the read-only field comes first in the form and would accept it.
  to_->selectAll();
  to_->setFocus();
}

QString SingleRenameDialog::typedName() const { return to_->text(); }

}  // namespace velorin

/*
 * Asks for a command's name and closes with OK once the name has passed. The public constructor
 * and the derived dialog share the protected one, which builds the widgets. OK leads to accept,
 * which trims the text, lets NeedsCheck decide whether CheckCommandName is asked, and stores the
 * result for name() to return.
 */
#include "app/storedcommands/store_command_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/help/context_help.h"
#include "app/help/help_contexts.h"
#include "app/messages/dialog_buttons.h"
#include "app/storedcommands/command_name_check.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

StoreCommandDialog::StoreCommandDialog(const QString& name, const MCommandStoreInterface& checker, QWidget* parent)
    : StoreCommandDialog(name, checker, str::kStoreCommandCaption, help::kStoreCommandDialog,
                         QStringLiteral("storeCommandDialog"), parent) {}

// The checker is kept by reference and used at each OK, so it must outlive the dialog.
StoreCommandDialog::StoreCommandDialog(const QString& name, const MCommandStoreInterface& checker, int caption,
                                       int helpContext, const QString& objectName, QWidget* parent)
    : QDialog(parent), checker_(checker), startName_(name) {
  setObjectName(objectName);
  setWindowTitle(AppText(caption));
  SetHelpContext(this, helpContext);
  edit_ = new QLineEdit(name);
  edit_->setObjectName(QStringLiteral("nameEdit"));
  edit_->setAccessibleName(AppText(str::kCommandNameLabel).remove(QLatin1Char(':')));
  edit_->setMinimumWidth(edit_->fontMetrics().averageCharWidth() * 36);
  auto* form = new QFormLayout;
  form->addRow(AppText(str::kCommandNameLabel), edit_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->setObjectName(QStringLiteral("nameButtons"));
  UseTableTexts(*buttons);
  // The overridden accept is connected, so OK cannot close the dialog before the name is checked.
  connect(buttons, &QDialogButtonBox::accepted, this, &StoreCommandDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &StoreCommandDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  edit_->selectAll();
  edit_->setFocus();
}

void StoreCommandDialog::accept() {
  const QString trimmed = edit_->text().trimmed();
  if (NeedsCheck(trimmed)) {
    const NameCheck check = CheckCommandName(this, trimmed, checker_);
    // An empty name is replaced by the starting one; after a declined question the typed text
    // stays, ready to be edited.
    if (check == NameCheck::Empty) {
      edit_->setText(startName_);
      edit_->selectAll();
      edit_->setFocus();
      return;
    }
    if (check == NameCheck::Declined) return;
  }
  // Set before the dialog closes, as callers read it when exec returns; until then name() is
  // empty.
  name_ = trimmed;
  QDialog::accept();
}

}  // namespace velorin

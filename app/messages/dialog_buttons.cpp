/*
 * Puts the string table's texts on the standard buttons of a box, and builds a ready-wired OK,
 * Cancel and Help box for a dialog.
 */
#include "app/messages/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "app/help/context_help.h"
#include "app/strings/string_ids.h"
#include "app/strings/string_table.h"

namespace velorin {

void UseTableTexts(QDialogButtonBox& buttons) {
  const std::pair<QDialogButtonBox::StandardButton, int> texts[] = {
      {QDialogButtonBox::Ok, str::kOkButton},
      {QDialogButtonBox::Cancel, str::kCancelButton},
      {QDialogButtonBox::Help, str::kHelpButton},
  };
  for (const auto& [which, text] : texts) {
    // Buttons the box lacks are skipped, so boxes with fewer buttons can use this, but only after
    // their buttons are added.
    if (QPushButton* button = buttons.button(which)) button->setText(AppText(text));
  }
}

QDialogButtonBox* NewOkCancelHelp(QDialog& dialog, std::function<int()> helpContext) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
  UseTableTexts(*buttons);
  // Through QDialog's slots, so a dialog's own accept() and reject() are the ones called.
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // The function is kept in the connection and called on each press, so whatever it captures must
  // live as long as the dialog.
  QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                   [helpContext = std::move(helpContext)] { RequestHelp(helpContext()); });
  // Made without a parent: the caller has to place it in the dialog's layout.
  return buttons;
}

}  // namespace velorin

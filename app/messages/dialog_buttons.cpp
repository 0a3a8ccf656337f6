#include "app/messages/dialog_buttons.h"

#include <QDialogButtonBox>
#include <QPushButton>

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
    if (QPushButton* button = buttons.button(which)) button->setText(AppText(text));
  }
}

}  // namespace velorin

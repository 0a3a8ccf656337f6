/*
 * Shows one modal message box under the library's caption and hands the pressed button back to the
 * caller.
 */
#include "shelldll/module/message_box.h"

#include <QPushButton>

#include "shelldll/core/library_texts.h"
#include "shelldll/module/call_context.h"

namespace velorin::shelldll {

QMessageBox::StandardButton ShowMessage(const CallContext& context, QMessageBox::Icon icon, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, context.Text(text::kCaption), text, buttons);
  box.setObjectName(QStringLiteral("VeloDllMessage"));
  // Only Cancel is relabelled from the library's texts; other buttons keep the label Qt gives
  // them.
  if (buttons.testFlag(QMessageBox::Cancel)) {
    box.button(QMessageBox::Cancel)->setText(context.Text(text::kCancel));
  }
  context.AttachToOwner(box);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace velorin::shelldll

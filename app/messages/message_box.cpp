/*
 * Runs a MessageDialog modally and returns its answer; the numbered form first makes the text from
 * the string table, then uses the same path.
 */
#include "app/messages/message_box.h"

#include "app/strings/string_table.h"

namespace velorin {

QDialogButtonBox::StandardButton ShowMessage(QWidget* parent, int number, MessageIcon icon, MessageButtons buttons,
                                             const QStringList& inserts) {
  return ShowMessageText(parent, number, AppMessage(number, inserts), icon, buttons);
}

QDialogButtonBox::StandardButton ShowMessageText(QWidget* parent, int helpContext, const QString& text,
                                                 MessageIcon icon, MessageButtons buttons) {
  MessageDialog dialog(parent, helpContext, text, icon, buttons);
  // Blocks until the box closes; the result is read from answer(), not from exec()'s return value.
  dialog.exec();
  return dialog.answer();
}

}  // namespace velorin

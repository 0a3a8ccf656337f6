#pragma once
// Showing a string-table message: the box carries the string's number as its help context.
#include <QDialogButtonBox>
#include <QString>
#include <QStringList>

#include "app/messages/message_dialog.h"

class QWidget;

namespace velorin {

// Shows message `number` with its inserts ("%1", ...) modally over `parent`; returns
// the button that closed it (Ok or Cancel).
QDialogButtonBox::StandardButton ShowMessage(QWidget* parent, int number, MessageIcon icon,
                                             MessageButtons buttons = MessageButtons::Ok,
                                             const QStringList& inserts = {});

// The same with a text made elsewhere (a problem text of the rename list, for one),
// carrying `helpContext` as the number of the message it was made from.
QDialogButtonBox::StandardButton ShowMessageText(QWidget* parent, int helpContext, const QString& text,
                                                 MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);

}  // namespace velorin

#pragma once
// The run's message boxes: captioned "Velorin" (in the user's language), modal to the
// call's owner.
#include <QMessageBox>
#include <QString>

namespace velorin::shelldll {

class CallContext;

QMessageBox::StandardButton ShowMessage(const CallContext& context, QMessageBox::Icon icon, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace velorin::shelldll

/*
 * Finds the text field behind the focused widget and calls its own cut, copy or paste. A null
 * focus fails each cast and ends in false.
 */
#include "app/main/edit_commands.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velorin {
namespace {

// True means that a field was found, not that its text changed.
template <typename Edit>
bool Run(EditCommand command, Edit* edit) {
  switch (command) {
    case EditCommand::Cut: edit->cut(); break;
    case EditCommand::Copy: edit->copy(); break;
    case EditCommand::Paste: edit->paste(); break;
  }
  return true;
}

}  // namespace

bool RunEditCommand(EditCommand command, QWidget* focus) {
  // An editable combo box is replaced by its line edit; one without a line edit matches nothing
  // below.
  if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit()) focus = combo->lineEdit();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) return Run(command, line);
  if (auto* text = qobject_cast<QTextEdit*>(focus)) return Run(command, text);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) return Run(command, plain);
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) {
    QLineEdit* line = spin->findChild<QLineEdit*>();
    return line && Run(command, line);
  }
  return false;
}

}  // namespace velorin

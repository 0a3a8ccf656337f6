#pragma once
// Edit menu's Cut, Copy and Paste: they act on the text field that has the focus and do
// nothing anywhere else (the rename list, the folder tree).
class QWidget;

namespace velorin {

enum class EditCommand { Cut, Copy, Paste };

// Carries out `command` on `focus` when it is a text field; false when it is none.
bool RunEditCommand(EditCommand command, QWidget* focus);

}  // namespace velorin

#pragma once
// OK, Cancel and Help of a button box take their texts from the string table, like every
// other text of the program, rather than from Qt's own translations.
#include <functional>

class QDialog;
class QDialogButtonBox;

namespace velorin {

void UseTableTexts(QDialogButtonBox& buttons);

// OK, Cancel and Help for `dialog`, with the table's texts: OK accepts the dialog, Cancel
// rejects it and Help shows the topic of `helpContext()`, asked when Help is pressed.
QDialogButtonBox* NewOkCancelHelp(QDialog& dialog, std::function<int()> helpContext);

}  // namespace velorin

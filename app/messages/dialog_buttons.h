#pragma once
// OK, Cancel and Help of a button box take their texts from the string table, like every
// other text of the program, rather than from Qt's own translations.
class QDialogButtonBox;

namespace velorin {

void UseTableTexts(QDialogButtonBox& buttons);

}  // namespace velorin

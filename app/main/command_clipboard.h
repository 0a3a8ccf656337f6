#pragma once
// Copy Command and Paste Command: the current command travels on the clipboard as one
// line of command text inside "<<< " and " >>>".
#include "engine/rename_command.h"

class QWidget;

namespace velorin {

class CommandPanel;

// Puts the current command on the clipboard and says so (5072), or why not (5073).
void CopyCommand(QWidget* parent, const CommandPanel& panel);
// Makes the clipboard's command current; 5075 when the clipboard holds no command
// text, 5074 when its command text does not read (the current command stays).
void PasteCommand(QWidget* parent, CommandPanel& panel);

}  // namespace velorin

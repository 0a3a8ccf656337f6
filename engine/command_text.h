#pragma once
// The one-line text form of a rename command, used in the settings store, ".cmds"
// files, on the clipboard and on the command line.
#include <string>
#include <string_view>

#include "engine/rename_command.h"

namespace velorin {

std::u16string WriteCommandText(const RenameCommand& command);

// Reads the current form or the older double-quoted form. Returns false for text that
// does not read; `command` is then partly filled and must be discarded.
bool ReadCommandText(std::u16string_view text, RenameCommand& command);

// The command text inside "<<<" and ">>>", or the whole text when there is no "<<<"
// and the wrapper is not required; line breaks removed. Empty when there is none.
std::u16string ExtractCommandText(std::u16string_view text, bool wrapperRequired);

// The clipboard form: "<<< " + command text + " >>>".
std::u16string ClipboardCommandText(const RenameCommand& command);

// The extension pattern a command text carries: what the pattern adds after the
// pattern of the parts, or, when the pattern does not start with that, the pattern
// from its last dot. Empty when extension changes are allowed.
std::u16string ExtensionPatternOf(const Selector& selector);

}  // namespace velorin

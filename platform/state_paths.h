#pragma once
// Where Velorin keeps state that outlives one run but is no setting, such as the record
// of the last rename for undo.
#include <string>

namespace velorin {

// $XDG_STATE_HOME/velorin, else ~/.local/state/velorin (no trailing slash). Empty
// variables count as unset; a relative $XDG_STATE_HOME is ignored, as the XDG rules say.
std::string StateFolderPath();

}  // namespace velorin

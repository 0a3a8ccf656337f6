#pragma once
// Where Velorin keeps state that outlives one run but is no setting, such as the record
// of the last rename for undo.
#include <string>

namespace velorin {

// velorin in the XDG state folder ($XDG_STATE_HOME, else ~/.local/state; see
// XdgBaseFolder), without a trailing slash. Empty when no home folder is known.
std::string StateFolderPath();

}  // namespace velorin

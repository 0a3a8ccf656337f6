#pragma once
#include <iosfwd>

namespace CLI {
class App;
}

namespace velorin::cli {

// velorin-cli undo [--json]
void AddUndoCommand(CLI::App& app, int& exitCode);
// Moves back what the last velorin-cli rename moved, from its journal, one line per
// attempted move; "Nothing to undo." when there is nothing.
int RunUndo(bool json, std::ostream& out, std::ostream& err);

}  // namespace velorin::cli

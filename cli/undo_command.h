#pragma once
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace velorin::cli {

struct UndoOptions {
  std::string run;      // a run number of the history; empty: the newest run not undone
  bool dryRun = false;  // say what would move back, move nothing
  bool json = false;
};

// velorin-cli undo [RUN] [--dry-run] [--json]
void AddUndoCommand(CLI::App& app, int& exitCode);
// Moves back what a run of the history moved (the newest one not undone when no RUN is
// given), one line per attempted move; "Nothing to undo." when there is nothing. A run
// that later runs still in effect touched, and a run undone already, are refused.
int RunUndo(const UndoOptions& options, std::ostream& out, std::ostream& err);
// Undo of the newest run not undone.
int RunUndo(bool json, std::ostream& out, std::ostream& err);

}  // namespace velorin::cli

#pragma once
#include <iosfwd>
#include <optional>

#include "cli/rename_selection.h"
#include "platform/file_lock.h"

namespace velorin::cli {

struct RenameOptions {
  ListOptions list;
  bool keepGoing = false;
};

// velorin-cli rename [SELECT] [COMMAND] [--sort KEY[:desc]] [--json] [--keep-going] PATH...
void AddRenameCommand(CLI::App& app, int& exitCode);
// Prints the preview, adds the command to the recent commands, then renames as "Rename"
// does (refusing when the preview has a problem), with one line per attempted move and
// the undo journal written before the first move.
int RunRename(const RenameOptions& options, std::ostream& out, std::ostream& err);

// Takes the lock of rename and undo runs; says why on `err` when it cannot.
std::optional<FileLock> LockRun(std::ostream& err);

// Adds the command to the recent commands of the user store; a store that cannot be used
// is reported on `err` and changes nothing else.
bool RememberCommand(const RenameCommand& command, std::ostream& err);

}  // namespace velorin::cli

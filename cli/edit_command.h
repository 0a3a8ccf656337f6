#pragma once
#include <iosfwd>

#include "cli/rename_selection.h"

namespace velorin::cli {

struct EditOptions {
  ListOptions list;  // SELECT, --sort, --json and the PATHs; no COMMAND
  bool yes = false;  // rename after the preview without asking
  bool keepGoing = false;
};

// velorin-cli edit [SELECT] [--sort KEY[:desc]] [--json] [--yes] [--keep-going] PATH...
void AddEditCommand(CLI::App& app, int& exitCode);
// Lists the entries as SELECT does, lets the user change their names in a text editor,
// reads the names back (offering to edit again after a line that does not read), shows
// the preview and, after --yes or "y" on `in`, renames as rename does, into the history.
int RunEdit(const EditOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace velorin::cli

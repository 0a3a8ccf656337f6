#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/auto_select_command.h"
#include "cli/commands_command.h"
#include "cli/describe_command.h"
#include "cli/edit_command.h"
#include "cli/exit_codes.h"
#include "cli/history_command.h"
#include "cli/preview_command.h"
#include "cli/rename_command.h"
#include "cli/undo_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // A run lists and renames a folder in one go and then ends: memory it frees is soon
  // needed again, and handing it back to the system only costs page faults later.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  using namespace velorin::cli;
  CLI::App app{"velorin-cli: preview, rename and undo batch renames from the command line", "velorin-cli"};
  app.require_subcommand(1);
  int exitCode = kExitOk;
  AddDescribeCommand(app, exitCode);
  AddPreviewCommand(app, exitCode);
  AddRenameCommand(app, exitCode);
  AddUndoCommand(app, exitCode);
  AddHistoryCommand(app, exitCode);
  AddEditCommand(app, exitCode);
  AddAutoSelectCommand(app, exitCode);
  AddCommandsCommand(app, exitCode);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? kExitOk : kExitUsage;
  }
  return exitCode;
}

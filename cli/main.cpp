#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/auto_select_command.h"
#include "cli/commands_command.h"
#include "cli/describe_command.h"
#include "cli/exit_codes.h"
#include "cli/preview_command.h"
#include "cli/rename_command.h"
#include "cli/undo_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  using namespace velorin::cli;
  CLI::App app{"velorin-cli: preview, rename and undo batch renames from the command line", "velorin-cli"};
  app.require_subcommand(1);
  int exitCode = kExitOk;
  AddDescribeCommand(app, exitCode);
  AddPreviewCommand(app, exitCode);
  AddRenameCommand(app, exitCode);
  AddUndoCommand(app, exitCode);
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

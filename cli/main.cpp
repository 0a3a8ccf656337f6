#include <malloc.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>

#include "cli/auto_select_command.h"
#include "cli/commands_command.h"
#include "cli/describe_command.h"
#include "cli/edit_command.h"
#include "cli/exit_codes.h"
#include "cli/history_command.h"
#include "cli/preview_command.h"
#include "cli/paired_values.h"
#include "cli/rename_command.h"
#include "cli/undo_command.h"

namespace {

int Run(int argc, char** argv) {
  using namespace velorin::cli;
  CLI::App app{"velorin-cli: preview, rename and undo batch renames from the command line", "velorin-cli"};
  app.set_version_flag("--version", "velorin-cli " VELORIN_VERSION, "Print the version and exit");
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
  // The values of --change-text and --regex are taken as given, a leading "-" too.
  std::vector<std::string> args = SpellOutPairedValues(argc, argv);
  std::reverse(args.begin(), args.end());  // as CLI11 takes a vector
  try {
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? kExitOk : kExitUsage;
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // A run lists and renames a folder in one go and then ends: memory it frees is soon
  // needed again, and handing it back to the system only costs page faults later.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  // What no subcommand foresaw (memory running out, say) ends the run with a message
  // rather than an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fputs("velorin-cli: ", stderr);
    std::fputs(e.what(), stderr);
    std::fputs("\n", stderr);
  } catch (...) {
    std::fputs("velorin-cli: unexpected failure\n", stderr);
  }
  return velorin::cli::kExitProblem;
}

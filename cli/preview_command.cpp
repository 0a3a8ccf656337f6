/*
 * Registers the preview subcommand and runs it: the list is built, printed and checked for unread
 * folders, and success needs a Ready list with no folder skipped.
 */
#include "cli/preview_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "cli/exit_codes.h"

namespace velorin::cli {

int RunPreview(const ListOptions& options, std::ostream& out, std::ostream& err) {
  RenameList list(CommandLineRules(options.examineEveryEntry));
  RenameCommand command;
  std::vector<RenameFile*> rows;
  if (const int status = PrepareList(list, options, command, rows, err); status != kExitOk) return status;
  PrintPreview(list, rows, options.json, out);
  // Called outside the condition below, so unread folders are reported even when the list is not
  // Ready.
  const bool skipped = ReportUnreadFolders(list, err);
  return list.overallStatus() == RenameStatus::Ready && !skipped ? kExitOk : kExitProblem;
}

void AddPreviewCommand(CLI::App& app, int& exitCode) {
  auto options = std::make_shared<ListOptions>();
  CLI::App* sub = app.add_subcommand("preview", "Show every listed file's new name and status; renames nothing");
  AddListOptions(*sub, *options);
  // Parsing fills `options` after this function has returned, hence the shared pointer.
  sub->callback([options, &exitCode] { exitCode = RunPreview(*options, std::cout, std::cerr); });
}

}  // namespace velorin::cli

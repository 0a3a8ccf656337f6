#include "cli/rename_command.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <iostream>
#include <malloc.h>
#include <memory>

#include "cli/exit_codes.h"
#include "cli/json_line.h"
#include "cli/move_monitor.h"
#include "platform/system_error_text.h"
#include "commands/recent_commands.h"
#include "engine/command_text.h"
#include "platform/settings_paths.h"
#include "platform/settings_store.h"
#include "platform/utf.h"
#include "renamelist/rename_execution.h"
#include "renamelist/run_lock.h"

namespace velorin::cli {

bool RememberCommand(const RenameCommand& command, std::ostream& err) {
  const std::string path = UserStorePath();
  const SettingsStore store = SettingsStore::Open(path);
  if (store.damage()) err << "velorin-cli: " << DescribeDamage(*store.damage()) << '\n';
  if (!store.usable()) {
    err << "velorin-cli: the command is not added to the recent commands\n";
    return false;
  }
  if (!AddToRecentCommands(store, command, command.name)) {
    err << "velorin-cli: the command could not be added to the recent commands in " << path << '\n';
    return false;
  }
  return true;
}

std::optional<FileLock> LockRun(std::ostream& err) {
  if (RunLockPath().empty()) {
    err << "velorin-cli: no home folder is known (HOME), so there is no place for the undo journal\n";
    return std::nullopt;
  }
  int error = 0;
  std::optional<FileLock> lock = LockRenameRun(error);
  if (lock) return lock;
  if (error == EWOULDBLOCK) {
    err << "velorin-cli: " << Utf16ToUtf8(kRunLockBusyText) << '\n';
  } else {
    err << "velorin-cli: cannot take the lock " << RunLockPath() << ": " << SystemErrorUtf8(error) << '\n';
  }
  return lock;
}

namespace {

// A text in single quotes as a shell reads it back.
std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

// What the history shows as the run's command: its command text, or for --regex (which
// has none) the options that made the names.
std::u16string HistoryCommandText(const CommandOptions& options, const RenameCommand& command) {
  if (options.regex.size() != 2) return WriteCommandText(command);
  std::string text = "--regex " + ShellQuoted(options.regex[0]) + " " + ShellQuoted(options.regex[1]);
  if (options.ignoreCase) text += " --ignore-case";
  if (options.global) text += " --global";
  return Utf8ToUtf16(text);
}

}  // namespace

int RunRename(const RenameOptions& options, std::ostream& out, std::ostream& err) {
  // The whole run, listing included, happens while no other rename or undo runs.
  const std::optional<FileLock> lock = LockRun(err);
  if (!lock) return kExitProblem;
  RenameList list(CommandLineRules(options.list.examineEveryEntry));
  RenameCommand command;
  std::vector<RenameFile*> rows;
  std::unique_ptr<MatchedEntryPreload> preload;
  if (const int status = PrepareList(list, options.list, command, rows, err, &preload); status != kExitOk) {
    return status;
  }
  PrintPreview(list, rows, options.list.json, out);
  // Printed: the rows and what the preview freed go back to the system before the rename
  // takes memory of its own (glibc keeps freed memory for later), which would otherwise
  // add megabytes to the peak of a large folder.
  rows = {};
  malloc_trim(0);
  // The folders that could not be read are said first; the others are renamed all the same.
  const bool skipped = ReportUnreadFolders(list, err);
  // A regular expression has no command text, so it cannot be a recent command.
  std::function<bool()> record;
  if (options.list.command.regex.empty()) record = [&] { return RememberCommand(command, err); };

  MoveMonitor monitor(out, options.list.json, options.keepGoing, TerminalProgress::StandardErrorIsTerminal());
  // The look-ups go on while the history and the journal are written; the moves, which
  // take the names the look-ups read, stop them first.
  monitor.KeepUntilMoves(std::move(preload));
  const HistoryRename renamed =
      RenameIntoHistory(list, monitor, HistoryCommandText(options.list.command, command), err, std::move(record));
  const RenameOutcome& outcome = renamed.outcome;
  const bool finished = renamed.journalComplete;
  switch (renamed.notice) {
    case RunNotice::Problem: return kExitProblem;  // the preview above ends with the problem text
    case RunNotice::None:
      if (outcome.messageNumber == 0) break;
      [[fallthrough]];
    case RunNotice::Information:
      if (options.list.json) {
        JsonLine line;
        out << line.Begin().Key("message").Text(Utf16ToUtf8(outcome.message)).End().text();
      } else {
        out << Utf16ToUtf8(outcome.message) << '\n';
      }
      return skipped ? kExitProblem : kExitOk;
  }
  if (outcome.refused) return kExitProblem;
  if (outcome.cancelled && outcome.failed > 0) {
    err << "velorin-cli: stopped at the failed rename; --keep-going goes on with the other files\n";
  }
  return outcome.failed == 0 && finished && !skipped ? kExitOk : kExitProblem;
}

void AddRenameCommand(CLI::App& app, int& exitCode) {
  auto options = std::make_shared<RenameOptions>();
  CLI::App* sub = app.add_subcommand(
      "rename", "Preview, then rename every listed file that is to change; refuses when the preview has a problem");
  AddListOptions(*sub, options->list);
  sub->add_flag("--keep-going", options->keepGoing, "After a failed rename, go on with the other files");
  sub->callback([options, &exitCode] { exitCode = RunRename(*options, std::cout, std::cerr); });
}

}  // namespace velorin::cli

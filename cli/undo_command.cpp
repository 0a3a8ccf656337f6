#include "cli/undo_command.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "cli/exit_codes.h"
#include "cli/json_line.h"
#include "cli/move_monitor.h"
#include "platform/system_error_text.h"
#include "cli/rename_command.h"
#include "renamelist/undo_journal.h"

namespace velorin::cli {

int RunUndo(bool json, std::ostream& out, std::ostream& err) {
  const std::optional<FileLock> lock = LockRun(err);
  if (!lock) return kExitProblem;
  const std::string path = UndoJournalPath();
  // Every move back is tried: a blocked one must not keep the others from their names.
  MoveMonitor monitor(out, err, json, true, TerminalProgress::StandardErrorIsTerminal());
  const JournalUndoResult result = UndoFromJournal(path, monitor);
  monitor.Finish();
  switch (result.status) {
    case JournalUndoStatus::NothingToUndo:
      if (json) out << JsonLine().Begin().Key("message").Text("Nothing to undo.").End().text();
      else out << "Nothing to undo.\n";
      return kExitOk;
    case JournalUndoStatus::Unreadable:
      err << "velorin-cli: the undo journal " << path << " cannot be read"
          << (result.error ? ": " + SystemErrorUtf8(result.error) : std::string(" (damaged)")) << "; nothing was moved\n";
      return kExitProblem;
    case JournalUndoStatus::Undone: break;
  }
  if (result.journalError != 0) {
    err << "velorin-cli: the undo journal " << path << " could not be written (" << SystemErrorUtf8(result.journalError)
        << "); the files were moved back all the same\n";
  }
  if (result.moves.failed > 0) {
    err << "velorin-cli: " << result.moves.failed << " file(s) could not be moved back; the journal is kept, so undo "
        << "can be run again once the names are free\n";
    return kExitProblem;
  }
  return kExitOk;
}

void AddUndoCommand(CLI::App& app, int& exitCode) {
  auto json = std::make_shared<bool>(false);
  CLI::App* sub = app.add_subcommand("undo", "Move back the files the last velorin-cli rename renamed");
  sub->add_flag("--json", *json, "Print one JSON object per line");
  sub->callback([json, &exitCode] { exitCode = RunUndo(*json, std::cout, std::cerr); });
}

}  // namespace velorin::cli

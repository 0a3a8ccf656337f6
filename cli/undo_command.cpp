/*
 * Runs the undo subcommand: it checks the run number, takes the lock unless this is a dry run,
 * lets the history's RunUndo pick and undo a run, and turns the result into messages and an exit
 * status. The order of the checks matters, since a refused choice may have no history entry, while
 * the later steps read the entry without testing it. A dry run leaves before the undo result is
 * looked at and prints a preview of the journal instead. Results go to the output stream as text
 * or JSON lines, and problems go to the error stream as text in both modes.
 */
#include "cli/undo_command.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <memory>

#include "cli/exit_codes.h"
#include "cli/history_command.h"
#include "cli/json_line.h"
#include "cli/move_monitor.h"
#include "cli/name_text.h"
#include "platform/system_error_text.h"
#include "cli/rename_command.h"
#include "platform/utf.h"
#include "renamelist/rename_run.h"
#include "renamelist/run_history.h"
#include "renamelist/undo_preview.h"

namespace velorin::cli {
namespace {

// Shared by the refusal, the dry run and the real undo, so that all three give the same answer;
// their callers treat it as success.
void PrintNothingToUndo(bool json, std::ostream& out) {
  if (json) out << JsonLine().Begin().Key("message").Text("Nothing to undo.").End().text();
  else out << "Nothing to undo.\n";
}

// Says why the run cannot be undone; the exit status.
int Refuse(const UndoChoice& choice, const std::string& run, bool json, std::ostream& out, std::ostream& err) {
  // The entry's id comes first because the typed text is empty when the user gave no RUN. The text
  // serves where no entry was found.
  const std::string number = choice.entry ? std::to_string(choice.entry->id) : run;
  switch (choice.refusal) {
    // Not a refusal; callers test for it beforehand, and it would end in the problem status below.
    case UndoRefusal::None: break;
    case UndoRefusal::NothingToUndo: PrintNothingToUndo(json, out); return kExitOk;
    case UndoRefusal::NoSuchRun:
      err << "velorin-cli: there is no run " << run << " in the history (velorin-cli history lists them)\n";
      return kExitUsage;
    case UndoRefusal::AlreadyUndone:
      err << "velorin-cli: run " << number << " is undone already; an undo is not undone again\n";
      return kExitProblem;
    // This case and the unreadable one dereference the entry, so a choice with either refusal must
    // carry one.
    case UndoRefusal::Blocked: {
      const std::vector<std::uint64_t>& later = choice.entry->blockedBy;
      err << "velorin-cli: run " << number << " cannot be undone: later " << (later.size() == 1 ? "run " : "runs ")
          << RunNumbersText(later) << (later.size() == 1 ? " has" : " have") << " moved the same files since; undo "
          << (later.size() == 1 ? "it" : "them") << " first\n";
      return kExitProblem;
    }
    case UndoRefusal::Unreadable: {
      const HistoryEntry& entry = *choice.entry;
      std::string why = " (damaged)";
      // The most specific cause wins: a system error, then a journal version that is too new, and
      // "damaged" when neither is set.
      if (entry.readError != 0) {
        why = ": " + SystemErrorUtf8(entry.readError);
      } else if (entry.newerVersion != 0) {
        why = ": written by a later Velorin (version " + std::to_string(entry.newerVersion) + ")";
      }
      err << "velorin-cli: the undo journal " << entry.path << " of run " << number << " cannot be read" << why
          << "; nothing was moved, and older runs that share its folders wait for it\n";
      return kExitProblem;
    }
  }
  return kExitProblem;
}

// The full paths, as bytes, of two names of one folder.
void PathsOf(std::u16string_view folder, std::u16string_view first, std::u16string_view second, std::string& firstPath,
             std::string& secondPath) {
  // No separator is put between folder and name, so the folder must end in its own. Both strings
  // are overwritten, which lets callers reuse them from one move to the next.
  firstPath.clear();
  AppendUtf8(firstPath, folder);
  secondPath = firstPath;
  AppendUtf8(firstPath, first);
  AppendUtf8(secondPath, second);
}

// Gives an empty text for a move that can go back; PrintDryRun asks for a reason just for the
// others.
std::string_view PreviewReason(MoveBackPreview outcome) {
  switch (outcome) {
    case MoveBackPreview::MoveBack: break;
    case MoveBackPreview::NameTaken: return "name taken now";
    case MoveBackPreview::FileGone: return "file gone";
    case MoveBackPreview::FolderGone: return "folder gone";
    case MoveBackPreview::Unsure: return "not known to be moved";
  }
  return {};
}

// Prints, file by file, what undo of the run would move back and what it could not.
int PrintDryRun(const HistoryEntry& entry, bool json, std::ostream& out, std::ostream& err) {
  // The preview reads the journal itself, so it can turn out unreadable even though the run was
  // accepted before.
  const UndoPreview preview = PreviewUndo(entry.path);
  if (!preview.readable) {
    // The choice is built by hand to reuse the refusal's wording. The run text can be empty
    // because the number comes from the entry.
    return Refuse(UndoChoice{&entry, UndoRefusal::Unreadable}, std::string(), json, out, err);
  }
  if (preview.moves.empty()) {
    PrintNothingToUndo(json, out);
    return kExitOk;
  }
  JsonLine jsonLine;
  std::string line, from, to;
  bool blocked = false;
  for (const UndoPreviewMove& move : preview.moves) {
    PathsOf(move.folderPath, move.from, move.to, from, to);
    const bool moves = move.outcome == MoveBackPreview::MoveBack;
    // One move that cannot go back decides the exit status, but the loop goes on so that the whole
    // run is listed.
    blocked |= !moves;
    if (json) {
      jsonLine.Begin().Key(moves ? "wouldMoveBack" : "cannotMoveBack").BeginObject();
      jsonLine.Key("from").Name(std::string_view(from));
      jsonLine.Key("to").Name(std::string_view(to));
      if (!moves) jsonLine.Key("reason").Text(PreviewReason(move.outcome));
      out << jsonLine.EndObject().End().text();
      continue;
    }
    line.assign(moves ? "would move back\t" : "cannot move back\t");
    AppendNameText(line, from);
    line += '\t';
    AppendNameText(line, to);
    if (!moves) {
      line += '\t';
      line += PreviewReason(move.outcome);
    }
    line += '\n';
    out << line;
  }
  return blocked ? kExitProblem : kExitOk;
}

// Accepts plain decimal digits that fill the whole text. "12" gives 12, while "12x" stops early,
// "-3" does not parse, a number beyond 64 bits is out of range and "0" is turned down, as no run
// has that number here.
std::optional<std::uint64_t> RunNumber(const std::string& text) {
  std::uint64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || id == 0) return std::nullopt;
  return id;
}

}  // namespace

// Returns the exit status. An empty RUN leaves the id unset, which hands the choice of run to the
// history.
int RunUndo(const UndoOptions& options, std::ostream& out, std::ostream& err) {
  std::optional<std::uint64_t> id;
  if (!options.run.empty()) {
    id = RunNumber(options.run);
    if (!id) {
      err << "velorin-cli: RUN is a run number as velorin-cli history shows it, not '" << options.run << "'\n";
      return kExitUsage;
    }
  }
  const RunHistory history = RunHistory::OfUser();
  // A dry run changes nothing and needs no lock; an undo runs alone.
  std::optional<FileLock> lock;
  // The lock lives in the function's scope, so it is held through the undo and the messages after
  // it, until return.
  if (!options.dryRun) {
    lock = LockRun(err);
    if (!lock) return kExitProblem;
  }
  // Every move back is tried: a blocked one must not keep the others from their names.
  MoveMonitor monitor(out, options.json, true, TerminalProgress::StandardErrorIsTerminal());
  // Without a number, a run none of whose files can go back (its folders are gone) is
  // not tried: undo says so and names the run before it, and touches neither.
  const UndoRunResult run = RunUndo(history, {.id = id, .refuseHopeless = true, .dryRun = options.dryRun}, monitor);
  // Finished before any message below is written, so the monitor's own output comes first.
  monitor.Finish();
  // Tested before the choice, because this failure ends the undo whatever run was picked.
  if (run.adoptError != 0) {
    err << "velorin-cli: the undo journal of an earlier version cannot be moved into " << history.folder() << ": "
        << SystemErrorUtf8(run.adoptError) << "; nothing was moved\n";
    return kExitProblem;
  }
  PrintSkippedJournals(run.skippedJournals, err);
  // Points into the result, which therefore has to outlive the choice.
  const UndoChoice choice{run.entry ? &*run.entry : nullptr, run.refusal};
  // Past this line the entry is dereferenced freely, so every refusal has to leave here.
  if (choice.refusal != UndoRefusal::None) return Refuse(choice, options.run, options.json, out, err);
  if (run.hopeless) {
    err << "velorin-cli: run " << run.entry->id
        << " cannot be undone: " << (run.folderGone ? "its folder is gone" : "its files are gone")
        << " (velorin-cli undo " << run.entry->id << " --dry-run lists them)";
    // A runBefore of 0 means there is no earlier run to suggest.
    if (run.runBefore != 0) err << "; velorin-cli undo " << run.runBefore << " undoes the run before it";
    err << "\n";
    return kExitProblem;
  }
  if (options.dryRun) return PrintDryRun(*run.entry, options.json, out, err);

  const std::string& path = run.entry->path;
  const JournalUndoResult& result = run.journal;
  switch (result.status) {
    // Moves that could not be judged keep this from being a quiet success: they are listed below
    // and the exit status reports a problem.
    case JournalUndoStatus::NothingToUndo:
      if (!result.unsure.empty()) break;
      PrintNothingToUndo(options.json, out);
      return kExitOk;
    case JournalUndoStatus::Unreadable:
      err << "velorin-cli: the undo journal " << path << " cannot be read"
          << (result.error ? ": " + SystemErrorUtf8(result.error) : std::string(" (damaged)"))
          << "; nothing was moved\n";
      return kExitProblem;
    case JournalUndoStatus::Unwritable:
      err << "velorin-cli: the undo journal " << path << " cannot be written (" << SystemErrorUtf8(result.journalError)
          << "); nothing was moved, as a later undo could not tell what this one moved back\n";
      return kExitProblem;
    case JournalUndoStatus::Undone: break;
  }
  // The three checks below are independent and none returns early, so one undo can report unsure
  // moves, a journal error and failed moves together. Any of them turns the status into a problem.
  int status = kExitOk;
  std::string from, to;
  for (const UnsureMove& move : result.unsure) {
    PathsOf(move.folderPath, move.oldName, move.newName, from, to);
    err << "velorin-cli: cannot tell whether run " << choice.entry->id << " renamed " << from << " to " << to << ": "
        << from << " is gone and " << to << " is taken, but the names on disk do not show the move; left "
        << "as it is\n";
    status = kExitProblem;
  }
  // The journal failed after the undo had begun. stoppedForRecord tells whether the remaining
  // moves were left undone or went ahead without a record.
  if (result.journalError != 0) {
    err << "velorin-cli: the undo journal " << path << " could not be written (" << SystemErrorUtf8(result.journalError)
        << (result.stoppedForRecord
                ? "); undo stopped there. velorin-cli undo goes on with the rest once the journal can be written\n"
                : "); the files were moved back all the same, and a later velorin-cli undo sees them back\n");
    status = kExitProblem;
  }
  if (result.moves.failed > 0) {
    err << "velorin-cli: " << result.moves.failed << (result.moves.failed == 1 ? " file" : " files")
        << " could not be moved back; the journal is kept, so undo "
        << "can be run again once the names are free\n";
    status = kExitProblem;
  }
  return status;
}

// A shorthand that names no run and leaves the other options at their defaults.
int RunUndo(bool json, std::ostream& out, std::ostream& err) {
  UndoOptions options;
  options.json = json;
  return RunUndo(options, out, err);
}

// The options are shared with the callback because parsing happens after this function returns and
// writes into their fields. exitCode is held by reference, so it must live until parsing is over.
void AddUndoCommand(CLI::App& app, int& exitCode) {
  auto options = std::make_shared<UndoOptions>();
  CLI::App* sub = app.add_subcommand(
      "undo", "Move back what a rename moved: the newest one not undone, or run RUN of velorin-cli history");
  sub->add_option("RUN", options->run, "The number of the run to undo, as velorin-cli history shows it");
  sub->add_flag("--dry-run", options->dryRun, "Say, file by file, what would move back and what cannot; move nothing");
  sub->add_flag("--json", options->json, "Print one JSON object per line");
  sub->callback([options, &exitCode] { exitCode = RunUndo(*options, std::cout, std::cerr); });
}

}  // namespace velorin::cli

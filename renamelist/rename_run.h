#pragma once
// The one rename run and the one undo run of every front end (the desktop program, the
// command line, the shell library): each front end only takes the run lock its own way,
// shows the run through its monitor and turns the result into messages or output.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "renamelist/journaled_rename.h"
#include "renamelist/rename_execution.h"
#include "renamelist/run_history.h"

namespace velorin {

// How the message that stopped a rename before its first move is to be shown.
enum class RunNotice {
  None,         // nothing to show (the moves ran, or the user declined read-only files)
  Problem,      // a warning: the list has a problem (its text says which)
  Information,  // nothing to rename, or nothing changes
};

struct RenameRunRequest {
  RunInfo run;  // what the history shows: front end, command, time
  RenameAllOptions options;
  // Records the command in the recent commands (kept by the layer above), before
  // anything else and whatever follows; false when it could not. Empty: not recorded
  // (a command that has no command text).
  std::function<bool()> recordCommand;
};

struct RenameRunResult {
  RenameOutcome outcome;
  RunNotice notice = RunNotice::None;  // for outcome.messageNumber and outcome.message
  bool commandRecorded = true;
  std::string journalPath;
  // outcome.refused: the journal could not be started (errno), nothing was renamed.
  int journalStartError = 0;
  // The journal could not be completed (errno); undo still gives back what was moved.
  int journalError = 0;
};

// Renames the list into the history: records the command, starts the run's journal,
// journals every move through `monitor`, renames (RenameAll) and finishes the journal.
// The caller holds the run lock (LockRenameRun) for the whole run.
RenameRunResult RunRename(RenameList& list, UndoRecord& record, RenameMonitor& monitor, const RunHistory& history,
                          const RenameRunRequest& request);

struct UndoRunRequest {
  std::optional<std::uint64_t> id;  // the run to undo; none: the newest one not undone
  // Without an id, a run none of whose moves back can be made (its files or folders are
  // gone) is refused rather than tried (UndoRunResult::hopeless).
  bool refuseHopeless = false;
  bool dryRun = false;  // choose the run and stop: nothing is adopted or moved
};

struct UndoRunResult {
  int adoptError = 0;                        // an earlier version's journal could not be taken in
  std::vector<std::string> skippedJournals;  // history files that are not ours to trust
  UndoRefusal refusal = UndoRefusal::NothingToUndo;
  std::optional<HistoryEntry> entry;  // the run chosen, or the one refused
  // The run is hopeless (see UndoRunRequest): `folderGone` says whether a folder or only
  // files are gone, `runBefore` the run undo could take instead (0: none).
  bool hopeless = false;
  bool folderGone = false;
  std::uint64_t runBefore = 0;
  bool undone = false;  // the journal's moves were tried: `journal` (and `restored`) tell
  JournalUndoResult journal;
  std::vector<RestoredName> restored;  // into a list: the names given back
};

// Undoes a run of the history: takes an earlier version's journal in, reads the history,
// chooses the run and undoes it, into `list` when one is given (UndoJournalIntoList; the
// list then holds the restored entries). `beforeMoves` is called once the run is chosen
// and just before anything moves. The caller holds the run lock unless it is a dry run.
UndoRunResult RunUndo(const RunHistory& history, const UndoRunRequest& request, RenameMonitor& monitor,
                      RenameList* list = nullptr, const std::function<void()>& beforeMoves = {});

}  // namespace velorin

/*
 * Runs a rename or an undo from request to filled-in result. A rename puts a JournalingMonitor
 * around the caller's monitor, so RenameAll reports to the journal, whose path and errors are read
 * back afterwards. An undo passes through adoption, choice, the hopeless check and the dry-run
 * stop; each can return early with the fields set so far, and files move only after the last.
 */
#include "renamelist/rename_run.h"

#include <utility>

#include "renamelist/list_messages.h"
#include "renamelist/undo_preview.h"

namespace velorin {
namespace {

RunNotice NoticeOf(int messageNumber) {
  switch (messageNumber) {
    case list_message::kListProblem:
    case list_message::kInvalidCommand: return RunNotice::Problem;
    case list_message::kNoFilesToRename:
    case list_message::kNothingChanges: return RunNotice::Information;
    default: return RunNotice::None;
  }
}

// Whether none of the run's moves back can be made; `folderGone` when a folder is the
// reason for any of them.
bool Hopeless(const HistoryEntry& entry, bool& folderGone) {
  const UndoPreview preview = PreviewUndo(entry.path);
  // Without this test an empty move list would skip the loop and count as hopeless; such a run is
  // left to be tried.
  if (!preview.readable || preview.moves.empty()) return false;
  folderGone = false;
  for (const UndoPreviewMove& move : preview.moves) {
    if (move.outcome != MoveBackPreview::FolderGone && move.outcome != MoveBackPreview::FileGone) return false;
    folderGone |= move.outcome == MoveBackPreview::FolderGone;
  }
  return true;
}

}  // namespace

RenameRunResult RunRename(RenameList& list, UndoRecord& record, RenameMonitor& monitor, const RunHistory& history,
                          const RenameRunRequest& request) {
  RenameRunResult result;
  if (request.recordCommand) result.commandRecorded = request.recordCommand();
  JournalingMonitor journaled(monitor, history, request.run);
  result.outcome = RenameAll(list, record, journaled, request.options);
  result.notice = NoticeOf(result.outcome.messageNumber);
  result.journalPath = journaled.journalPath();
  if (result.outcome.refused) result.journalStartError = journaled.startError();
  result.journalError = journaled.Finish();
  return result;
}

UndoRunResult RunUndo(const RunHistory& history, const UndoRunRequest& request, RenameMonitor& monitor,
                      RenameList* list, const std::function<void()>& beforeMoves) {
  UndoRunResult result;
  if (!request.dryRun) {
    // A journal an earlier version left is taken into the history first, as the newest run.
    result.adoptError = history.AdoptOldJournal();
    if (result.adoptError != 0) return result;
  }
  const std::vector<HistoryEntry> entries = history.Read(&result.skippedJournals);
  // The choice points into `entries`, which must therefore stay alive and unchanged until the end.
  const UndoChoice choice = ChooseRunToUndo(entries, request.id);
  result.refusal = choice.refusal;
  // Copied before the refusal check so that the caller can name the refused run too.
  if (choice.entry) result.entry = *choice.entry;
  if (choice.refusal != UndoRefusal::None) return result;
  if (request.refuseHopeless && !request.id && Hopeless(*choice.entry, result.folderGone)) {
    result.hopeless = true;
    // Entries come newest first, so the first match is the nearest older run: with 7 hopeless, 6
    // undone and 5 still in effect, `runBefore` is 5.
    for (const HistoryEntry& earlier : entries) {
      if (earlier.id < choice.entry->id && earlier.state != RunState::Undone && earlier.hasMovesToUndo &&
          earlier.state != RunState::Unreadable) {
        result.runBefore = earlier.id;
        break;
      }
    }
    return result;
  }
  // Comes after the hopeless check, so a dry run reports a hopeless run as a real one would.
  if (request.dryRun) return result;
  if (beforeMoves) beforeMoves();
  result.undone = true;
  if (list) {
    ListUndoResult undone = UndoJournalIntoList(*list, choice.entry->path, monitor);
    result.journal = std::move(undone.journal);
    result.restored = std::move(undone.restored);
  } else {
    result.journal = UndoFromJournal(choice.entry->path, monitor);
  }
  return result;
}

}  // namespace velorin

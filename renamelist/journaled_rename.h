#pragma once
// Renaming with the undo journal, whichever program renames: the run goes into the
// history (run_history.h) with its plan on disk before the first move, and every
// attempted move is recorded, so the command line and the desktop program each undo the
// other's renames, also after a crash.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "renamelist/rename_list.h"
#include "renamelist/run_history.h"
#include "renamelist/undo_journal.h"

namespace velorin {

// Stands between a rename and the monitor that shows it: starts the run in the history
// with the journal's plan in BeforeMoves (refusing the rename when it cannot) and one record after each move, and
// stops the run before its next move once a record could not be written. Everything
// else goes to the monitor that shows the run.
class JournalingMonitor final : public RenameMonitor {
 public:
  // `history` is borrowed for the run; `run` describes it (front end, command, time).
  JournalingMonitor(RenameMonitor& shown, const RunHistory& history, RunInfo run)
      : shown_(shown), history_(history), run_(std::move(run)) {}

  void SetText(std::u16string_view text) override { shown_.SetText(text); }
  bool Cancelled() override;
  void Begin(std::size_t total) override { shown_.Begin(total); }
  void Step() override { shown_.Step(); }
  bool RenameReadOnly(int messageNumber) override { return shown_.RenameReadOnly(messageNumber); }
  bool RenamesReadOnlyUnasked() const override { return shown_.RenamesReadOnlyUnasked(); }
  bool ContinueAfterFailure(std::u16string_view fromPath, std::u16string_view errorText) override {
    return shown_.ContinueAfterFailure(fromPath, errorText);
  }
  std::optional<std::u16string> AskNewName(const RenameFile& entry) override { return shown_.AskNewName(entry); }
  bool BeforeMoves(const MovePlan& plan) override;
  void AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) override;

  // The run's journal, once BeforeMoves tried to start it.
  const std::string& journalPath() const { return journalPath_; }
  // The errno value that kept the journal from being started (the rename was refused);
  // 0 otherwise.
  int startError() const { return startError_; }
  // Ends the journal: 0, or the errno value of the first record that could not be
  // written (the run stopped there).
  int Finish();

 private:
  RenameMonitor& shown_;
  const RunHistory& history_;
  RunInfo run_;
  std::string journalPath_;
  std::optional<UndoJournalWriter> journal_;
  int startError_ = 0;
};

// A name a journal undo gave back: the folder (ending in "/") and the restored name.
struct RestoredName {
  std::u16string folderPath;
  std::u16string name;
};

struct ListUndoResult {
  JournalUndoResult journal;
  std::vector<RestoredName> restored;  // in the order they were moved back
};

// "Undo Rename" on a rename list: the list is emptied, the journal's moves are undone
// (UndoFromJournal), and the list then holds exactly the restored entries: folders when
// the restored entries are folders, else files.
ListUndoResult UndoJournalIntoList(RenameList& list, const std::string& journalPath, RenameMonitor& monitor);

}  // namespace velorin

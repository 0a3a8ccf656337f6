#pragma once
// How velorin-cli follows the moves of rename and undo: one output line per attempted
// move, the progress bar and the answer to a failure. The journal of a rename is written
// around it by JournalingMonitor (renamelist/journaled_rename.h).
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "cli/json_line.h"
#include "cli/terminal_progress.h"
#include "renamelist/matched_preload.h"
#include "renamelist/rename_execution.h"
#include "renamelist/rename_monitor.h"
#include "renamelist/rename_run.h"

namespace velorin::cli {

class MoveMonitor : public RenameMonitor {
 public:
  MoveMonitor(std::ostream& out, bool json, bool keepGoing, bool progressBar);

  // Read-only files are renamed: a name's write bits do not protect its name here.
  bool RenameReadOnly(int messageNumber) override;
  bool RenamesReadOnlyUnasked() const override { return true; }
  bool ContinueAfterFailure(std::u16string_view fromPath, std::u16string_view errorText) override;
  void Begin(std::size_t total) override { progress_.Begin(total); }
  void Step() override { progress_.Step(); }
  void AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) override;
  // Ends the progress bar.
  void Finish() { progress_.Finish(); }
  // Entries looked up ahead of the moves (MatchedEntryPreload): stopped before the first
  // move, or when this monitor goes.
  void KeepUntilMoves(std::unique_ptr<MatchedEntryPreload> preload) { preload_ = std::move(preload); }
  bool BeforeMoves(const MovePlan& /*plan*/) override {
    preload_.reset();
    return true;
  }

 private:
  std::ostream& out_;
  bool json_;
  bool keepGoing_;
  TerminalProgress progress_;
  std::string line_;           // one text line, reused
  std::string bytes_;          // one path's bytes, reused
  std::u16string folderText_;  // the folder of the last move
  std::string folderBytes_;    // and its bytes
  JsonLine json_line_;
  std::unique_ptr<MatchedEntryPreload> preload_;
};

// What a rename of the command line came to, journal included.
struct HistoryRename {
  RenameOutcome outcome;
  RunNotice notice = RunNotice::None;  // how outcome's message is to be shown
  bool journalComplete = true;         // false: a record could not be written, the run stopped there
};

// Renames `list` through `monitor` as the command line does (the list is not looked at
// again afterwards), with the run, described by `commandText`, recorded in the user's
// history before the first move (RunRename, after `recordCommand` when given). Says on
// `err` when the journal could not be started (nothing was renamed: `outcome.refused`)
// or completed.
HistoryRename RenameIntoHistory(RenameList& list, MoveMonitor& monitor, std::u16string commandText, std::ostream& err,
                                std::function<bool()> recordCommand = {});

}  // namespace velorin::cli

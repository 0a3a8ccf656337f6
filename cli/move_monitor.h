#pragma once
// How velorin-cli follows the moves of rename and undo: one output line per attempted
// move, the progress bar, the answer to a failure, and the undo journal (rename only).
#include <iosfwd>
#include <optional>
#include <string>

#include "cli/json_line.h"
#include "cli/terminal_progress.h"
#include "renamelist/run_history.h"

namespace velorin::cli {

// How the history names runs of the command line.
inline constexpr std::u16string_view kCommandLineFrontEnd = u"velorin-cli";

class MoveMonitor : public RenameMonitor {
 public:
  // With a `history`, the run's journal goes into it as a new entry, described by `run`;
  // without one, no journal is written (undo, which records in the journal it undoes).
  MoveMonitor(std::ostream& out, std::ostream& err, bool json, bool keepGoing, const RunHistory* history,
              RunInfo run, bool progressBar);

  // Read-only files are renamed: a name's write bits do not protect its name here.
  bool RenameReadOnly(int messageNumber) override;
  bool ContinueAfterFailure(std::u16string_view fromPath, std::u16string_view errorText) override;
  void Begin(std::size_t total) override { progress_.Begin(total); }
  void Step() override { progress_.Step(); }
  bool BeforeMoves(const MovePlan& plan) override;
  void AfterMove(std::size_t index, const PlannedMove& move, const MoveResult& result) override;
  // A journal record that could not be written stops the run before its next move.
  bool Cancelled() override { return journal_ && journal_->error() != 0; }

  // Ends the journal and the progress bar; false (after saying so) when any record of
  // the journal could not be written.
  bool Finish();

 private:
  std::ostream& out_;
  std::ostream& err_;
  bool json_;
  bool keepGoing_;
  const RunHistory* history_;
  RunInfo run_;
  std::string journalPath_;
  TerminalProgress progress_;
  std::optional<UndoJournalWriter> journal_;
  std::string line_;   // one text line, reused
  std::string bytes_;  // one path's bytes, reused
  std::u16string folderText_;  // the folder of the last move
  std::string folderBytes_;    // and its bytes
  JsonLine json_line_;
};

}  // namespace velorin::cli

#pragma once
// The undo record of the command line as a journal file: every planned move is on disk
// before the first move is made, and each attempted move is appended as it happens.
// After a crash or a power loss in the middle of a batch, undo still restores exactly the
// moves that happened. Names are stored as their own bytes, so every name survives.
//
// Layout: a header line, then the plan ("G" folder records, "M" move records, names as
// "<length>:<bytes>"), closed by "P <count>"; then appended records "D <index>" (moved),
// "F <index> <errno>" (failed) and "E" (the rename ended without a crash), and the
// records of undo, "U <index>" (moved back). A record cut short by a crash ends the
// reading; what follows counts as unknown.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/durable_file.h"
#include "renamelist/rename_execution.h"

namespace velorin {

enum class JournalMoveState : std::uint8_t { Unknown, Moved, Failed };

struct JournalMove {
  std::uint32_t folder = 0;  // index into UndoJournal::folders
  std::u16string oldName;
  std::u16string newName;
  JournalMoveState state = JournalMoveState::Unknown;
  bool undone = false;  // moved back by an undo that was interrupted
};

struct UndoJournal {
  std::vector<std::u16string> folders;  // each ends in "/"
  std::vector<JournalMove> moves;       // in the order they were to be made
  bool ended = false;                   // moves without a record were never attempted
};

// The plan part of a journal.
std::string EncodeJournalPlan(std::span<const PlannedMove> plan);
// Nothing when the bytes do not start with a whole plan.
std::optional<UndoJournal> ParseUndoJournal(std::string_view bytes);

// $XDG_STATE_HOME/velorin/last-rename.journal (see StateFolderPath).
std::string UndoJournalPath();

// Writes one rename's journal as it runs.
class UndoJournalWriter {
 public:
  // Replaces any earlier journal at `path` with the plan, synced to disk. Nothing and
  // the errno value when it cannot be written (then no move may be made).
  static std::optional<UndoJournalWriter> Start(const std::string& path, std::span<const PlannedMove> plan,
                                                int& error);

  UndoJournalWriter(UndoJournalWriter&&) noexcept = default;
  UndoJournalWriter& operator=(UndoJournalWriter&&) noexcept = default;
  // Hands what is gathered to the system (no end record): as after a crash.
  ~UndoJournalWriter();

  // Gathers the record of one attempted move; gathered records go to the file in
  // batches, since undo can tell a move that was made from one that was not by the names
  // on disk when its record was lost.
  void Record(std::size_t index, const MoveResult& result);
  // Writes what is gathered and the end record, and syncs. Returns 0 or the errno value.
  int Finish();

 private:
  explicit UndoJournalWriter(DurableFile file) : file_(std::move(file)) {}
  void Flush();

  std::optional<DurableFile> file_;
  std::string pending_;
};

enum class JournalUndoStatus {
  Undone,         // the moves that happened were replayed back (some may have failed)
  NothingToUndo,  // no journal, or one whose rename moved nothing
  Unreadable,     // the journal could not be read or is damaged; nothing was moved
};

struct JournalUndoResult {
  JournalUndoStatus status = JournalUndoStatus::NothingToUndo;
  RenameOutcome moves;
  int error = 0;  // errno for Unreadable when reading failed
};

// Moves back, last-first, every move of the journal that happened: those recorded as
// moved, and those without a record (after a crash) whose new name exists while their
// old name does not. Each move back is recorded in the journal as it is made, so an
// undo that was interrupted is resumed where it stopped. Never replaces a file. The journal is removed when every
// move back succeeded, so a second undo has nothing to do; after a failure it stays,
// for another try.
JournalUndoResult UndoFromJournal(const std::string& path, RenameMonitor& monitor);

}  // namespace velorin

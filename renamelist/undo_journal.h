#pragma once
// The undo record of the command line as a journal file: every planned move is on disk
// before the first move is made, and each attempted move is appended as it happens.
// After a crash or a power loss in the middle of a batch, undo still restores exactly the
// moves that happened. Names are stored as their own bytes, so every name survives.
//
// Layout: a header line "velorin undo journal <version>", then the plan: from version 2
// an "R" record of the run (front end, time, command), then "G" folder records and "M"
// move records (names and texts as "<length>:<bytes>"), closed by "P <count>"; then
// appended records, one line each: "D <index>" (moved), "F <index> <errno>" (failed),
// "E" (the rename ended and every record before it reached the file), and the records
// of undo, "U <index>" (moved back) and "X" (undo brought back every move that had been
// made). A record cut short (the last line, without its line break: a write that
// failed half-way) ends the reading, and the moves without a record are judged by the
// names on disk. A whole record that does not read marks the journal damaged: it is
// then trusted for nothing. Every name is a plain name in its folder (no "/", not "."
// or ".."), and every folder a full path, or the plan does not read. Readers accept
// every version up to their own, so older journals stay readable; a later version may
// add header lines and record kinds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "platform/durable_file.h"
#include "platform/file_time.h"
#include "renamelist/rename_execution.h"

namespace velorin {

inline constexpr int kUndoJournalVersion = 2;
// A journal larger than this is not read (a million moves take some 60 MB).
inline constexpr std::size_t kMaxJournalBytes = std::size_t{1} << 30;

// What a journal tells of its run besides its moves (journals of version 1 tell nothing).
struct RunInfo {
  std::u16string frontEnd;  // the program that ran it: "velorin-cli", "velorin", "VeloDll"
  std::u16string command;   // its command text, or a description of what it did
  FileTicks time = 0;       // when it started; 0 when not known
};

enum class JournalMoveState : std::uint8_t { Unknown, Moved, Failed };

inline constexpr std::size_t kNoMove = SIZE_MAX;

struct JournalMove {
  std::uint32_t folder = 0;  // index into UndoJournal::folders
  std::u16string oldName;
  std::u16string newName;
  JournalMoveState state = JournalMoveState::Unknown;
  bool undone = false;  // moved back by an undo that was interrupted
  // The earlier move of the run that took the name this one moves from (a temporary
  // name of a cycle), or kNoMove: the name was there before the run.
  std::size_t nameMadeBy = kNoMove;
  // The earlier move of the run that left the name this one moves to (a chain), or
  // kNoMove: the name was free before the run. This move can only have been made after
  // that one.
  std::size_t nameFreedBy = kNoMove;
};

struct UndoJournal {
  int version = kUndoJournalVersion;
  RunInfo run;
  std::vector<std::u16string> folders;  // each ends in "/"
  std::vector<JournalMove> moves;       // in the order they were to be made
  bool ended = false;                   // moves without a record were never attempted
  bool undoneAll = false;               // an undo brought back every move that was made
  std::size_t wholeBytes = 0;           // the bytes up to the end of the last whole record
  // A whole record after the plan did not read: the journal is trusted for nothing, and
  // undo changes neither the files nor the journal.
  bool damaged = false;
};

// The plan part of a journal.
std::string EncodeJournalPlan(const MovePlan& plan, const RunInfo& run = {});
// Nothing when the bytes do not start with a whole plan.
std::optional<UndoJournal> ParseUndoJournal(std::string_view bytes);
// The version a journal's header line names, or nothing when it names none.
std::optional<int> JournalVersionOf(std::string_view bytes);

// $XDG_STATE_HOME/velorin/last-rename.journal (see StateFolderPath); empty when there is
// no state folder (no home folder is known).
std::string UndoJournalPath();

// By move of `plan`: whether a later move leaves its new name again (a temporary name of a
// cycle), so that the writer syncs its record before that move is tried. It may mark a
// move more (two paths of one hash), never one less.
std::vector<bool> MovesWhoseNameIsLeftAgain(const MovePlan& plan);

// Writes one rename's journal as it runs. A record that cannot be written is never
// skipped over: from the first failed write on, nothing more is written (no later
// record, no end record), so the file ends at records that all reached it, and undo
// judges every later move by the names on disk, as after a crash.
class UndoJournalWriter {
 public:
  static constexpr std::size_t kBatchBytes = std::size_t{64} * 1024;

  // Replaces any earlier journal at `path` with the plan, synced to disk; the plan is
  // written a batch at a time and never held whole. Nothing and the errno value when it
  // cannot be written (then no move may be made). Records are gathered and written
  // `batchBytes` at a time.
  static std::optional<UndoJournalWriter> Start(const std::string& path, const MovePlan& plan, int& error,
                                                std::size_t batchBytes = kBatchBytes, const RunInfo& run = {});

  UndoJournalWriter(UndoJournalWriter&&) noexcept = default;
  UndoJournalWriter& operator=(UndoJournalWriter&&) noexcept = default;
  // Hands what is gathered to the system (no end record): as after a crash.
  ~UndoJournalWriter();

  // Gathers the record of one attempted move; gathered records go to the file in
  // batches, since undo can tell a move that was made from one that was not by the names
  // on disk when its record was lost. The exception is a move to a name a later move
  // takes away again (a cycle's temporary name): its record is written and synced before
  // the next move, as undo cannot tell by the names whether the move away from it was
  // made (the name was not there before the run either); and so is a failure's record,
  // so that the moves without a record follow the last record.
  void Record(std::size_t index, const MoveResult& result);
  // The errno value of the first write that failed; 0 while every record reached the
  // file. Once set it stays: the run must make no further move.
  int error() const { return error_; }
  // Writes what is gathered and syncs it, then adds the end record and syncs again; the
  // end record is written only when every record before it reached the disk. Returns 0
  // or the errno value (of the first failure).
  int Finish();

 private:
  UndoJournalWriter(DurableFile file, std::size_t batchBytes, std::vector<bool> syncAfter)
      : file_(std::move(file)), batchBytes_(batchBytes), syncAfter_(std::move(syncAfter)) {}
  void Flush();

  std::optional<DurableFile> file_;
  std::string pending_;
  std::size_t batchBytes_;
  std::vector<bool> syncAfter_;  // by move: a later move takes its new name away again
  int error_ = 0;
};

enum class JournalUndoStatus {
  Undone,         // the moves that happened were replayed back (some may have failed)
  NothingToUndo,  // no journal, or one whose rename moved nothing
  Unreadable,     // the journal could not be read or is damaged; nothing was moved
  Unwritable,     // undo could not record its work in the journal (`journalError`); nothing was moved
};

// A move after a crash that the names on disk cannot tell made or not: left as it is.
struct UnsureMove {
  std::u16string folderPath;  // ends in "/"
  std::u16string oldName;     // gone
  std::u16string newName;     // taken
};

struct JournalUndoResult {
  JournalUndoStatus status = JournalUndoStatus::NothingToUndo;
  RenameOutcome moves;  // `failed` counts the files found gone too
  int error = 0;        // errno for Unreadable when reading failed
  // errno of a failed write of undo's own records. For Unwritable nothing was moved;
  // for Undone undo went on without its records (a run without temporary names: a later
  // undo sees by the names what is back), or stopped after the move back whose record
  // failed (a run with them).
  int journalError = 0;
  bool stoppedForRecord = false;  // undo stopped there, as its record could not be written
  std::vector<UnsureMove> unsure;
};

// Whether undo is to give a move of the journal back (judged when every later move has
// gone back), from what is found now at its new and its old name (null: nothing there).
// Only moves recorded as made are given back: those without a record are first settled
// by InferUnrecordedMoves and ApplyInference.
enum class MoveBackAction {
  Skip,           // never made, failed, or back already
  MoveBack,       // new name to old name
  RemoveNewName,  // a move by hard link cut short: one file under both names
  FileGone,       // the new name holds the file of the move that freed it, back at its
                  // old name: this move's own file is gone, and nothing may move
};
// `freedNameBack`: the move that freed this one's new name is back already
// (MovesBackJudge), so its file is what the new name holds.
MoveBackAction JudgeMoveBack(const UndoJournal& journal, std::size_t index, const struct stat* atNewName,
                             const struct stat* atOldName, bool freedNameBack = false);
// Whether a move may have been made and not yet been given back: what undo looks at.
// A move without a record counts while the journal has no end (until the inference of
// journal_inference.h has settled it).
bool MayNeedMoveBack(const JournalMove& move, bool ended);

// Moves back, last-first, every move of the journal that happened: those recorded as
// moved, and those without a record (after a crash or a lost record) that the names on
// disk show made (journal_inference.h); what that inference finds is recorded first,
// so a later undo judges the same moves. A move cut short between its two steps on a
// file system without RENAME_NOREPLACE leaves the old and the new name on one file:
// the new name is removed then. Each move back is recorded in the journal as it is
// made, so an undo that was interrupted is resumed where it stopped. When undo cannot
// record its work, the names on disk must tell a later undo what is back: they do for
// chains (MovesBackJudge), so undo goes on and says so; they cannot for a run through
// temporary names (a cycle back in place looks like one still round), so such an undo
// moves nothing, or stops right after the move whose record failed. Never replaces a
// file. When every move back succeeded, the journal ends with "X" (the run is undone,
// and a second undo has nothing to do); after a failure it stays open, for another try.
JournalUndoResult UndoFromJournal(const std::string& path, RenameMonitor& monitor);

}  // namespace velorin

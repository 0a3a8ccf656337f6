#pragma once
// The history of renames: every run that renames, from any front end, keeps its undo
// journal as one entry of the history, the newest kHistoryRuns runs. Runs are numbered
// one after the other; the number is what undo takes. An entry is whole and synced
// before its run's first move and only grows at its end afterwards, so the history can
// be read at any time; starting a run and undoing one happen under the run lock
// (run_lock.h), so runs are recorded one after the other.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "renamelist/undo_journal.h"

namespace velorin {

inline constexpr std::size_t kHistoryRuns = 25;
// The largest run number: every number fits a double (JSON) and the next one never wraps.
inline constexpr std::uint64_t kMaxRunId = (std::uint64_t{1} << 53) - 1;

// How the history names the front ends' runs.
inline constexpr std::u16string_view kCommandLineFrontEnd = u"velorin-cli";
inline constexpr std::u16string_view kDesktopFrontEnd = u"velorin";

enum class RunState : std::uint8_t {
  Done,          // every planned move was made
  PartlyDone,    // stopped, failed or cut short by a crash; the moves made so far stand
  Undone,        // an undo brought back every move that was made
  PartlyUndone,  // an undo stopped or failed half-way; undo again goes on with it
  Unreadable,    // the journal cannot be read (`readError`) or is damaged
};

struct HistoryEntry {
  std::uint64_t id = 0;
  std::string path;  // its journal
  RunInfo run;
  std::vector<std::u16string> folders;  // each ends in "/", in the order moved
  std::size_t moves = 0;                // moves recorded as made
  RunState state = RunState::Done;
  bool hasMovesToUndo = false;  // some move may have been made and not given back
  int readError = 0;            // errno when the journal could not be read; 0 when damaged
  int newerVersion = 0;         // an unreadable journal of a later Velorin: its version
  // Later runs still in effect whose moves touched the same names, or the folders around
  // them: this run can only be undone after them.
  std::vector<std::uint64_t> blockedBy;
};

// A run's state as every front end shows it in its history: a run still in effect that
// later runs block is shown as blocked, whatever it did.
enum class ShownRunState : std::uint8_t {
  Done,
  PartlyDone,
  Undone,
  PartlyUndone,
  Blocked,       // `blockedBy` names the later runs
  ReadFailed,    // `readError` says why
  LaterVersion,  // `newerVersion` is the journal's version
  Damaged,
};
ShownRunState ShownStateOf(const HistoryEntry& entry);

// A run's time in local time as the history lists it, "2024-05-01 14:03:22"; empty when
// the time was not recorded.
std::string RunLocalTimeText(FileTicks time);

// A new run whose journal is in place: its number, its journal and the writer.
struct StartedRun {
  std::uint64_t id = 0;
  std::string path;
  UndoJournalWriter journal;
};

// A cheap picture of the history on disk: each journal's name, size and time of change.
// While it stays the same, Read() gives the same entries, so a caller that asks often
// (is there a run to undo?) reads the journals again only after a change.
struct JournalStamp {
  std::u16string name;
  std::uint64_t size = 0;
  FileTicks modified = 0;
  bool operator==(const JournalStamp&) const = default;
};
using HistoryStamp = std::vector<JournalStamp>;

class RunHistory {
 public:
  // The history kept in `stateFolder`: the entries in its "history" folder, and the one
  // journal earlier versions kept ("last-rename.journal"). An empty `stateFolder` (no
  // home folder is known) holds no run and takes none.
  explicit RunHistory(std::string stateFolder);
  // The user's history, in StateFolderPath().
  static RunHistory OfUser();

  const std::string& folder() const { return folder_; }

  // Every run, newest first, with its state and the later runs that block its undo.
  // The journal of an earlier version reads as the newest entry until it is adopted.
  // A history file that is no regular file of the user (a link, a pipe, a device), or
  // whose number is out of range, is no run: it is left out, and said in `skipped`
  // ("PATH: reason") when that is given.
  std::vector<HistoryEntry> Read(std::vector<std::string>* skipped = nullptr) const;

  // The journals' stamp, the old journal's included, in a fixed order.
  HistoryStamp Stamp() const;

  // With the run lock held: puts the journal of an earlier version into the history as
  // its newest entry. Returns 0 or the errno value.
  int AdoptOldJournal() const;

  // With the run lock held: writes the journal of a new run (its plan and `run`) as the
  // newest entry, whole and synced, then drops the oldest entries beyond kHistoryRuns.
  // Nothing and the errno value when the journal cannot be written (then no move may be
  // made); `path` is then the journal that could not be written.
  std::optional<StartedRun> StartRun(const RunInfo& run, const MovePlan& plan, int& error, std::string& path) const;

  // The journal path of run `id`.
  std::string EntryPath(std::uint64_t id) const;

 private:
  std::string OldJournalPath() const;
  // The numbers of the entries in the history folder, ascending; a name with a number
  // out of range goes to `skipped`.
  std::vector<std::uint64_t> EntryIds(std::vector<std::string>* skipped = nullptr) const;

  std::string stateFolder_;
  std::string folder_;
};

enum class UndoRefusal {
  None,           // the run can be undone
  NothingToUndo,  // no run (without a number: no run with a move to give back)
  NoSuchRun,      // no run of that number in the history
  AlreadyUndone,  // undo of an undone run is refused: there is no redo
  Blocked,        // later runs still in effect touched the same files: undo them first
  Unreadable,     // the run's journal cannot be read, or (without a number) a newer one
};

struct UndoChoice {
  const HistoryEntry* entry = nullptr;  // the run chosen, or the one refused
  UndoRefusal refusal = UndoRefusal::NothingToUndo;
};

// The run undo takes: run `id`, or without one the newest run that has a move to give
// back and is not undone. A run whose journal cannot be read, is damaged or is of a
// later version is never passed over: it may have moved any of the files.
UndoChoice ChooseRunToUndo(const std::vector<HistoryEntry>& history, std::optional<std::uint64_t> id);

}  // namespace velorin

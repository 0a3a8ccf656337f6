#pragma once
// Renaming the list's files on disk: all of them in the validated order, the selected
// ones, or one by a typed name; and undoing the last rename of the whole list.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "renamelist/rename_list.h"
#include "renamelist/rename_monitor.h"

namespace velorin {

struct RenamedPair {
  std::u16string oldName;
  std::u16string newName;
};

// The renames of one folder that succeeded, in the order they were made.
struct UndoGroup {
  std::u16string folderPath;  // ends in "/"
  std::vector<RenamedPair> pairs;
};

// What the last rename of the whole list did, folder by folder in the order processed.
struct UndoRecord {
  std::vector<UndoGroup> groups;
  bool holdsFolders = false;  // the renamed entries were folders

  // "Undo Rename" is offered exactly when this is true (even when no rename succeeded).
  bool CanUndo() const { return !groups.empty(); }
  void Clear() { *this = {}; }
};

struct RenameOutcome {
  // 0 when the moves ran; otherwise the message that stopped everything before the
  // first move: 5016 or 5138 (the list has a problem), 5017 (nothing to rename), 5018
  // (nothing changes), 5077 (read-only files were not to be renamed), 5021 (no name
  // typed). `message` is its text, empty for 5077.
  int messageNumber = 0;
  std::u16string message;
  bool refused = false;    // the monitor refused the plan (BeforeMoves returned false)
  bool cancelled = false;  // stopped by Cancel or by the answer to 5019
  std::size_t renamed = 0;
  std::size_t failed = 0;
};

struct RenameAllOptions {
  bool showFolder = true;  // the progress text names the folder (the list shows folders)
  // Each folder is read again and validated after its moves, as the list view needs.
  // A caller that ends after renaming (the command line) can skip it: the list is then
  // emptied instead.
  bool refreshListings = true;
  // The successful moves go into the UndoRecord. A caller that keeps its own record
  // (the command line's journal) can skip it.
  bool keepUndoRecord = true;
};

// "Rename" (F5): checks the summary (the list's ProblemText, 5017, 5018, 5077), then
// renames folder by folder in key order, a folder after the folders inside it (their
// moves are made while their paths still lead to them), and each folder in its rename
// order, recording what succeeded in `record`. Renamed entries leave the list; each
// folder is re-read and validated after its moves, and the folders of the list inside
// renamed folders take their new paths. The caller adds the command to the recent
// commands first, whatever follows.
RenameOutcome RenameAll(RenameList& list, UndoRecord& record, RenameMonitor& monitor, RenameAllOptions options = {});

// "Rename the selected files": each given entry to its new name, in the order given,
// with no check of statuses or order and no undo record. Renamed entries take their new
// names and leave the list; the listings they belong to are sorted again, so entry
// references are no longer valid afterwards.
RenameOutcome RenameSelected(RenameList& list, std::span<RenameFile* const> selected, RenameMonitor& monitor);

// "Rename Single File...": asks 5085 for a read-only entry, then the new name; renames
// the entry to it unless it is empty (5021) or the same. A failed move is message 5020
// (in `message`, with the system's reason). On success the entry takes the name and
// leaves the list; its listing is sorted again.
RenameOutcome RenameSingle(RenameList& list, RenameFile& entry, RenameMonitor& monitor);

// "Undo Rename": clears the list, moves each recorded pair back (new name to old name),
// then lists exactly the restored files, or folders when the rename renamed folders.
// Pairs are replayed last-first, the exact reverse of the rename, so a chain (x to y
// after y to z) comes back whole. The record is emptied, also when cancelled.
RenameOutcome Undo(RenameList& list, UndoRecord& record, RenameMonitor& monitor);

// The text of message 5019 for a failed move, for dialogs.
std::u16string FailureQuestion(std::u16string_view fromPath, std::u16string_view errorText);

}  // namespace velorin

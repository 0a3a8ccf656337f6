#pragma once
// What renaming and undo ask of the program that runs them: progress and Cancel, the
// questions on failures and read-only files, and a look at every move before and after
// it is made. The desktop program answers with dialogs, the command line with its
// options and output, tests with scripted answers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_move.h"
#include "renamelist/move_plan.h"
#include "renamelist/progress.h"

namespace velorin {

class RenameFile;

class RenameMonitor : public ProgressMonitor {
 public:
  // The progress range: `total` steps follow.
  virtual void Begin(std::size_t /*total*/) {}
  // One file is about to be moved (or skipped when cancelled).
  virtual void Step() {}

  // Message 5077 (the list or the selection holds read-only files) or 5085 (the one file
  // is read-only): true renames them anyway.
  virtual bool RenameReadOnly(int /*messageNumber*/) { return false; }
  // RenameReadOnly would say yes without asking anyone: the rename then need not examine
  // every entry to find out whether one is read-only.
  virtual bool RenamesReadOnlyUnasked() const { return false; }
  // Message 5019 after a failed move: true goes on with the next file, false stops.
  virtual bool ContinueAfterFailure(std::u16string_view /*fromPath*/, std::u16string_view /*errorText*/) {
    return false;
  }
  // The name typed in the Rename File dialog for `entry`; nothing when it was cancelled.
  virtual std::optional<std::u16string> AskNewName(const RenameFile& /*entry*/) { return std::nullopt; }

  // Every move a rename of the list is about to make, in order, before the first one;
  // the plan and its views are valid during the call only. Returning false makes none
  // of them.
  virtual bool BeforeMoves(const MovePlan& /*plan*/) { return true; }
  // After each attempted move: its position in the plan (or in the selection) and result.
  virtual void AfterMove(std::size_t /*index*/, const PlannedMove& /*move*/, const MoveResult& /*result*/) {}
};

}  // namespace velorin

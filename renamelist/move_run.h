#pragma once
// The one loop of moves that renaming and undo share. For each move: its progress text
// and step (a Cancel stops before the move), the move itself (never replacing a file),
// the monitor told of its result, and after a failure the question whether to go on.
// What is moved, and what follows each move, is the source's to say.
#include <cstddef>
#include <string>

#include "platform/file_move.h"
#include "renamelist/rename_monitor.h"

namespace velorin {

// One move: two names in a folder held open.
struct MoveStep {
  const MoveFolder* folder = nullptr;
  PlannedMove move;       // oldName goes to newName in move.folderPath
  std::size_t index = 0;  // handed to RenameMonitor::AfterMove
  // The entry already has the new name as a second hard link (a move by link cut short
  // before its unlink): only the old name is removed.
  bool removeOldName = false;
};

// Hands out the moves of a run one at a time and learns how each went.
class MoveSource {
 public:
  virtual ~MoveSource() = default;
  // Fills `step` with the next move; false when there are no more. The step's views
  // stay valid until Done has been called for it.
  virtual bool Next(MoveStep& step) = 0;
  // After each attempted move, before anything else is asked.
  virtual void Done(const MoveStep& /*step*/, const MoveResult& /*result*/) {}
};

struct MoveCounts {
  std::size_t moved = 0;
  std::size_t failed = 0;
  bool cancelled = false;  // by Cancel, or by the answer after a failure
};

// The progress text of a move into `text`: the name it has now, then its folder when
// `showFolder` ("a.txt  -  /home/me/photos/").
void MoveProgressText(const PlannedMove& move, bool showFolder, std::u16string& text);

// Makes the moves `source` hands out until there are no more or the run is stopped.
MoveCounts RunMoves(MoveSource& source, RenameMonitor& monitor, bool showFolder);

}  // namespace velorin

/*
 * Pulls one step at a time from the source, shows it, makes the move and reports the result, first
 * to the monitor and then to the source.
 */
#include "renamelist/move_run.h"

#include <string>

namespace velorin {

void MoveProgressText(const PlannedMove& move, bool showFolder, std::u16string& text) {
  text.assign(move.oldName);
  if (showFolder) {
    text += u"  -  ";
    text += move.folderPath;
  }
}

MoveCounts RunMoves(MoveSource& source, RenameMonitor& monitor, bool showFolder) {
  MoveCounts counts;
  MoveStep step;
  std::u16string text, fromPath;  // their buffers serve every move
  while (source.Next(step)) {
    MoveProgressText(step.move, showFolder, text);
    monitor.SetText(text);
    monitor.Step();
    // Stopping here leaves the step without a Done call, so it counts as neither moved nor failed.
    if (monitor.Cancelled()) {
      counts.cancelled = true;
      break;
    }
    const MoveResult result = step.removeOldName ? MoveResult::FromError(step.folder->RemoveName(step.move.oldName))
                                                 : MoveNoReplace(*step.folder, step.move.oldName, step.move.newName);
    monitor.AfterMove(step.index, step.move, result);
    if (result.ok()) {
      ++counts.moved;
      source.Done(step, result);
      continue;
    }
    ++counts.failed;
    // Built before Done, after which the step's views may no longer hold; the question below still
    // needs the path.
    fromPath.assign(step.move.folderPath);
    fromPath += step.move.oldName;
    source.Done(step, result);
    if (!monitor.ContinueAfterFailure(fromPath, result.errorText)) {
      counts.cancelled = true;
      break;
    }
  }
  return counts;
}

}  // namespace velorin

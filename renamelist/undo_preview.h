#pragma once
// What undo of a run would do, move by move, without moving anything: the moves are
// played on the names found on disk as undo would play them (last-first, each judged
// when it is reached), so a chain, a cycle or a renamed folder is seen as it would be
// given back, and a move that could not be made is said with its reason.
#include <cstdint>
#include <string>
#include <vector>

namespace velorin {

enum class MoveBackPreview : std::uint8_t {
  MoveBack,    // the file goes back to its old name
  NameTaken,   // another file holds the old name now
  FileGone,    // nothing is at the new name any more
  FolderGone,  // the folder is not there any more
  Unsure,      // after a crash: the old name is gone and the new one taken, but the
               // names do not show that the run made this move; undo leaves it
};

struct UndoPreviewMove {
  std::u16string folderPath;  // ends in "/"
  std::u16string from;        // the name it has now (the run's new name)
  std::u16string to;          // the name it would get back
  MoveBackPreview outcome = MoveBackPreview::MoveBack;
};

struct UndoPreview {
  bool readable = false;
  int error = 0;                       // errno when the journal could not be read; 0 when damaged
  std::vector<UndoPreviewMove> moves;  // in the order undo would make them
};

// The moves undo of the journal at `path` would make, and those it could not.
UndoPreview PreviewUndo(const std::string& path);

}  // namespace velorin

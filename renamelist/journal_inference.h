#pragma once
// What a journal without its end record leaves unsaid: which of the moves without a
// record were made. A run makes its moves in plan order and stops before the next move
// once one fails (a failure's record is synced before the run goes on), so the moves
// without a record that were made are the first of them, plus at most the one in flight
// (cut short between its hard link and its unlink). A move of a chain needs the move
// that freed its target, so the names on disk tell how far the run got: the longest
// first part of the moves whose names all look as those moves leave them. Nothing
// beyond it counts as made; a move beyond it whose file is gone while its new name is
// taken cannot be told apart from a move that was made, and is only reported.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "renamelist/undo_journal.h"

namespace velorin {

struct UnrecordedMoves {
  std::size_t first = 0;    // the first move after the last one with a record
  std::size_t madeEnd = 0;  // moves [first, madeEnd) were made
  bool halfMade = false;    // move madeEnd was cut short between its hard link and its unlink
  // Moves after those made whose old name is gone while their new name is taken: the
  // names do not tell whether they were made, so undo leaves them as they are.
  std::vector<std::size_t> unsure;
};

// Looks at the names on disk. Nothing to infer (madeEnd == first == the move count)
// for a journal that ended.
UnrecordedMoves InferUnrecordedMoves(const UndoJournal& journal);

// Marks the inferred moves of `journal` made and the journal ended, as if their records
// had been written; returns those records ("D" for each, then "E"), for undo to append
// before its first move back so that a later undo judges the same moves.
std::string ApplyInference(UndoJournal& journal, const UnrecordedMoves& inferred);

// Whether a move recorded as made (and not as moved back) is back at its old name all
// the same, as after an undo whose records could not be written: its old name is taken
// and its new name free, or holds the file of the move that freed it, itself back. A
// move through a temporary name is never judged back (the names cannot tell). Asked
// only where undo finds both names of a move taken (then it moves nothing), so the
// answers stay true while undo goes on; each is worked out once.
class MovesBackJudge {
 public:
  // Whether a name of one of the journal's folders holds anything now.
  using NameThere = std::function<bool(std::uint32_t folder, std::u16string_view name)>;
  explicit MovesBackJudge(const UndoJournal& journal);
  // Asked only while `move`'s old name is taken (the new name of the move it freed).
  bool IsBack(std::size_t move, const NameThere& there);

 private:
  const UndoJournal& journal_;
  std::vector<std::int8_t> known_;  // -1 not yet judged, else 0 or 1
};

// Whether the run moved through temporary names (a cycle): then only undo's records,
// never the names on disk, tell what is back.
bool UsesTemporaryNames(const UndoJournal& journal);

}  // namespace velorin

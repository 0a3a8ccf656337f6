#include "renamelist/journal_inference.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/file_move.h"

namespace velorin {
namespace {

// What is at the two names of each move without a record, looked up once, in plan order
// (one folder held open at a time).
struct NamesFound {
  std::vector<std::uint8_t> fromThere, toThere, halfMade;
};

NamesFound LookAtNames(const UndoJournal& journal, std::size_t first) {
  const std::size_t count = journal.moves.size() - first;
  NamesFound found{std::vector<std::uint8_t>(count), std::vector<std::uint8_t>(count),
                   std::vector<std::uint8_t>(count)};
  std::optional<MoveFolder> open;
  std::uint32_t openIndex = 0;
  for (std::size_t i = first; i < journal.moves.size(); ++i) {
    const JournalMove& move = journal.moves[i];
    if (!open || openIndex != move.folder) {
      open.reset();
      open.emplace(journal.folders[move.folder]);
      openIndex = move.folder;
    }
    struct stat from {
    }, to{};
    const bool fromThere = open->Status(move.oldName, from) == 0;
    const bool toThere = open->Status(move.newName, to) == 0;
    found.fromThere[i - first] = fromThere;
    found.toThere[i - first] = toThere;
    // One file under both names: a move by hard link cut short before its unlink.
    found.halfMade[i - first] = fromThere && toThere && from.st_dev == to.st_dev && from.st_ino == to.st_ino &&
                                S_ISREG(from.st_mode) && from.st_nlink > 1;
  }
  return found;
}

void AppendRecord(std::string& out, char kind, std::size_t index) {
  out += kind;
  out += ' ';
  out += std::to_string(index);
  out += '\n';
}

}  // namespace

UnrecordedMoves InferUnrecordedMoves(const UndoJournal& journal) {
  UnrecordedMoves inferred;
  const std::size_t count = journal.moves.size();
  if (journal.ended) {
    inferred.first = inferred.madeEnd = count;
    return inferred;
  }
  std::size_t first = 0;
  for (std::size_t i = count; i-- > 0;) {
    const JournalMove& move = journal.moves[i];
    if (move.state != JournalMoveState::Unknown || move.undone) {
      first = i + 1;
      break;
    }
  }
  inferred.first = inferred.madeEnd = first;
  if (first == count) return inferred;
  const NamesFound names = LookAtNames(journal, first);

  // A move before `first` counts as made when its record says so; one of the part
  // looked at when it lies in the first part taken as made.
  const auto recordedMade = [&](std::size_t i) { return journal.moves[i].state == JournalMoveState::Moved; };
  const auto needsMade = [&](std::size_t other, std::size_t upTo) {
    return other == kNoMove || (other < first ? recordedMade(other) : other < upTo);
  };

  // The first part [first, k) taken as made is tried for every k, growing: each move
  // added asks for its new name to be taken and its old name to be free, unless a later
  // move of the part leaves the new name again or takes the old one (then that move,
  // once added, settles it). `unsettled` counts what is still asked for.
  std::vector<std::uint8_t> toAsked(count - first), fromAsked(count - first);
  // A move to a name a later move leaves again (a cycle's temporary name) has its record
  // synced before the next move: without that record, nothing after it was made.
  std::vector<std::uint8_t> leftAgain(count - first);
  for (std::size_t j = first; j < count; ++j) {
    if (const std::size_t maker = journal.moves[j].nameMadeBy; maker != kNoMove && maker >= first) {
      leftAgain[maker - first] = 1;
    }
  }
  std::size_t last = count;  // the largest k that may be tried
  std::size_t unsettled = 0;
  for (std::size_t k = first;; ++k) {
    if (unsettled == 0) {
      inferred.madeEnd = k;
      inferred.halfMade = k < last && names.halfMade[k - first] && needsMade(journal.moves[k].nameMadeBy, k) &&
                          needsMade(journal.moves[k].nameFreedBy, k);
    } else if (k < last && unsettled == 1 && names.halfMade[k - first]) {
      // The move in flight took its new name as a link: the one asked for is the move
      // that left that name, whose old name (this move's new one) is taken again.
      const JournalMove& move = journal.moves[k];
      const std::size_t freed = move.nameFreedBy;
      if (freed != kNoMove && freed >= first && fromAsked[freed - first] && needsMade(move.nameMadeBy, k)) {
        inferred.madeEnd = k;
        inferred.halfMade = true;
      }
    }
    if (k == last) break;
    const JournalMove& move = journal.moves[k];
    const std::size_t at = k - first;
    if (leftAgain[at]) last = k + 1;
    if (!needsMade(move.nameMadeBy, k) || !needsMade(move.nameFreedBy, k)) ++unsettled;  // never settled
    if (!names.toThere[at]) toAsked[at] = 1, ++unsettled;
    if (names.fromThere[at]) fromAsked[at] = 1, ++unsettled;
    if (const std::size_t maker = move.nameMadeBy; maker != kNoMove && maker >= first && toAsked[maker - first]) {
      toAsked[maker - first] = 0;
      --unsettled;
    }
    if (const std::size_t freed = move.nameFreedBy; freed != kNoMove && freed >= first && fromAsked[freed - first]) {
      fromAsked[freed - first] = 0;
      --unsettled;
    }
  }

  // Beyond the moves made, each old name is still there, unless the move that was to
  // take it first was not made; a move whose old name is gone while its new name is
  // taken may have been made all the same.
  const std::size_t madeUpTo = inferred.madeEnd + (inferred.halfMade ? 1 : 0);
  for (std::size_t j = madeUpTo; j < count; ++j) {
    const std::size_t at = j - first;
    if (names.fromThere[at] || !names.toThere[at]) continue;
    if (!needsMade(journal.moves[j].nameMadeBy, inferred.madeEnd)) continue;  // a temporary name never taken
    inferred.unsure.push_back(j);
  }
  return inferred;
}

std::string ApplyInference(UndoJournal& journal, const UnrecordedMoves& inferred) {
  std::string records;
  if (journal.ended) return records;
  const std::size_t made = inferred.madeEnd + (inferred.halfMade ? 1 : 0);
  for (std::size_t i = inferred.first; i < made; ++i) {
    journal.moves[i].state = JournalMoveState::Moved;
    AppendRecord(records, 'D', i);
  }
  journal.ended = true;
  records += "E\n";
  return records;
}

MovesBackJudge::MovesBackJudge(const UndoJournal& journal) : journal_(journal), known_(journal.moves.size(), -1) {
  for (const JournalMove& move : journal.moves) {
    if (move.nameMadeBy != kNoMove) known_[move.nameMadeBy] = 0;  // took a temporary name
  }
}

bool MovesBackJudge::IsBack(std::size_t move, const NameThere& there) {
  // Down the chain to the first move already judged or settled by its own names, then
  // back up: iterative, as a chain may be as long as the run.
  std::vector<std::size_t> chain;
  std::int8_t answer = 0;
  for (std::size_t i = move;;) {
    if (known_[i] >= 0) {
      answer = known_[i];
      break;
    }
    // Its old name is known to be taken: it is the new name of the move that asked (the
    // caller's, or the one before it on the chain, which was found taken).
    const JournalMove& m = journal_.moves[i];
    if (m.state != JournalMoveState::Moved || m.undone || m.nameMadeBy != kNoMove) {
      known_[i] = answer = 0;
      break;
    }
    if (!there(m.folder, m.newName)) {
      known_[i] = answer = 1;
      break;
    }
    chain.push_back(i);
    if (m.nameFreedBy == kNoMove) {
      answer = 0;
      break;
    }
    i = m.nameFreedBy;
  }
  for (const std::size_t i : chain) known_[i] = answer;
  return known_[move] == 1;
}

bool UsesTemporaryNames(const UndoJournal& journal) {
  return std::any_of(journal.moves.begin(), journal.moves.end(),
                     [](const JournalMove& move) { return move.nameMadeBy != kNoMove; });
}

}  // namespace velorin

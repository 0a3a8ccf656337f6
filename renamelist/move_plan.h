#pragma once
// The moves a rename is about to make, in order, as views of the names where they are
// kept: 100,000 planned moves cost no copy of their names.
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

namespace velorin {

class RenameFile;
class RenameFolder;

// One move of a rename, named within its folder (the folder path ends in "/").
struct PlannedMove {
  std::u16string_view folderPath;
  std::u16string_view oldName;
  std::u16string_view newName;
};

// Walks one folder's moves in the order they are made: its rename order, then each of its
// cycles round through the cycle's temporary name (first entry to the temporary name,
// the others each to its new name, the temporary name to the first entry's new name).
class FolderMoveCursor {
 public:
  bool AtEnd(const RenameFolder& folder) const;
  PlannedMove Move(const RenameFolder& folder) const;
  // The entry the move is for (a cycle's first entry for both of its moves).
  RenameFile& Entry(const RenameFolder& folder) const;
  // Whether the entry has its new name after this move.
  bool FinishesEntry(const RenameFolder& folder) const;
  // Whether the move is part of a cycle.
  bool InCycle(const RenameFolder& folder) const;
  void Next(const RenameFolder& folder);
  // From the current move (one that failed) past the rest of its cycle, whose later
  // moves would all find their names taken; returns how many moves were passed over.
  std::size_t SkipRestOfCycle(const RenameFolder& folder);
  bool operator==(const FolderMoveCursor&) const = default;

 private:
  std::size_t entry_ = 0;  // in the rename order
  std::size_t cycle_ = 0;  // once the rename order is done
  std::size_t step_ = 0;   // within the cycle: 0 to its temporary name, entries.size() from it
};

// The number of moves of a folder: its rename order and its cycles.
std::size_t FolderMoveCount(const RenameFolder& folder);

class MovePlan {
 public:
  // Moves written out one by one (tests, single moves).
  MovePlan(std::span<const PlannedMove> moves) : moves_(moves), size_(moves.size()) {}
  MovePlan(const std::vector<PlannedMove>& moves) : MovePlan(std::span<const PlannedMove>(moves)) {}
  // Each folder's moves (FolderMoveCursor), folder after folder.
  explicit MovePlan(std::span<RenameFolder* const> folders);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  // Walks the moves in order; each one is made when it is reached.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = PlannedMove;
    using difference_type = std::ptrdiff_t;

    PlannedMove operator*() const;
    Iterator& operator++();
    bool operator==(const Iterator& other) const {
      return folder_ == other.folder_ && entry_ == other.entry_ && cursor_ == other.cursor_;
    }

   private:
    friend class MovePlan;
    Iterator(const MovePlan& plan, std::size_t folder, std::size_t entry);
    void SkipEmptyFolders();
    const MovePlan* plan_;
    std::size_t folder_;       // the folder, or 0 for written-out moves
    std::size_t entry_;        // the written-out move
    FolderMoveCursor cursor_;  // the move within the folder
  };
  Iterator begin() const { return Iterator(*this, 0, 0); }
  Iterator end() const;

 private:
  std::span<const PlannedMove> moves_;
  std::span<RenameFolder* const> folders_;
  std::size_t size_ = 0;
};

}  // namespace velorin

#pragma once
// The moves a rename is about to make, in order, as views of the names where they are
// kept: 100,000 planned moves cost no copy of their names.
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

namespace velorin {

class RenameFolder;

// One move of a rename, named within its folder (the folder path ends in "/").
struct PlannedMove {
  std::u16string_view folderPath;
  std::u16string_view oldName;
  std::u16string_view newName;
};

class MovePlan {
 public:
  // Moves written out one by one (tests, single moves).
  MovePlan(std::span<const PlannedMove> moves) : moves_(moves), size_(moves.size()) {}
  MovePlan(const std::vector<PlannedMove>& moves) : MovePlan(std::span<const PlannedMove>(moves)) {}
  // Each folder's rename order, folder after folder: entry to its new name.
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
    bool operator==(const Iterator& other) const { return folder_ == other.folder_ && entry_ == other.entry_; }

   private:
    friend class MovePlan;
    Iterator(const MovePlan& plan, std::size_t folder, std::size_t entry);
    void SkipEmptyFolders();
    const MovePlan* plan_;
    std::size_t folder_;  // the folder, or 0 for written-out moves
    std::size_t entry_;   // the move within the folder, or the written-out move
  };
  Iterator begin() const { return Iterator(*this, 0, 0); }
  Iterator end() const;

 private:
  std::span<const PlannedMove> moves_;
  std::span<RenameFolder* const> folders_;
  std::size_t size_ = 0;
};

}  // namespace velorin

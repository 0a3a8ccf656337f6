/*
 * Walks the moves of a rename in order without storing them, working each one out from its
 * folder's data. Within a folder the plain renames come first, then the cycles, where a temporary
 * name breaks the ring. A cursor holds the place in one folder, and the plan's iterator carries it
 * from folder to folder. A plan without folders walks its own stored moves instead.
 */
#include "renamelist/move_plan.h"

#include "renamelist/rename_folder.h"

namespace velorin {

bool FolderMoveCursor::AtEnd(const RenameFolder& folder) const {
  return entry_ == folder.renameOrder.size() && cycle_ == folder.cycles.size();
}

// Must not be called at the end. Cycle entries have to be ordered so that each takes the name the
// one before it left: a to b, c to a, b to c runs as a to temporary, c to a, b to c, temporary to
// b.
PlannedMove FolderMoveCursor::Move(const RenameFolder& folder) const {
  if (entry_ < folder.renameOrder.size()) {
    const RenameFile& entry = *folder.renameOrder[entry_];
    return PlannedMove{folder.path, entry.name, entry.newName};
  }
  const RenameCycle& cycle = folder.cycles[cycle_];
  if (step_ == 0) return PlannedMove{folder.path, cycle.entries.front()->name, cycle.temporaryName};
  if (step_ == cycle.entries.size())
    return PlannedMove{folder.path, cycle.temporaryName, cycle.entries.front()->newName};
  const RenameFile& entry = *cycle.entries[step_];
  return PlannedMove{folder.path, entry.name, entry.newName};
}

RenameFile& FolderMoveCursor::Entry(const RenameFolder& folder) const {
  if (entry_ < folder.renameOrder.size()) return *folder.renameOrder[entry_];
  const RenameCycle& cycle = folder.cycles[cycle_];
  // The first entry moves twice, at step 0 and at the last step, so both lead back to it.
  return *cycle.entries[step_ == cycle.entries.size() ? 0 : step_];
}

bool FolderMoveCursor::FinishesEntry(const RenameFolder& folder) const {
  // Step 0 only parks the first entry under the temporary name, so no entry has its new name yet.
  return entry_ < folder.renameOrder.size() || step_ != 0;
}

// Also true at the folder's end, hence the extra check in SkipRestOfCycle.
bool FolderMoveCursor::InCycle(const RenameFolder& folder) const { return entry_ == folder.renameOrder.size(); }

void FolderMoveCursor::Next(const RenameFolder& folder) {
  if (entry_ < folder.renameOrder.size()) {
    ++entry_;
  } else if (++step_ > folder.cycles[cycle_].entries.size()) {
    ++cycle_;
    step_ = 0;
  }
}

std::size_t FolderMoveCursor::SkipRestOfCycle(const RenameFolder& folder) {
  if (!InCycle(folder) || cycle_ == folder.cycles.size()) return 0;
  // Counts the moves after the current one: at step 1 of 3 entries, steps 2 and 3 remain, so 2. It
  // replaces Next for that move.
  const std::size_t rest = folder.cycles[cycle_].entries.size() - step_;
  ++cycle_;
  step_ = 0;
  return rest;
}

std::size_t FolderMoveCount(const RenameFolder& folder) {
  std::size_t count = folder.renameOrder.size();
  // One extra move per cycle for the temporary name: 5 plain renames and a cycle of 3 make 9.
  for (const RenameCycle& cycle : folder.cycles) count += cycle.entries.size() + 1;
  return count;
}

MovePlan::MovePlan(std::span<RenameFolder* const> folders) : folders_(folders) {
  for (const RenameFolder* folder : folders_) size_ += FolderMoveCount(*folder);
}

MovePlan::Iterator MovePlan::end() const {
  return folders_.empty() ? Iterator(*this, 0, moves_.size()) : Iterator(*this, folders_.size(), 0);
}

MovePlan::Iterator::Iterator(const MovePlan& plan, std::size_t folder, std::size_t entry)
    : plan_(&plan), folder_(folder), entry_(entry) {
  // Lets a new iterator start on a real move even when the first folders have none.
  SkipEmptyFolders();
}

void MovePlan::Iterator::SkipEmptyFolders() {
  const auto folders = plan_->folders_;
  while (folder_ < folders.size() && cursor_.AtEnd(*folders[folder_])) {
    ++folder_;
    // The fresh cursor starts the next folder at its first move, and past the last folder it
    // matches the one in end().
    cursor_ = {};
  }
}

PlannedMove MovePlan::Iterator::operator*() const {
  if (plan_->folders_.empty()) return plan_->moves_[entry_];
  return cursor_.Move(*plan_->folders_[folder_]);
}

MovePlan::Iterator& MovePlan::Iterator::operator++() {
  if (plan_->folders_.empty()) {
    ++entry_;
    return *this;
  }
  cursor_.Next(*plan_->folders_[folder_]);
  SkipEmptyFolders();
  return *this;
}

}  // namespace velorin
